#pragma once
// What the UI controls share: the actions they run and the canvas-group
// state above an object.
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/FieldTraits.h"
#include "platform/Object.h"
#include "platform/Value.h"

namespace lh {

class GameObject;

// One action a control runs: an operation, found by name on the target, with
// no argument or one int, float, string or bool. A target that is a scene
// object means the first of its components (or the object itself) that has
// the operation.
struct UiBinding {
  AnyHandle target;
  std::string operation;
  Value argument;  // empty: none
};

// In content a binding is a short list: [target, "Operation"] or
// [target, "Operation", argument].
template <>
struct FieldTraits<UiBinding> {
  static constexpr ValueKind kind = ValueKind::List;
  static Value toValue(const UiBinding& b);
  static bool fromValue(const Value& v, UiBinding& out);
};

// Runs the bindings of a control. For value-changed bindings, `changedValue`
// is passed to operations that take a float and have no argument of their own.
// Every failure is one logged error naming the control; nothing else happens.
void invokeBindings(const std::vector<UiBinding>& bindings, const Component& control,
                    const char* eventName, const Value* changedValue = nullptr);

// What the canvas groups above an object (and on it) add up to.
struct GroupState {
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};
GroupState groupStateOf(const GameObject& go);

}  // namespace lh
