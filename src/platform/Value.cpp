/*
 * Names the kinds of a dynamic value and turns values into text for messages and checks. Display
 * picks a form by the stored alternative: numbers inside vectors and rotations go through
 * formatFloat, and lists call back into toDisplayString for each element.
 */
#include "platform/Value.h"

#include <charconv>


namespace lh {

const char* toString(ValueKind k) {
  switch (k) {
    case ValueKind::None: return "nothing";
    case ValueKind::Bool: return "bool";
    case ValueKind::Int: return "int";
    case ValueKind::Float: return "float";
    case ValueKind::String: return "string";
    case ValueKind::Vector2: return "vector2";
    case ValueKind::Vector3: return "vector3";
    case ValueKind::Vector4: return "vector4";
    case ValueKind::Rotation: return "rotation";
    case ValueKind::Ref: return "reference";
    case ValueKind::List: return "list";
  }
  return "?";
}

// The cast works only while ValueKind lists its members in the order of Value::Storage: a float is
// alternative 3, and Float is 3. Add or move a type in both places together.
ValueKind kindOf(const Value& v) { return static_cast<ValueKind>(v.v.index()); }

std::string formatFloat(float f) {
  char buf[32];
  // to_chars writes no terminating zero, so the string is cut at r.ptr; 2.0f comes out as "2".
  auto r = std::to_chars(buf, buf + sizeof buf, f);
  return std::string(buf, r.ptr);
}

std::string toDisplayString(const Value& val) {
  struct Visitor {
    std::string operator()(std::monostate) const { return "none"; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(int i) const { return std::to_string(i); }
    std::string operator()(float f) const { return formatFloat(f); }
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(const Vec2& x) const { return "(" + formatFloat(x.x) + ", " + formatFloat(x.y) + ")"; }
    std::string operator()(const Vec3& x) const {
      return "(" + formatFloat(x.x) + ", " + formatFloat(x.y) + ", " + formatFloat(x.z) + ")";
    }
    std::string operator()(const Vec4& x) const {
      return "(" + formatFloat(x.x) + ", " + formatFloat(x.y) + ", " + formatFloat(x.z) + ", " +
             formatFloat(x.w) + ")";
    }
    std::string operator()(const Quat& q) const {
      return "(" + formatFloat(q.x) + ", " + formatFloat(q.y) + ", " + formatFloat(q.z) + ", " +
             formatFloat(q.w) + ")";
    }
    // A handle that yields no object reads the same as an empty value.
    std::string operator()(const AnyHandle& h) const {
      Object* o = h.get();
      return o ? o->name() + " (" + o->typeName() + ")" : "none";
    }
    std::string operator()(const ValueList& l) const {
      // Nested lists keep their brackets: 1 followed by a list of 2 and 3 gives "[1, [2, 3]]".
      std::string s = "[";
      for (std::size_t i = 0; i < l.size(); ++i) s += (i ? ", " : "") + toDisplayString(l[i]);
      return s + "]";
    }
  };
  return std::visit(Visitor{}, val.v);
}

}  // namespace lh
