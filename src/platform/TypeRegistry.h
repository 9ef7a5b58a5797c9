#pragma once
// The registry of component types: how content creates each by name, which
// settings it exposes by field name, and which operations controls, timeline
// signals and delayed calls may name. Each class describes itself once in a
// static reflect(TypeBuilder<Self>&).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/FieldTraits.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Routine.h"
#include "platform/Value.h"

// Names a member once where reflection would spell it twice: the name that
// content, saves and logs know and the member it reaches are the same word.
//   t.field(LH_FIELD(Truck, speed)).op(LH_OP(Truck, Honk));
// A reflected name that differs from its member keeps the explicit form.
#define LH_FIELD(Class, member) #member, &Class::member
#define LH_OP(Class, method) #method, &Class::method
// A setting passed with the name its errors are logged under: LH_NAMED(_cam02)
// is `_cam02, "_cam02"`.
#define LH_NAMED(value) value, #value

namespace lh {

struct FieldInfo {
  std::string name;
  ValueKind kind = ValueKind::None;
  ValueKind elementKind = ValueKind::None;  // for lists
  std::string targetType;                   // for references: the referenced type's name
  std::string allowed;                      // for enumerations: the numbers that name a member
  std::function<Value(const Object&)> get;
  std::function<bool(Object&, const Value&)> set;  // false: the value has the wrong type
  // For references: what a reference to this scene object means for this
  // field (the object itself, its transform, or one of its components).
  std::function<Object*(GameObject&)> pickTarget;
};

struct OpInfo {
  std::string name;
  ValueKind argKind = ValueKind::None;
  std::function<void(Object&, const Value&)> call;  // the argument was checked
};

struct TypeInfo {
  std::string name;
  bool isBehaviour = false;
  bool isTransform = false;
  std::function<Component&(GameObject&)> create;  // empty for types content cannot add
  std::map<std::string, FieldInfo, std::less<>> fields;
  std::map<std::string, OpInfo, std::less<>> ops;

  const FieldInfo* field(std::string_view n) const {
    auto it = fields.find(n);
    return it == fields.end() ? nullptr : &it->second;
  }
  const OpInfo* op(std::string_view n) const {
    auto it = ops.find(n);
    return it == ops.end() ? nullptr : &it->second;
  }
};

namespace detail {
template <class T>
Object* pickTargetOf(GameObject& go) {
  if constexpr (std::is_same_v<T, GameObject>) {
    return &go;
  } else if constexpr (std::is_same_v<T, Transform>) {
    return &go.transform();
  } else {
    return go.template getComponent<T>();
  }
}
template <class T>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Handle<T>> : std::true_type {};
template <class T>
struct RefTargetOf {
  using type = void;
};
template <class T>
struct RefTargetOf<Handle<T>> {
  using type = T;
};
template <class T>
struct RefTargetOf<std::vector<Handle<T>>> {
  using type = T;
};
template <class T>
std::string targetName() {
  using R = typename RefTargetOf<T>::type;
  if constexpr (std::is_void_v<R>) {
    return {};
  } else {
    return std::string(R::kTypeName);
  }
}
template <class T>
std::string allowedValues() {
  if constexpr (std::is_enum_v<T>) {
    return enumValuesText<T>();
  } else if constexpr (requires { typename T::value_type; } && !std::is_same_v<T, std::string>) {
    if constexpr (std::is_enum_v<typename T::value_type>) return enumValuesText<typename T::value_type>();
    else return {};
  } else {
    return {};
  }
}
template <class A>
constexpr ValueKind argKindOf() {
  using D = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<D, int>) return ValueKind::Int;
  else if constexpr (std::is_same_v<D, float>) return ValueKind::Float;
  else if constexpr (std::is_same_v<D, bool>) return ValueKind::Bool;
  else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) return ValueKind::String;
  else static_assert(sizeof(D) == 0, "operations take no argument or one int, float, bool or string");
}
template <class A>
std::remove_cvref_t<A> argFrom(const Value& v) {
  using D = std::remove_cvref_t<A>;
  // The caller checked the argument's kind; a mismatch still yields a default.
  if constexpr (std::is_same_v<D, float>) {
    if (const int* i = v.as<int>()) return static_cast<float>(*i);
    const float* f = v.as<float>();
    return f ? *f : 0.0f;
  } else if constexpr (std::is_same_v<D, std::string_view>) {
    const std::string* s = v.as<std::string>();
    return s ? std::string_view(*s) : std::string_view();
  } else {
    const D* p = v.as<D>();
    return p ? *p : D{};
  }
}
}  // namespace detail

class Behaviour;
void startRoutineOn(Object& host, Routine r);

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class F>
  TypeBuilder& field(std::string name, F T::*member) {
    static_assert(Reflectable<F>, "this field type cannot be set from content");
    FieldInfo f;
    f.name = name;
    f.kind = FieldTraits<F>::kind;
    if constexpr (FieldTraits<F>::kind == ValueKind::List) f.elementKind = FieldTraits<F>::elementKind;
    f.targetType = detail::targetName<F>();
    f.allowed = detail::allowedValues<F>();
    f.get = [member](const Object& o) {
      const T* t = dynamic_cast<const T*>(&o);
      return t ? FieldTraits<F>::toValue(t->*member) : Value{};
    };
    f.set = [member](Object& o, const Value& v) {
      T* t = dynamic_cast<T*>(&o);
      return t && FieldTraits<F>::fromValue(v, t->*member);
    };
    using R = typename detail::RefTargetOf<F>::type;
    if constexpr (!std::is_void_v<R>) f.pickTarget = &detail::pickTargetOf<R>;
    info_.fields[name] = std::move(f);
    return *this;
  }

  // A setting with its own accessors (for fields whose setter does work).
  template <class F>
  TypeBuilder& property(std::string name, F (T::*getter)() const, void (T::*setter)(F)) {
    FieldInfo f;
    f.name = name;
    f.kind = FieldTraits<F>::kind;
    f.allowed = detail::allowedValues<F>();
    f.get = [getter](const Object& o) {
      const T* t = dynamic_cast<const T*>(&o);
      return t ? FieldTraits<F>::toValue((t->*getter)()) : Value{};
    };
    f.set = [setter](Object& o, const Value& v) {
      T* t = dynamic_cast<T*>(&o);
      F x{};
      if (!t || !FieldTraits<F>::fromValue(v, x)) return false;
      (t->*setter)(x);
      return true;
    };
    info_.fields[name] = std::move(f);
    return *this;
  }

  template <class R>
  TypeBuilder& op(std::string name, R (T::*method)()) {
    OpInfo o;
    o.name = name;
    o.call = [method](Object& obj, const Value&) {
      if (T* t = target(obj)) invokeAndMaybeStart(obj, [&] { return (t->*method)(); });
    };
    info_.ops[name] = std::move(o);
    return *this;
  }

  template <class R, class A>
  TypeBuilder& op(std::string name, R (T::*method)(A)) {
    OpInfo o;
    o.name = name;
    o.argKind = detail::argKindOf<A>();
    o.call = [method](Object& obj, const Value& v) {
      T* t = target(obj);
      if (!t) return;
      auto arg = detail::argFrom<A>(v);
      invokeAndMaybeStart(obj, [&] { return (t->*method)(arg); });
    };
    info_.ops[name] = std::move(o);
    return *this;
  }

  // An operation a class describes as data rather than as one method each.
  template <class Fn>
    requires(!std::is_member_function_pointer_v<Fn> && std::is_invocable_v<const Fn&, T&>)
  TypeBuilder& op(std::string name, Fn fn) {
    OpInfo o;
    o.name = name;
    o.call = [fn = std::move(fn)](Object& obj, const Value&) {
      if (T* t = target(obj)) fn(*t);
    };
    info_.ops[name] = std::move(o);
    return *this;
  }

  // Takes over every field and operation of a registered base class.
  TypeBuilder& inherit(const TypeInfo& base) {
    for (const auto& [n, f] : base.fields) info_.fields.emplace(n, f);
    for (const auto& [n, o] : base.ops) info_.ops.emplace(n, o);
    return *this;
  }

 private:
  // Two classes may share a registered name (a test stand-in, say); a call
  // meant for the other one is refused instead of misread.
  static T* target(Object& obj) {
    T* t = dynamic_cast<T*>(&obj);
    if (!t) Log::error(obj.typeName() + " '" + obj.name() + "' is not the " + std::string(T::kTypeName) + " its operation was registered for");
    return t;
  }
  template <class Fn>
  static void invokeAndMaybeStart(Object& obj, Fn&& fn) {
    using R = decltype(fn());
    if constexpr (std::is_same_v<R, Routine>) {
      startRoutineOn(obj, fn());
    } else {
      fn();
    }
  }
  TypeInfo& info_;
};

class TypeRegistry {
 public:
  TypeRegistry();

  // Registers T under T::kTypeName using T::reflect, if it has one.
  template <class T>
  TypeInfo& add() {
    TypeInfo& info = types_[std::string(T::kTypeName)];
    info.name = std::string(T::kTypeName);
    info.isBehaviour = std::is_base_of_v<Behaviour, T>;
    if constexpr (std::is_default_constructible_v<T> && !std::is_same_v<T, Transform>) {
      info.create = [](GameObject& go) -> Component& { return go.addComponent<T>(); };
    }
    if constexpr (requires(TypeBuilder<T>& b) { T::reflect(b); }) {
      TypeBuilder<T> b(info);
      T::reflect(b);
    }
    return info;
  }

  const TypeInfo* find(std::string_view name) const;
  const TypeInfo* typeOf(const Object& o) const { return find(o.typeName()); }
  const std::map<std::string, TypeInfo, std::less<>>& all() const { return types_; }

 private:
  std::map<std::string, TypeInfo, std::less<>> types_;
};

}  // namespace lh
