/*
 * Registers four vehicle behaviours and turns a reference setting into its scene object, knowing
 * only the type's and field's names. liveObject() has liveField() find the behaviour and the
 * field's description, then reads the value and reduces it to a GameObject. A step that fails here
 * logs the caller's name and ends in null.
 */
#include "vehicle/VehicleTypes2.h"

#include "objectives/ObjectivesTypes2.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/TypeRegistry.h"
#include "platform/Value.h"
#include "vehicle/CruiseController.h"
#include "vehicle/RotateTyre.h"
#include "vehicle/SideMirrorController.h"
#include "vehicle/SirenLights.h"

namespace lh {

void registerVehicleTypes2(TypeRegistry& registry) {
  registry.add<CruiseController>();
  registry.add<SideMirrorController>();
  registry.add<RotateTyre>();
  registry.add<SirenLights>();
}

namespace vehicle {

namespace {
// target is filled in even when the field is missing, so success is judged by the returned
// pointer.
const FieldInfo* liveField(Engine& engine, Behaviour*& target, std::string_view typeName, std::string_view field,
                           const std::string& caller) {
  target = objectives::liveBehaviour(engine, typeName);
  if (!target) {
    Log::error(caller + ": there is no " + std::string(typeName) + " in the scene for " + std::string(field));
    return nullptr;
  }
  const TypeInfo* type = engine.types().typeOf(*target);
  const FieldInfo* info = type ? type->field(field) : nullptr;
  if (!info) Log::error(caller + ": " + std::string(typeName) + " has no setting " + std::string(field));
  return info;
}
}  // namespace

GameObject* liveObject(Engine& engine, std::string_view typeName, std::string_view field,
                       const std::string& caller) {
  Behaviour* target = nullptr;
  const FieldInfo* info = liveField(engine, target, typeName, field, caller);
  if (!info) return nullptr;
  const Value v = info->get(*target);
  const AnyHandle* ref = v.as<AnyHandle>();
  Object* o = ref ? ref->get() : nullptr;
  // The reference may name an object or a component, and a component yields its owner. Casting
  // null gives null, so an unset reference falls through to the error line.
  GameObject* go = dynamic_cast<GameObject*>(o);
  if (!go) {
    if (auto* c = dynamic_cast<Component*>(o)) go = &c->gameObject();
  }
  if (!go) Log::error(caller + ": " + std::string(typeName) + "." + std::string(field) + " is not set");
  return go;
}

}  // namespace vehicle
}  // namespace lh
