/*
 * Gives each supported field type a ValueKind and a pair of conversions, chosen at compile time by
 * specialising one template. When a Value does not fit, fromValue returns false and leaves the
 * target as it was, so a refused value never half-changes a field. Vectors convert element by
 * element through the trait of their element type, which also lets lists nest.
 */
#pragma once
// How each field type a component may expose converts to and from a Value.
#include <concepts>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/EnumValues.h"
#include "platform/Object.h"
#include "platform/Value.h"

namespace lh {

class GameObject;
class Component;

template <class T>
struct FieldTraits;

// The primary template has no definition, so for a type without a specialisation this is simply
// false rather than a build error. A new specialisation must be visible before its type is first
// tested, because the answer may not change later.
template <class T>
concept Reflectable = requires { FieldTraits<T>::kind; };

#define LH_PLAIN_FIELD(Type, Kind)                                   \
  template <>                                                        \
  struct FieldTraits<Type> {                                         \
    static constexpr ValueKind kind = ValueKind::Kind;               \
    static Value toValue(const Type& x) { return Value(x); }         \
    static bool fromValue(const Value& v, Type& out) {               \
      if (const Type* p = v.as<Type>()) { out = *p; return true; }   \
      return false;                                                  \
    }                                                                \
  };
LH_PLAIN_FIELD(bool, Bool)
LH_PLAIN_FIELD(std::string, String)
LH_PLAIN_FIELD(Vec2, Vector2)
LH_PLAIN_FIELD(Vec3, Vector3)
LH_PLAIN_FIELD(Vec4, Vector4)
LH_PLAIN_FIELD(Quat, Rotation)
#undef LH_PLAIN_FIELD

template <>
struct FieldTraits<int> {
  static constexpr ValueKind kind = ValueKind::Int;
  static Value toValue(int x) { return Value(x); }
  static bool fromValue(const Value& v, int& out) {
    if (const int* p = v.as<int>()) {
      out = *p;
      return true;
    }
    return false;
  }
};

// Content may write a whole number where a float is wanted.
template <>
struct FieldTraits<float> {
  static constexpr ValueKind kind = ValueKind::Float;
  static Value toValue(float x) { return Value(x); }
  static bool fromValue(const Value& v, float& out) {
    if (const float* p = v.as<float>()) {
      out = *p;
      return true;
    }
    if (const int* i = v.as<int>()) {
      // Whole numbers beyond 2^24 may round: 16777217 becomes 16777216.
      out = static_cast<float>(*i);
      return true;
    }
    return false;
  }
};

template <class E>
  requires std::is_enum_v<E>
struct FieldTraits<E> {
  static constexpr ValueKind kind = ValueKind::Int;
  static Value toValue(E x) { return Value(static_cast<int>(x)); }
  static bool fromValue(const Value& v, E& out) {
    // The number must name a member: with members 0, 1 and 2 a 7 is refused, and so is a
    // combination of flags that has no name of its own.
    if (const int* p = v.as<int>(); p && isEnumValue<E>(*p)) {
      out = static_cast<E>(*p);
      return true;
    }
    return false;
  }
};

template <class T>
struct FieldTraits<Handle<T>> {
  static constexpr ValueKind kind = ValueKind::Ref;
  using Target = T;
  static Value toValue(const Handle<T>& h) { return Value(h.any()); }
  static bool fromValue(const Value& v, Handle<T>& out) {
    // Both an empty Value and a Value holding an empty handle clear the field and count as
    // success; only a reference that cannot become a Handle<T> is refused.
    if (v.empty()) {
      out.reset();
      return true;
    }
    const AnyHandle* a = v.as<AnyHandle>();
    if (!a) return false;
    if (a->isEmpty()) {
      out.reset();
      return true;
    }
    Handle<T> h = Handle<T>::fromAny(*a);
    if (h.isEmpty()) return false;  // points at something of another type
    out = h;
    return true;
  }
};

template <Reflectable T>
struct FieldTraits<std::vector<T>> {
  static constexpr ValueKind kind = ValueKind::List;
  static constexpr ValueKind elementKind = FieldTraits<T>::kind;
  static Value toValue(const std::vector<T>& xs) {
    ValueList l;
    l.reserve(xs.size());
    for (const T& x : xs) l.push_back(FieldTraits<T>::toValue(x));
    return Value(std::move(l));
  }
  static bool fromValue(const Value& v, std::vector<T>& out) {
    const ValueList* l = v.as<ValueList>();
    if (!l) return false;
    // Built aside and moved in at the end, so one bad element refuses the whole list and out keeps
    // its old contents.
    std::vector<T> result(l->size());
    for (std::size_t i = 0; i < l->size(); ++i) {
      // Converted in a local because std::vector<bool> hands out proxies, which cannot bind to the
      // bool& that fromValue takes.
      T element{};
      if (!FieldTraits<T>::fromValue((*l)[i], element)) return false;
      result[i] = std::move(element);
    }
    out = std::move(result);
    return true;
  }
};

}  // namespace lh
