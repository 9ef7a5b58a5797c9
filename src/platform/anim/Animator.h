#pragma once
// An animation controller on a scene object: plays one state at a time and
// lets the game set the controller's parameters by name. The animation
// system samples every active, enabled animator once a frame after the
// updates, so a state played or a parameter set in an update shows in the
// same frame.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/TypeRegistry.h"
#include "platform/anim/AnimatorController.h"

namespace lh {

class Animator : public Behaviour, public PendingPose {
  LH_COMPONENT(Animator)

 public:
  Animator() = default;
  ~Animator() override;

  // --- settings
  std::string controller;  // name of a controller known to the animation system

  static void reflect(TypeBuilder<Animator>& t) {
    t.field("controller", &Animator::controller)
        .op("Play", &Animator::playOp)
        .op("SetTrigger", &Animator::setTriggerOp);
  }

  // --- operations
  // Switches to the state. Playing the state that is already playing keeps
  // its play head; play(name, 0) restarts it.
  void play(std::string_view stateName);
  void play(std::string_view stateName, float normalizedTime);
  void setFloat(std::string_view parameter, float value);
  void setBool(std::string_view parameter, bool value);
  void setInteger(std::string_view parameter, int value);
  void setTrigger(std::string_view parameter);
  void resetTrigger(std::string_view parameter);
  float getFloat(std::string_view parameter) const;
  bool getBool(std::string_view parameter) const;
  int getInteger(std::string_view parameter) const;

  // Uses this controller instead of the named one.
  void setController(std::shared_ptr<const AnimatorController> c);
  const AnimatorController* controllerData() const { return controller_.get(); }

  // Empty while no controller or state is bound.
  std::string currentStateName() const { return state_ ? state_->name : std::string(); }
  float stateTime() const { return stateTime_; }
  float normalizedTime() const;

  // Advances by dt seconds of game time, follows transitions, applies the pose.
  void tick(float dt);

  void onEnable() override;
  void onDisable() override;

  // Writes the poses this animator owes to parts nothing has read since.
  void settlePose() override;

 private:
  struct ParamValue {
    ParameterType type = ParameterType::Float;
    float f = 0.0f;
    int i = 0;
    bool b = false;
  };
  struct Binding {
    Handle<GameObject> target;
    bool missing = false;
    // The value last written and the target transform's version right after:
    // while both hold, writing the curve again would change nothing.
    bool applied = false;
    Vec3 appliedValue{0.0f};
    std::uint64_t appliedVersion = 0;
    // The curve's value at owedAt is owed to the target, not yet written
    // (see PendingPose); it is sampled only if something asks.
    bool owed = false;
    float owedAt = 0.0f;
    const AnimCurve* curve = nullptr;
  };

  // A transition with its names looked up once per controller: a state's
  // transitions are tried every frame.
  struct Link {
    const AnimatorStateDef* from = nullptr;  // nullptr: from any state
    bool fromMissing = false;                // names a state there is none of: never taken
    const AnimatorStateDef* to = nullptr;
    std::vector<int> parameters;  // per condition, its index in params_, or -1
  };

  void playOp(std::string stateName) { play(stateName); }
  void setTriggerOp(std::string parameter) { setTrigger(parameter); }

  bool bind();  // resolves the controller; false when there is none
  void resetToDefaults();
  void enterState(const AnimatorStateDef& s, float normalizedTime);
  void resolveBindings();
  void applyPose();
  static void writeCurve(AnimProperty property, Transform& t, const Vec3& v);
  std::uint64_t versionOf(const Transform& t) const;
  void fireEvents(float from, float to);
  void link();
  bool conditionsHold(const AnimatorTransition& t, const Link& l) const;
  void followTransitions();
  ParamValue* param(std::string_view name, ParameterType wanted, const char* verb);
  const ParamValue* param(std::string_view name, ParameterType wanted, const char* verb) const;
  void warnOnce(const std::string& key, const std::string& text) const;
  std::string who() const;

  std::shared_ptr<const AnimatorController> controller_;
  std::string boundName_;  // the `controller` value controller_ was found by
  std::vector<ParamValue> params_;
  std::vector<Link> links_;  // one per transition of controller_
  const AnimatorStateDef* state_ = nullptr;
  float stateTime_ = 0.0f;
  float eventsFrom_ = -1.0f;  // events at or before this play-head time have fired
  unsigned stateSerial_ = 0;  // changes on every state entry
  std::vector<Binding> bindings_;  // one per curve of state_
  // applyPose's scratch, kept to spare an allocation a frame: each curve's
  // sampled value, and whether it is what the target already shows.
  std::vector<Vec3> sampled_;
  std::vector<bool> held_;
  bool fromCode_ = false;  // set by setController: the name is not looked up
  mutable std::set<std::string> warned_;
};

}  // namespace lh
