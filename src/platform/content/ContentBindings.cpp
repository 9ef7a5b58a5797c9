// Checks of control and timeline actions once they are set from content: the
// named operation must exist on the target with the argument it takes, so
// that a typo is a content error and not a silent dead button.
#include "platform/Engine.h"
#include "platform/content/ContentValues.h"

namespace lh {

namespace {

// Looks on the target itself first and then, for a game object, on its components in order. The
// first match wins, and it decides which argument kind the action is checked against.
const OpInfo* findOp(const TypeRegistry& types, Object& target, const std::string& name) {
  if (const TypeInfo* ti = types.typeOf(target))
    if (const OpInfo* op = ti->op(name)) return op;
  if (auto* go = dynamic_cast<GameObject*>(&target)) {
    for (const auto& c : go->components())
      if (const TypeInfo* ti = types.typeOf(*c))
        if (const OpInfo* op = ti->op(name)) return op;
  }
  return nullptr;
}

std::string describe(const Object& o) {
  if (auto* c = dynamic_cast<const Component*>(&o)) return c->typeName() + " on '" + c->gameObject().path() + "'";
  if (auto* g = dynamic_cast<const GameObject*>(&o)) return "'" + g->path() + "'";
  return o.typeName();
}

// An int passes for a float, but a float does not pass for an int. An operation that wants a kind
// not listed here is refused whatever the argument.
bool fits(ValueKind wanted, const Value& arg) {
  switch (wanted) {
    case ValueKind::None: return arg.empty();
    case ValueKind::Float: return arg.is<float>() || arg.is<int>();
    case ValueKind::Int: return arg.is<int>();
    case ValueKind::Bool: return arg.is<bool>();
    case ValueKind::String: return arg.is<std::string>();
    default: return false;
  }
}

std::string kindText(ValueKind k) {
  return k == ValueKind::None ? std::string("no argument") : std::string("a ") + toString(k) + " argument";
}

}  // namespace

// Returns the first problem found in a field that holds actions, or an empty string when there is
// none or the field is something else. A list with no declared element kind is looked at too,
// since only its values show whether it holds actions.
std::string checkContentField(Engine& engine, const Component& component, const FieldInfo& field) {
  // Actions are stored as lists of [target, operation, argument?].
  if (field.kind != ValueKind::List || (field.elementKind != ValueKind::List && field.elementKind != ValueKind::None))
    return {};
  if (!field.get) return {};
  const Value v = field.get(component);
  const ValueList* list = v.as<ValueList>();
  if (!list) return {};
  // Value-changed actions hand the new value to a float operation that has no argument of its own.
  const bool passesValue = field.name.find("ValueChanged") != std::string::npos;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const ValueList* action = (*list)[i].as<ValueList>();
    // An entry without the shape of an action is passed over, not reported, because the list may
    // hold other data.
    if (!action || action->size() < 2) continue;
    const AnyHandle* target = (*action)[0].as<AnyHandle>();
    const std::string* name = (*action)[1].as<std::string>();
    if (!target || !name) continue;
    Object* t = target->get();
    const std::string at = "[" + std::to_string(i) + "]: ";
    // The entry does have the shape of an action here, so an empty handle is an error and not a
    // reason to skip. The index in the message counts from 0.
    if (!t) return at + "the action has no target";
    const OpInfo* op = findOp(engine.types(), *t, *name);
    if (!op) return at + describe(*t) + " has no operation named '" + *name + "'";
    // A missing third item becomes an empty value, which fits only an operation that takes no
    // argument.
    const Value arg = action->size() > 2 ? (*action)[2] : Value();
    // Must come before the test below, which would refuse an empty argument for a float. An
    // argument that is given is still checked.
    if (arg.empty() && passesValue && op->argKind == ValueKind::Float) continue;
    if (!fits(op->argKind, arg))
      return at + "operation '" + *name + "' takes " + kindText(op->argKind) + " but the action gives " +
             (arg.empty() ? std::string("none") : std::string("a ") + toString(kindOf(arg)));
  }
  return {};
}

namespace {

// Signal arguments are plain text, so the test is whether the text can be read as the wanted kind.
// A string takes any text, even none; a number must not be empty, and its parsed value is thrown
// away.
bool parseSignalArgument(ValueKind kind, const std::string& text) {
  switch (kind) {
    case ValueKind::None: return text.empty();
    case ValueKind::String: return true;
    case ValueKind::Bool: return text == "true" || text == "false";
    case ValueKind::Int:
    case ValueKind::Float: {
      Value v;
      std::string err;
      return !text.empty() && parseContentValue(text, kind, ValueKind::None, v, err);
    }
    default: return false;
  }
}

}  // namespace

// Checks signals kept as parallel lists, where entry i of each list belongs to signal i. A type
// without both signalTargets and signalOperations has nothing to check. Unlike checkContentField,
// this goes on to the next signal after a problem, so one call can report several.
std::vector<ContentProblem> checkContentComponent(Engine& engine, const Component& component) {
  std::vector<ContentProblem> out;
  const TypeInfo* type = engine.types().typeOf(component);
  if (!type) return out;
  const FieldInfo* targets = type->field("signalTargets");
  const FieldInfo* ops = type->field("signalOperations");
  if (!targets || !ops || !targets->get || !ops->get) return out;
  const FieldInfo* times = type->field("signalTimes");
  const FieldInfo* args = type->field("signalArguments");
  const Value tv = targets->get(component);
  const Value ov = ops->get(component);
  // A type may lack the times or the arguments field; an empty list stands in, so the checks below
  // can treat both as present.
  const Value timesV = times && times->get ? times->get(component) : Value(ValueList{});
  const Value av = args && args->get ? args->get(component) : Value(ValueList{});
  const ValueList* tl = tv.as<ValueList>();
  const ValueList* ol = ov.as<ValueList>();
  const ValueList* timeL = timesV.as<ValueList>();
  const ValueList* al = av.as<ValueList>();
  if (!tl || !ol || !timeL || !al) return out;
  // Times count only if the type has that field, and arguments may be left out altogether but not
  // in part: with 3 operations, 0 or 3 arguments pass and 2 do not. The check ends here on a
  // mismatch, because the entries no longer pair up and an index could run past the end of the
  // targets.
  if (tl->size() != ol->size() || (times && timeL->size() != ol->size()) || (!al->empty() && al->size() != ol->size())) {
    out.push_back({"signalOperations", "the signal lists differ in length (times " + std::to_string(timeL->size()) +
                                           ", targets " + std::to_string(tl->size()) + ", operations " +
                                           std::to_string(ol->size()) + ", arguments " + std::to_string(al->size()) + ")"});
    return out;
  }
  for (std::size_t i = 0; i < ol->size(); ++i) {
    const std::string at = "[" + std::to_string(i) + "]: ";
    const AnyHandle* h = (*tl)[i].as<AnyHandle>();
    const std::string* full = (*ol)[i].as<std::string>();
    // An argument that is absent or not text counts as empty.
    const std::string* argp = i < al->size() ? (*al)[i].as<std::string>() : nullptr;
    const std::string arg = argp ? *argp : std::string();
    // The target must be a game object; a handle to anything else, a component included, is
    // reported as no target.
    GameObject* target = h ? dynamic_cast<GameObject*>(h->get()) : nullptr;
    if (!target) {
      out.push_back({"signalTargets", at + "the signal has no target"});
      continue;
    }
    if (!full) continue;
    // "Door.Open" splits at the first dot into the type Door and the operation Open. A bare "Open"
    // leaves the type empty, and then a component of any registered type may supply it.
    const auto dot = full->find('.');
    const std::string typeName = dot == std::string::npos ? std::string() : full->substr(0, dot);
    const std::string opName = dot == std::string::npos ? *full : full->substr(dot + 1);
    // Checked without a search through the components, and only in its bare form; with a type in
    // front it is looked up like other operations.
    if (typeName.empty() && opName == "SetActive") {
      if (arg != "true" && arg != "false")
        out.push_back({"signalArguments", at + "SetActive needs \"true\" or \"false\", found \"" + arg + "\""});
      continue;
    }
    const OpInfo* found = nullptr;
    std::string foundType;
    for (const auto& c : target->components()) {
      const TypeInfo* ti = engine.types().typeOf(*c);
      // A given type name must match exactly. The first component that passes and has the
      // operation settles the argument kind, even if a later one has it too.
      if (!ti || (!typeName.empty() && ti->name != typeName)) continue;
      if (const OpInfo* op = ti->op(opName)) {
        found = op;
        foundType = ti->name;
        break;
      }
    }
    if (!found) {
      out.push_back({"signalOperations", at + "nothing on '" + target->path() + "' has an operation named '" + *full + "'"});
      continue;
    }
    // The message names the type that was found, which helps when the content gave only the
    // operation.
    if (!parseSignalArgument(found->argKind, arg))
      out.push_back({"signalArguments", at + foundType + "." + opName + " takes " + kindText(found->argKind) +
                                            ", found \"" + arg + "\""});
  }
  return out;
}

}  // namespace lh
