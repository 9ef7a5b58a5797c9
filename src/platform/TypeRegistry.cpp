/*
 * Seeds the registry with scene objects, which get a SetActive operation, and transforms, which
 * get only their flag; neither receives a create function here.
 */
#include "platform/TypeRegistry.h"

namespace lh {

TypeRegistry::TypeRegistry() {
  // Scene objects themselves take a few operations that controls bind to.
  TypeInfo& go = types_[std::string(GameObject::kTypeName)];
  go.name = std::string(GameObject::kTypeName);
  OpInfo setActive;
  setActive.name = "SetActive";
  setActive.argKind = ValueKind::Bool;
  setActive.call = [](Object& o, const Value& v) {
    if (const bool* on = v.as<bool>()) static_cast<GameObject&>(o).setActive(*on);
  };
  go.ops[setActive.name] = setActive;

  TypeInfo& t = types_[std::string(Transform::kTypeName)];
  t.name = std::string(Transform::kTypeName);
  t.isTransform = true;
}

// The map's transparent comparator takes the string_view without building a string; an unknown
// name gives null.
const TypeInfo* TypeRegistry::find(std::string_view name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : &it->second;
}

}  // namespace lh
