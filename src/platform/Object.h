#pragma once
// Identity of everything that lives in a scene (objects and components), and
// the handles through which one refers to another. A handle reads as empty
// once its target is destroyed; reaching through an empty handle raises a
// MissingReferenceError, which the engine catches and logs.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/ScriptError.h"

namespace lh {

class Object;
class Engine;

// Slot table mapping handle ids to live objects. Slots are reused with a new
// generation, so a stale handle never sees the next occupant.
class ObjectTable {
 public:
  struct Id {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0 never names a live object
  };

  Id add(Object* object);
  void remove(Id id);
  Object* find(Id id) const {
    if (id.slot >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.slot];
    return s.generation == id.generation ? s.object : nullptr;
  }
  std::size_t liveCount() const { return live_; }

 private:
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
  };
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
  std::size_t live_ = 0;
};

// Base of GameObject and Component.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  ObjectTable::Id id() const { return id_; }
  const std::shared_ptr<ObjectTable>& table() const { return table_; }

  // Type name as registered (for components) or "GameObject".
  virtual std::string typeName() const = 0;

 protected:
  friend class Engine;
  friend class GameObject;
  void attach(std::shared_ptr<ObjectTable> table);
  void detach();

  std::string name_;

 private:
  std::shared_ptr<ObjectTable> table_;
  ObjectTable::Id id_{};
};

// Untyped handle.
class AnyHandle {
 public:
  AnyHandle() = default;
  explicit AnyHandle(const Object* o) {
    if (o && o->table()) {
      table_ = o->table();
      id_ = o->id();
    }
  }
  Object* get() const { return table_ ? table_->find(id_) : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  bool isEmpty() const { return get() == nullptr; }
  // True for a handle that was never set (as opposed to one whose target died).
  bool isUnset() const { return table_ == nullptr; }
  void reset() { *this = AnyHandle(); }
  ObjectTable::Id id() const { return id_; }

  friend bool operator==(const AnyHandle& a, const AnyHandle& b) {
    return a.get() == b.get();
  }

 private:
  std::shared_ptr<ObjectTable> table_;
  ObjectTable::Id id_{};
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(const T* target) : h_(target) {}  // NOLINT: implicit on purpose, like a reference
  Handle(T& target) : h_(&target) {}       // NOLINT
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
  Handle(const Handle<U>& other) : h_(other.any()) {}  // NOLINT

  // The target, or nullptr when there is none.
  T* get() const { return static_cast<T*>(h_.get()); }
  explicit operator bool() const { return get() != nullptr; }
  bool isEmpty() const { return get() == nullptr; }

  T* operator->() const { return &deref(); }
  T& operator*() const { return deref(); }

  const AnyHandle& any() const { return h_; }
  static Handle fromAny(const AnyHandle& a) {
    Handle h;
    if (dynamic_cast<T*>(a.get())) h.h_ = a;
    return h;
  }
  void reset() { h_.reset(); }

  friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
  friend bool operator==(const Handle& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  T& deref() const {
    T* t = get();
    if (!t) throw MissingReferenceError(missingMessage());
    return *t;
  }
  std::string missingMessage() const {
    std::string what = "an object";
    if constexpr (requires { T::kTypeName; }) what = "a " + std::string(T::kTypeName);
    return h_.isUnset() ? "a reference to " + what + " was used but never set"
                        : "a reference to " + what + " that no longer exists was used";
  }
  AnyHandle h_;
};

}  // namespace lh
