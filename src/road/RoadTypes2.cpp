#include "road/RoadTypes2.h"

#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ScriptError.h"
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
  if (other.gameObject().compareTag(tag)) return true;
  const Rigidbody* body = other.attachedRigidbody();
  return body && body->gameObject().compareTag(tag);
}

GameObject& movingObject(const Collider& other) {
  Rigidbody* body = other.attachedRigidbody();
  return body ? body->gameObject() : other.gameObject();
}

Behaviour* liveBehaviour(const Engine& engine, std::string_view typeName) {
  Behaviour* found = nullptr;
  Behaviour* hidden = nullptr;
  for (Behaviour* b : engine.findObjectsOfType<Behaviour>(true)) {
    if (b->typeName() != typeName) continue;
    (b->gameObject().activeInHierarchy() ? found : hidden) = b;
  }
  return found ? found : hidden;
}

Value readLive(const Engine& engine, std::string_view typeName, std::string_view field) {
  const Behaviour* target = liveBehaviour(engine, typeName);
  if (!target) return {};
  const TypeInfo* type = engine.types().typeOf(*target);
  const FieldInfo* info = type ? type->field(field) : nullptr;
  return info ? info->get(*target) : Value{};
}

bool callLive(Engine& engine, std::string_view typeName, std::string_view operation, const std::string& caller) {
  Behaviour* target = liveBehaviour(engine, typeName);
  if (!target) {
    Log::error(caller + ": there is no " + std::string(typeName) + " in the scene for " + std::string(operation));
    return false;
  }
  const OpInfo* op = engine.findOperation(*target, operation);
  if (!op) {
    Log::error(caller + ": " + std::string(typeName) + " has no operation " + std::string(operation));
    return false;
  }
  return guarded(target, operation, [&] { op->call(*target, Value{}); });
}

}  // namespace road
}  // namespace lh
