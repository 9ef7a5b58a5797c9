/*
 * Turns an operation name and an argument text into a call on one object. The components are
 * searched in order, and the text is parsed only once an operation is found, because that
 * operation's argKind decides how it is read. A failed lookup or parse logs one error and returns
 * false.
 */
#include "platform/fx/OperationCall.h"

#include <charconv>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace lh {

namespace {

bool parseArgument(ValueKind kind, const std::string& text, Value& out) {
  const char* b = text.data();
  const char* e = text.data() + text.size();
  switch (kind) {
    case ValueKind::None: out = Value(); return true;
    case ValueKind::String: out = Value(text); return true;
    case ValueKind::Bool:
      if (text == "true" || text == "1") out = Value(true);
      else if (text == "false" || text == "0") out = Value(false);
      else return false;
      return true;
    case ValueKind::Int: {
      int v = 0;
      auto r = std::from_chars(b, e, v);
      // The whole text must be used up: "12" gives 12, while "12x" stops at the x and is refused,
      // leaving out untouched.
      if (r.ec != std::errc() || r.ptr != e) return false;
      out = Value(v);
      return true;
    }
    case ValueKind::Float: {
      float v = 0.0f;
      auto r = std::from_chars(b, e, v);
      if (r.ec != std::errc() || r.ptr != e) return false;
      out = Value(v);
      return true;
    }
    default: return false;
  }
}

std::string describe(ValueKind kind) {
  switch (kind) {
    case ValueKind::Int: return "a whole number";
    case ValueKind::Float: return "a number";
    case ValueKind::Bool: return "true or false";
    default: return std::string("a ") + toString(kind);
  }
}

}  // namespace

bool callOperation(GameObject& target, std::string_view operation, const std::string& argument,
                   const std::string& context) {
  // "ParticleSystem.Emit" splits into "ParticleSystem" and "Emit"; a plain "Emit" leaves the type
  // name empty, which matches any component.
  const auto dot = operation.find('.');
  const std::string_view typeName = dot == std::string_view::npos ? std::string_view() : operation.substr(0, dot);
  const std::string_view opName = dot == std::string_view::npos ? operation : operation.substr(dot + 1);

  // Handled before the search, so a component's own SetActive can be reached only with its type as
  // prefix.
  if (typeName.empty() && opName == "SetActive") {
    Value v;
    if (!parseArgument(ValueKind::Bool, argument, v)) {
      Log::error(context + ": SetActive needs true or false, not '" + argument + "'");
      return false;
    }
    target.setActive(*v.as<bool>());
    return true;
  }
  for (const auto& c : target.components()) {
    const TypeInfo* ti = target.engine().types().typeOf(*c);
    if (!ti || (!typeName.empty() && ti->name != typeName)) continue;
    const OpInfo* op = ti->op(opName);
    if (!op) continue;
    Value v;
    // The first component that has the operation settles the call: a bad argument ends the search,
    // even if a later component could take it.
    if (!parseArgument(op->argKind, argument, v)) {
      Log::error(context + ": '" + argument + "' is not " + describe(op->argKind) + " for " + ti->name + "." +
                 std::string(opName) + " on '" + target.path() + "'");
      return false;
    }
    Component* comp = c.get();
    return guarded(comp, "call of " + std::string(opName), [&] { op->call(*comp, v); });
  }
  Log::error(context + ": nothing on '" + target.path() + "' has an operation named '" + std::string(operation) + "'");
  return false;
}

}  // namespace lh
