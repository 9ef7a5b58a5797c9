/*
 * Registers the traffic and barrier behaviours and answers small questions for them: what a
 * collider belongs to, and what a behaviour found by type name holds. The collider helpers look at
 * both the shape's object and its attached body; the lookups by name pass straight through to the
 * objectives package.
 */
#include "road/RoadTypes2.h"

#include <string>

#include "objectives/ObjectivesTypes2.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "road/BarrierGate.h"
#include "road/CarEngine.h"
#include "road/CarPath.h"
#include "road/TrafficCollision.h"
#include "road/TrafficController.h"
#include "road/TrafficLight.h"

namespace lh {

void registerRoadTypes2(TypeRegistry& registry) {
  registry.add<CarEngine>();
  registry.add<CarPath>();
  registry.add<TrafficLight>();
  registry.add<TrafficController>();
  registry.add<TrafficCollision>();
  registry.add<BarrierGate>();
}

namespace road {

bool touchedBy(const Collider& other, std::string_view tag) {
  // An untagged shape on a child still matches when its body's object has the tag; a collider
  // without a body is judged by its own object alone.
  if (other.gameObject().compareTag(tag)) return true;
  const Rigidbody* body = other.attachedRigidbody();
  return body && body->gameObject().compareTag(tag);
}

GameObject& movingObject(const Collider& other) {
  Rigidbody* body = other.attachedRigidbody();
  return body ? body->gameObject() : other.gameObject();
}

// The lookups by registered name are the objectives package's; road keeps
// its own short signatures for its callers.
Behaviour* liveBehaviour(const Engine& engine, std::string_view typeName) {
  return objectives::liveBehaviour(engine, typeName);
}

Value readLive(const Engine& engine, std::string_view typeName, std::string_view field) {
  return objectives::readLive(engine, typeName, field);
}

}  // namespace road
}  // namespace lh
