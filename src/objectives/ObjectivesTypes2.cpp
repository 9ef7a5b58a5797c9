/*
 * Registers the objectives behaviours and gives them shared lookups. The lookups work by name:
 * readLive asks liveBehaviour for an object of the named type, then uses the registry's type
 * information to fetch one field from it.
 */
#include "objectives/ObjectivesTypes2.h"

#include "objectives/CoinsCounter.h"
#include "objectives/Destination.h"
#include "objectives/SkipEmmitter.h"
#include "objectives/StopHere.h"
#include "objectives/StopPlayer.h"
#include "objectives/VehicleManager.h"
#include "objectives/checkPointTrigger.h"
#include "objectives/checkPointsManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace lh {

void registerObjectivesTypes2(TypeRegistry& registry) {
  registry.add<StopPlayer>();
  registry.add<StopHere>();
  registry.add<VehicleManager>();
  registry.add<SkipEmmitter>();
  registry.add<Destination>();
  registry.add<checkPointsManager>();
  registry.add<checkPointTrigger>();
  registry.add<CoinsCounter>();
}

namespace objectives {

bool touchedBy(const Collider& other, std::string_view tag) {
  if (other.gameObject().compareTag(tag)) return true;
  // A collider with no attached body is judged by its own tag alone.
  const Rigidbody* body = other.attachedRigidbody();
  return body && body->gameObject().compareTag(tag);
}

Behaviour* liveBehaviour(const Engine& engine, std::string_view typeName) {
  // A published instance stays reachable while its panel is hidden, but a live one is preferred.
  Behaviour* found = nullptr;
  Behaviour* hidden = nullptr;
  // Hidden objects are searched too. Later matches overwrite earlier ones, so with active A then B
  // the result is B, and a hidden C after them changes nothing.
  for (Behaviour* b : engine.findObjectsOfType<Behaviour>(true)) {
    if (b->typeName() != typeName) continue;
    (b->gameObject().activeInHierarchy() ? found : hidden) = b;
  }
  return found ? found : hidden;
}

Value readLive(const Engine& engine, std::string_view typeName, std::string_view field) {
  const Behaviour* target = liveBehaviour(engine, typeName);
  if (!target) return {};
  // An unregistered type or an unknown field name yields an empty Value, the same result as having
  // no live behaviour.
  const TypeInfo* type = engine.types().typeOf(*target);
  const FieldInfo* info = type ? type->field(field) : nullptr;
  return info ? info->get(*target) : Value{};
}

}  // namespace objectives
}  // namespace lh
