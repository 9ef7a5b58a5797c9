/*
 * Finds behaviours by the name they are registered under and reads their registered settings
 * through the type registry. liveBehaviour does the search; readLive and liveObject build on it
 * and then look up the field by name. readLive stays silent on failure, while liveObject logs one
 * error with the caller's name. Nothing is cached, so each call walks the scene's behaviours
 * again.
 */
#include "game/LiveLookup.h"

#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/TypeRegistry.h"

namespace lh::game {

namespace {
// Hands back the field description and, through target, the behaviour to read it from; target is
// set even when the setting is missing. Each failure logs its own error, so callers need not log
// again.
const FieldInfo* liveField(Engine& engine, Behaviour*& target, std::string_view typeName, std::string_view field,
                           const std::string& caller) {
  target = liveBehaviour(engine, typeName);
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

Behaviour* liveBehaviour(const Engine& engine, std::string_view typeName) {
  // A published instance stays reachable while its panel is hidden, but a live one is preferred.
  Behaviour* found = nullptr;
  Behaviour* hidden = nullptr;
  // Each match overwrites its slot, so the last one stays. With A active, B hidden and C active,
  // in that order, C is returned; with only B, B is.
  for (Behaviour* b : engine.findObjectsOfType<Behaviour>(true)) {
    if (b->typeName() != typeName) continue;
    (b->gameObject().activeInHierarchy() ? found : hidden) = b;
  }
  return found ? found : hidden;
}

Component* componentNamed(const GameObject& go, std::string_view typeName) {
  for (const auto& c : go.components()) {
    // Empty slots are skipped. The name must match exactly.
    if (c && c->typeName() == typeName) return c.get();
  }
  return nullptr;
}

// An unknown type, an unknown field and a field whose own value is empty all look the same to the
// caller.
Value readLive(const Engine& engine, std::string_view typeName, std::string_view field) {
  const Behaviour* target = liveBehaviour(engine, typeName);
  if (!target) return {};
  const TypeInfo* type = engine.types().typeOf(*target);
  const FieldInfo* info = type ? type->field(field) : nullptr;
  return info ? info->get(*target) : Value{};
}

GameObject* liveObject(Engine& engine, std::string_view typeName, std::string_view field, const std::string& caller) {
  Behaviour* target = nullptr;
  const FieldInfo* info = liveField(engine, target, typeName, field, caller);
  // liveField has already logged the reason.
  if (!info) return nullptr;
  const Value v = info->get(*target);
  const AnyHandle* ref = v.as<AnyHandle>();
  Object* o = ref ? ref->get() : nullptr;
  // The reference may hold a scene object or one of its components; a component is resolved to the
  // object that owns it. A setting that is no reference at all ends as null and is logged like an
  // unset one.
  GameObject* go = dynamic_cast<GameObject*>(o);
  if (!go) {
    if (auto* c = dynamic_cast<Component*>(o)) go = &c->gameObject();
  }
  if (!go) Log::error(caller + ": " + std::string(typeName) + "." + std::string(field) + " is not set");
  return go;
}

}  // namespace lh::game
