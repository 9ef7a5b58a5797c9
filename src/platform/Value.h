#pragma once
// A dynamically typed value: what content files set, what operations take as
// their one argument, and what a scenario reads back from a field.
#include <string>
#include <variant>
#include <vector>

#include "platform/Math.h"
#include "platform/Object.h"

namespace lh {

struct Value;
using ValueList = std::vector<Value>;

struct Value {
  using Storage = std::variant<std::monostate, bool, int, float, std::string, Vec2, Vec3, Vec4,
                               Quat, AnyHandle, ValueList>;
  Storage v;

  Value() = default;
  template <class T>
  Value(T x) : v(std::move(x)) {}  // NOLINT: values convert freely

  template <class T>
  bool is() const { return std::holds_alternative<T>(v); }
  template <class T>
  const T* as() const { return std::get_if<T>(&v); }
  bool empty() const { return is<std::monostate>(); }
};

enum class ValueKind { None, Bool, Int, Float, String, Vector2, Vector3, Vector4, Rotation, Ref, List };

const char* toString(ValueKind k);
ValueKind kindOf(const Value& v);
// Readable form for messages and scenario checks ("3.075", "true", "(1, 2, 3)").
std::string toDisplayString(const Value& v);
// Shortest round-trip decimal form of a float, without trailing zeros.
std::string formatFloat(float f);

}  // namespace lh
