#pragma once
// A behaviour is a component with callbacks. Callbacks are opt-in: the engine
// only visits update, fixedUpdate and lateUpdate of classes that define them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace lh {

class Collider;
struct Collision;

// Which per-frame callbacks a behaviour class defines (found at compile time).
struct BehaviourPhases {
  bool update = false;
  bool fixedUpdate = false;
  bool lateUpdate = false;
  bool physicsMessages = false;  // any trigger or collision callback
};

class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // Enabled, awake, and its object active in the hierarchy.
  bool isActiveAndEnabled() const { return inEnabledState_; }

  // Lifecycle, in the order the engine calls them.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onApplicationPause(bool /*paused*/) {}

  // Physics messages; the physics layer defines Collider and Collision.
  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onTriggerStay(Collider& /*other*/) {}
  virtual void onTriggerExit(Collider& /*other*/) {}
  virtual void onCollisionEnter(const Collision& /*collision*/) {}

  // Timed sequences run on this behaviour's object.
  void startRoutine(Routine routine);
  void stopAllRoutines();

  // Delayed and repeated calls of this behaviour's operations by name.
  void invoke(std::string_view operation, float delay);
  void invokeRepeating(std::string_view operation, float firstDelay, float interval);
  void cancelInvoke();
  void cancelInvoke(std::string_view operation);
  bool isInvoking(std::string_view operation) const;

  const BehaviourPhases& phases() const { return phases_; }

 protected:
  Behaviour() { isBehaviour_ = true; }

 private:
  friend class Engine;
  friend class GameObject;
  friend class Scheduler;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool inEnabledState_ = false;
  bool destroyed_ = false;
  BehaviourPhases phases_;
  // Positions in the engine's dispatch lists, -1 when absent.
  int updateSlot_ = -1;
  int fixedSlot_ = -1;
  int lateSlot_ = -1;
  int startSlot_ = -1;
  std::vector<std::uint32_t> routines_;  // scheduler records hosted here
};

inline Behaviour* Component::asBehaviour() { return isBehaviour_ ? static_cast<Behaviour*>(this) : nullptr; }
inline const Behaviour* Component::asBehaviour() const {
  return isBehaviour_ ? static_cast<const Behaviour*>(this) : nullptr;
}

// Callbacks a class defines itself (not inherited from Behaviour).
template <class T>
constexpr BehaviourPhases phasesOf() {
  BehaviourPhases p;
  p.update = !std::is_same_v<decltype(&T::update), decltype(&Behaviour::update)>;
  p.fixedUpdate = !std::is_same_v<decltype(&T::fixedUpdate), decltype(&Behaviour::fixedUpdate)>;
  p.lateUpdate = !std::is_same_v<decltype(&T::lateUpdate), decltype(&Behaviour::lateUpdate)>;
  p.physicsMessages = !std::is_same_v<decltype(&T::onTriggerEnter), decltype(&Behaviour::onTriggerEnter)> ||
                      !std::is_same_v<decltype(&T::onTriggerStay), decltype(&Behaviour::onTriggerStay)> ||
                      !std::is_same_v<decltype(&T::onTriggerExit), decltype(&Behaviour::onTriggerExit)> ||
                      !std::is_same_v<decltype(&T::onCollisionEnter), decltype(&Behaviour::onCollisionEnter)>;
  return p;
}

}  // namespace lh
