#pragma once
// A component is a piece of data or behaviour attached to a scene object.
#include <string>
#include <string_view>

#include "platform/Object.h"

// Declares the registered type name of a component class. The name is the one
// content files and the type registry use.
#define LH_COMPONENT(ClassName)                                         \
 public:                                                               \
  static constexpr std::string_view kTypeName = #ClassName;            \
  std::string typeName() const override { return std::string(kTypeName); } \
                                                                       \
 private:

namespace lh {

class Behaviour;
class GameObject;
class Transform;
class Engine;

class Component : public Object {
 public:
  GameObject& gameObject() const { return *owner_; }
  // This component as a behaviour, or nullptr: the engine and physics ask
  // for every component of an object many times a frame, and a dynamic_cast
  // there costs a walk of the class hierarchy by name (see Behaviour.h).
  Behaviour* asBehaviour();
  const Behaviour* asBehaviour() const;
  Transform& transform() const;
  Engine& engine() const;

  const std::string& tag() const;
  bool compareTag(std::string_view t) const;

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class Engine;
  friend class Behaviour;
  GameObject* owner_ = nullptr;  // the owning object; outlives its components
  bool isBehaviour_ = false;     // set by Behaviour's constructor
};

}  // namespace lh
