#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/fx/OperationCall.h"

namespace lh {

std::string Animator::who() const { return "Animator on '" + gameObject().path() + "'"; }

void Animator::warnOnce(const std::string& key, const std::string& text) const {
  if (warned_.insert(key).second) Log::warning(text);
}

Animator::~Animator() {
  // Normally settled when disabled. The animator's own object has lost its
  // transform by now; a part moved out from under it gets what it was owed.
  for (Binding& b : bindings_)
    if (b.target.get() == &gameObject()) b.owed = false;
  settlePose();
}

void Animator::settlePose() {
  // Every target is let off first, so a write below does not come back here.
  bool any = false;
  for (Binding& b : bindings_) {
    if (!b.owed) continue;
    if (GameObject* go = b.target.get()) go->transform().dropPendingPose(*this);
    any = true;
  }
  if (!any) return;
  for (Binding& b : bindings_) {
    if (!b.owed) continue;
    b.appliedValue = b.curve->sample(b.owedAt);
    if (GameObject* go = b.target.get()) writeCurve(b.curve->property, go->transform(), b.appliedValue);
  }
  // Versions after all writes, as curves on one object move its version for each other.
  for (Binding& b : bindings_) {
    if (!b.owed) continue;
    b.owed = false;
    const GameObject* go = b.target.get();
    b.applied = go != nullptr;
    b.appliedVersion = go ? go->transform().version() : 0;
  }
}

void Animator::writeCurve(AnimProperty property, Transform& t, const Vec3& v) {
  switch (property) {
    case AnimProperty::LocalPosition: t.setLocalPosition(v); break;
    case AnimProperty::LocalEulerAngles: t.setLocalEulerAngles(v); break;
    case AnimProperty::LocalScale: t.setLocalScale(v); break;
    case AnimProperty::Active: break;
  }
}

void Animator::onEnable() {
  if (AnimationSystem* sys = engine().module<AnimationSystem>()) {
    sys->add(*this);
  } else {
    warnOnce("nosystem", who() + ": no animation system is installed; it will not animate");
  }
  // Re-enabling starts over from the default state, as a fresh controller would.
  if (controller_) resetToDefaults();
}

void Animator::onDisable() {
  settlePose();
  if (AnimationSystem* sys = engine().module<AnimationSystem>()) sys->remove(*this);
}

void Animator::setController(std::shared_ptr<const AnimatorController> c) {
  settlePose();  // its curves belong to the controller about to go
  controller_ = std::move(c);
  boundName_ = controller;
  fromCode_ = controller_ != nullptr;
  resetToDefaults();
}

bool Animator::bind() {
  if (fromCode_) return controller_ != nullptr;
  if (controller_ && boundName_ == controller) return true;
  boundName_ = controller;
  settlePose();  // its curves belong to the controller about to go
  bindings_.clear();
  controller_.reset();
  if (controller.empty()) {
    warnOnce("nocontroller", who() + " has no animation controller");
    return false;
  }
  if (AnimationSystem* sys = engine().module<AnimationSystem>()) controller_ = sys->find(controller);
  if (!controller_) {
    Log::error(who() + ": no animation controller named '" + controller + "'");
    return false;
  }
  resetToDefaults();
  return true;
}

void Animator::link() {
  links_.clear();
  if (!controller_) return;
  const AnimatorController& c = *controller_;
  links_.reserve(c.transitions.size());
  for (const AnimatorTransition& t : c.transitions) {
    Link l;
    if (!t.from.empty()) {
      l.from = c.findState(t.from);
      l.fromMissing = l.from == nullptr;
    }
    l.to = c.findState(t.to);
    for (const TransitionCondition& cond : t.conditions) {
      const AnimatorParameterDef* def = c.findParameter(cond.parameter);
      l.parameters.push_back(def ? static_cast<int>(def - c.parameters.data()) : -1);
    }
    links_.push_back(std::move(l));
  }
}

void Animator::resetToDefaults() {
  settlePose();
  link();
  params_.clear();
  state_ = nullptr;
  stateTime_ = 0.0f;
  bindings_.clear();
  if (!controller_) return;
  for (const auto& p : controller_->parameters) {
    ParamValue v;
    v.type = p.type;
    v.f = p.defaultFloat;
    v.i = p.defaultInt;
    v.b = p.defaultBool;
    params_.push_back(v);
  }
  if (const AnimatorStateDef* s = controller_->initialState()) enterState(*s, 0.0f);
}

void Animator::enterState(const AnimatorStateDef& s, float normalizedTime) {
  settlePose();  // what the last state owes, before its bindings go
  state_ = &s;
  stateTime_ = normalizedTime * s.track.length;
  eventsFrom_ = normalizedTime > 0.0f ? stateTime_ : -1.0f;
  ++stateSerial_;
  resolveBindings();
}

void Animator::resolveBindings() {
  bindings_.assign(state_->track.curves.size(), Binding{});
  for (std::size_t i = 0; i < state_->track.curves.size(); ++i) {
    const std::string& path = state_->track.curves[i].path;
    bindings_[i].curve = &state_->track.curves[i];
    GameObject* target = path.empty() ? &gameObject() : gameObject().find(path);
    if (target) {
      bindings_[i].target = Handle<GameObject>(target);
    } else {
      bindings_[i].missing = true;
      if (warned_.insert("missing:" + path).second)
        Log::error(who() + ": state '" + state_->name + "' animates '" + path +
                   "', which does not exist; that curve is skipped");
    }
  }
}

float Animator::normalizedTime() const {
  if (!state_) return 0.0f;
  if (!state_->timeParameter.empty()) return getFloat(state_->timeParameter);
  return state_->track.length > 0.0f ? stateTime_ / state_->track.length : 1.0f;
}

void Animator::play(std::string_view stateName) {
  if (!bind()) return;
  if (state_ && state_->name == stateName) return;
  play(stateName, 0.0f);
}

void Animator::play(std::string_view stateName, float normalizedTime) {
  if (!gameObject().activeInHierarchy()) {
    warnOnce("inactive", who() + " is not active; playing a state there does nothing");
    return;
  }
  if (!bind()) return;
  const AnimatorStateDef* s = controller_->findState(stateName);
  if (!s) {
    warnOnce("state:" + std::string(stateName),
             who() + ": controller '" + controller_->name + "' has no state '" + std::string(stateName) + "'");
    return;
  }
  enterState(*s, normalizedTime);
}

Animator::ParamValue* Animator::param(std::string_view name, ParameterType wanted, const char* verb) {
  return const_cast<ParamValue*>(std::as_const(*this).param(name, wanted, verb));
}

const Animator::ParamValue* Animator::param(std::string_view name, ParameterType wanted, const char* verb) const {
  if (!controller_) return nullptr;
  for (std::size_t i = 0; i < controller_->parameters.size() && i < params_.size(); ++i) {
    if (controller_->parameters[i].name != name) continue;
    const bool same = params_[i].type == wanted ||
                      (wanted == ParameterType::Bool && params_[i].type == ParameterType::Trigger);
    if (!same) {
      warnOnce(std::string("type:") + std::string(name),
               who() + ": parameter '" + std::string(name) + "' is not a " + verb + " parameter");
      return nullptr;
    }
    return &params_[i];
  }
  warnOnce("param:" + std::string(name), who() + ": parameter '" + std::string(name) + "' does not exist");
  return nullptr;
}

void Animator::setFloat(std::string_view parameter, float value) {
  if (!bind()) return;
  if (ParamValue* p = param(parameter, ParameterType::Float, "float")) p->f = value;
}
void Animator::setBool(std::string_view parameter, bool value) {
  if (!bind()) return;
  if (ParamValue* p = param(parameter, ParameterType::Bool, "bool")) p->b = value;
}
void Animator::setInteger(std::string_view parameter, int value) {
  if (!bind()) return;
  if (ParamValue* p = param(parameter, ParameterType::Int, "int")) p->i = value;
}
void Animator::setTrigger(std::string_view parameter) {
  if (!bind()) return;
  if (ParamValue* p = param(parameter, ParameterType::Trigger, "trigger")) p->b = true;
}
void Animator::resetTrigger(std::string_view parameter) {
  if (!bind()) return;
  if (ParamValue* p = param(parameter, ParameterType::Trigger, "trigger")) p->b = false;
}
float Animator::getFloat(std::string_view parameter) const {
  const ParamValue* p = param(parameter, ParameterType::Float, "float");
  return p ? p->f : 0.0f;
}
bool Animator::getBool(std::string_view parameter) const {
  const ParamValue* p = param(parameter, ParameterType::Bool, "bool");
  return p ? p->b : false;
}
int Animator::getInteger(std::string_view parameter) const {
  const ParamValue* p = param(parameter, ParameterType::Int, "int");
  return p ? p->i : 0;
}

bool Animator::conditionsHold(const AnimatorTransition& t, const Link& l) const {
  if (t.hasExitTime && normalizedTime() < t.exitTime) return false;
  for (std::size_t k = 0; k < t.conditions.size(); ++k) {
    const TransitionCondition& c = t.conditions[k];
    const int index = l.parameters[k];
    if (index < 0 || static_cast<std::size_t>(index) >= params_.size()) return false;
    const ParamValue& v = params_[static_cast<std::size_t>(index)];
    const float x = v.type == ParameterType::Int ? static_cast<float>(v.i) : v.f;
    bool ok = false;
    switch (c.mode) {
      case ConditionMode::If: ok = v.b; break;
      case ConditionMode::IfNot: ok = !v.b; break;
      case ConditionMode::Greater: ok = x > c.threshold; break;
      case ConditionMode::Less: ok = x < c.threshold; break;
      case ConditionMode::Equals: ok = x == c.threshold; break;
      case ConditionMode::NotEqual: ok = x != c.threshold; break;
    }
    if (!ok) return false;
  }
  return true;
}

void Animator::followTransitions() {
  const std::vector<AnimatorTransition>& transitions = controller_->transitions;
  const std::size_t n = std::min(transitions.size(), links_.size());
  // A few hops at most, so two states that point at each other cannot hang a frame.
  for (int hop = 0; hop < 4 && state_; ++hop) {
    std::size_t taken = n;
    for (std::size_t i = 0; i < n; ++i) {
      const Link& l = links_[i];
      if (l.fromMissing || (l.from && l.from != state_)) continue;
      if (!l.from && l.to == state_) continue;
      if (conditionsHold(transitions[i], l)) {
        taken = i;
        break;
      }
    }
    if (taken == n || !links_[taken].to) return;
    const Link& l = links_[taken];
    for (int index : l.parameters)
      if (index >= 0 && controller_->parameters[static_cast<std::size_t>(index)].type == ParameterType::Trigger)
        params_[static_cast<std::size_t>(index)].b = false;
    enterState(*l.to, 0.0f);
  }
}

namespace {

// Equal to the bit, so a -0 key after a +0 one is still written.
bool sameBits(const Vec3& a, const Vec3& b) { return std::memcmp(&a, &b, sizeof(Vec3)) == 0; }

}  // namespace

void Animator::applyPose() {
  const AnimatorStateDef& s = *state_;
  const float length = s.track.length;
  float t = 0.0f;
  if (!s.timeParameter.empty()) {
    t = std::clamp(getFloat(s.timeParameter), 0.0f, 1.0f) * length;
  } else if (s.loop && length > 0.0f) {
    t = wrapTime(stateTime_, length);
  } else {
    t = std::min(stateTime_, length);
  }
  const std::size_t n = std::min(s.track.curves.size(), bindings_.size());
  // A held pose (a clip played out, a slider left alone, a key held through
  // a loop) is most frames the same as the last one: a curve whose value is
  // the one last written, on a target nothing else has set since, is left as
  // it is. Decided for all curves before any is written, as curves on one
  // object move its version for each other.
  sampled_.resize(n);
  held_.assign(n, false);
  // A part physics has started to watch gets what it is owed now, and from
  // here on every frame.
  for (std::size_t i = 0; i < n; ++i) {
    const GameObject* go = bindings_[i].target.get();
    if (bindings_[i].owed && go && go->transform().watched()) {
      settlePose();
      break;
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    Binding& b = bindings_[i];
    const GameObject* go = b.target.get();
    if (!go) continue;
    if (b.owed && go->transform().owedBy(*this)) {
      b.owedAt = t;  // still unread: owe this frame's pose instead
      held_[i] = true;
      continue;
    }
    b.owed = false;
    sampled_[i] = s.track.curves[i].sample(t);
    held_[i] = b.applied && sameBits(b.appliedValue, sampled_[i]) && b.appliedVersion == versionOf(go->transform());
  }
  for (std::size_t i = 0; i < n; ++i) {
    Binding& b = bindings_[i];
    GameObject* go = b.target.get();
    if (!go || held_[i]) continue;
    const AnimCurve& c = s.track.curves[i];
    const Vec3 v = sampled_[i];
    if (c.property == AnimProperty::Active) {
      const bool on = v.x >= 0.5f;
      if (go->activeSelf() != on) go->setActive(on);
    } else if (!go->transform().watched()) {
      // Physics sees only what is written; anything else reads through the
      // transform, which asks for the pose first.
      b.owed = true;
      b.owedAt = t;
      go->transform().deferPose(*this);
    } else {
      writeCurve(c.property, go->transform(), v);
    }
    // A curve's event or an object it switched on may have moved this animator on.
    if (state_ != &s) return;
  }
  for (std::size_t i = 0; i < n; ++i) {
    Binding& b = bindings_[i];
    const GameObject* go = b.target.get();
    if (b.owed) continue;
    // An active curve is always looked at again: switching the object shows
    // in activeSelf, not in its transform's version.
    b.applied = go && s.track.curves[i].property != AnimProperty::Active;
    b.appliedValue = sampled_[i];
    b.appliedVersion = go ? versionOf(go->transform()) : 0;
  }
}

std::uint64_t Animator::versionOf(const Transform& t) const {
  // Another source owing the transform writes first, as it would have
  // written earlier in the frame; what this animator owes is not looked at.
  return t.owedBy(*this) ? t.writtenVersion() : t.version();
}

void Animator::fireEvents(float from, float to) {
  const AnimatorStateDef& s = *state_;
  const unsigned serial = stateSerial_;
  const float len = s.track.length;
  // A looping state's events come round once per lap.
  long firstLap = 0;
  long lastLap = 0;
  if (s.loop && len > 0.0f) {
    firstLap = std::max(0L, static_cast<long>(std::floor(from / len)));
    lastLap = static_cast<long>(std::floor(to / len));
  }
  for (long lap = firstLap; lap <= lastLap; ++lap) {
    for (const AnimEvent& e : s.events) {
      const float at = static_cast<float>(lap) * len + e.time;
      if (at <= from || at > to) continue;
      callOperation(gameObject(), e.operation, e.argument, who() + ": event '" + e.operation + "' of state '" + s.name + "'");
      if (serial != stateSerial_ || !isActiveAndEnabled()) return;  // the call moved or stopped this animator
    }
  }
}

void Animator::tick(float dt) {
  if (!bind() || !state_) return;
  if (state_->timeParameter.empty()) {
    stateTime_ += dt * state_->speed;
    if (!state_->loop) stateTime_ = std::min(stateTime_, state_->track.length);
    const float from = eventsFrom_;
    eventsFrom_ = stateTime_;
    if (!state_->events.empty()) fireEvents(from, stateTime_);
    if (!state_ || !isActiveAndEnabled()) return;
  }
  followTransitions();
  if (state_) applyPose();
}

}  // namespace lh
