/*
 * Turns UI bindings into content values and back, runs a control's list of them, and combines the
 * canvas groups over an object. A run takes one binding at a time: the target handle is followed,
 * resolve finds the receiver and operation through the type registry, argumentFits checks the
 * argument, and the call goes through guarded. A binding that fails one of these checks is logged
 * and skipped, and the ones after it still get their turn.
 */
#include "platform/ui/UiBinding.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ScriptError.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/CanvasGroup.h"

namespace lh {

Value FieldTraits<UiBinding>::toValue(const UiBinding& b) {
  ValueList l;
  l.emplace_back(b.target);
  l.emplace_back(b.operation);
  if (!b.argument.empty()) l.push_back(b.argument);
  return Value(std::move(l));
}

// Fills a local and moves it to out last, so a refused value leaves out as it was. An empty target
// is accepted here; the missing target is reported only when invokeBindings reaches the action.
bool FieldTraits<UiBinding>::fromValue(const Value& v, UiBinding& out) {
  const ValueList* l = v.as<ValueList>();
  if (!l || l->size() < 2 || l->size() > 3) return false;
  UiBinding b;
  const Value& target = (*l)[0];
  if (const AnyHandle* h = target.as<AnyHandle>()) {
    b.target = *h;
  } else if (!target.empty()) {
    return false;
  }
  const std::string* op = (*l)[1].as<std::string>();
  if (!op) return false;
  b.operation = *op;
  if (l->size() == 3) {
    const Value& arg = (*l)[2];
    if (!(arg.empty() || arg.is<int>() || arg.is<float>() || arg.is<std::string>() || arg.is<bool>())) return false;
    b.argument = arg;
  }
  out = std::move(b);
  return true;
}

namespace {

std::string describe(const Component& control) {
  return control.typeName() + " on '" + control.gameObject().path() + "'";
}

std::string describeTarget(const Object& o) {
  if (auto* c = dynamic_cast<const Component*>(&o)) return c->typeName() + " on '" + c->gameObject().path() + "'";
  if (auto* g = dynamic_cast<const GameObject*>(&o)) return "'" + g->path() + "'";
  return o.typeName();
}

// The object and operation a binding names, or nulls when nothing has it.
std::pair<Object*, const OpInfo*> resolve(const TypeRegistry& types, Object& target, const std::string& name) {
  // The target's own operations win over those of its components, which are tried in order. A
  // target that is itself a component is not widened to its siblings.
  if (const TypeInfo* ti = types.typeOf(target)) {
    if (const OpInfo* op = ti->op(name)) return {&target, op};
  }
  if (auto* go = dynamic_cast<GameObject*>(&target)) {
    for (const auto& c : go->components()) {
      if (const TypeInfo* ti = types.typeOf(*c)) {
        if (const OpInfo* op = ti->op(name)) return {c.get(), op};
      }
    }
  }
  return {nullptr, nullptr};
}

bool argumentFits(ValueKind wanted, const Value& arg) {
  switch (wanted) {
    case ValueKind::None: return arg.empty();
    case ValueKind::Int: return arg.is<int>();
    // An int is let through for a float operation but not converted here, so the call receives it
    // still as an int.
    case ValueKind::Float: return arg.is<float>() || arg.is<int>();
    case ValueKind::String: return arg.is<std::string>();
    case ValueKind::Bool: return arg.is<bool>();
    default: return false;
  }
}

std::string withArticle(ValueKind k) {
  const std::string name = toString(k);
  return (k == ValueKind::Int ? "an " : "a ") + name;
}

}  // namespace

void invokeBindings(const std::vector<UiBinding>& bindings, const Component& control, const char* eventName,
                    const Value* changedValue) {
  if (bindings.empty()) return;
  const TypeRegistry& types = control.engine().types();
  // A copy: an action may change the control's own bindings.
  const std::vector<UiBinding> list = bindings;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const UiBinding& b = list[i];
    const std::string where = describe(control) + ", " + eventName + " action " + std::to_string(i) + " ('" +
                              b.operation + "')";
    // Looked up on each turn, not up front, because an earlier action in the list may have
    // destroyed this one's target.
    Object* target = b.target.get();
    if (!target) {
      Log::error(where + ": " + (b.target.isUnset() ? "has no target" : "its target no longer exists"));
      continue;
    }
    auto [receiver, op] = resolve(types, *target, b.operation);
    if (!op) {
      Log::error(where + ": " + describeTarget(*target) + " has no operation named '" + b.operation + "'");
      continue;
    }
    Value arg = b.argument;
    // A slider moved to 0.3 passes 0.3 to a float operation without an argument; a binding with
    // its own argument 1 passes 1. For other argument kinds the new value is not used.
    if (arg.empty() && changedValue && op->argKind == ValueKind::Float) arg = *changedValue;
    if (!argumentFits(op->argKind, arg)) {
      Log::error(where + ": the operation takes " +
                 (op->argKind == ValueKind::None ? std::string("no argument") : withArticle(op->argKind) + " argument") +
                 " but the action gives " + (arg.empty() ? std::string("none") : withArticle(kindOf(arg))));
      continue;
    }
    const OpInfo* chosen = op;
    Object* obj = receiver;
    guarded(obj, chosen->name, [&] { chosen->call(*obj, arg); });
  }
}

// Starts at the object itself and climbs: alphas multiply and the flags are and-ed, so 0.5 here
// under 0.8 on the parent gives 0.4.
GroupState groupStateOf(const GameObject& go) {
  GroupState s;
  for (const GameObject* g = &go; g; g = g->parent()) {
    bool stop = false;
    for (CanvasGroup* cg : g->getComponents<CanvasGroup>()) {
      if (!cg->enabled()) continue;
      s.alpha *= cg->alpha();
      s.interactable = s.interactable && cg->interactable;
      s.blocksRaycasts = s.blocksRaycasts && cg->blocksRaycasts;
      // Ends the climb only after this object's groups are counted, so its own values still apply
      // and those of its ancestors do not.
      if (cg->ignoreParentGroups) stop = true;
    }
    if (stop) break;
  }
  return s;
}

}  // namespace lh
