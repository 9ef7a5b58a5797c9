/*
 * Moves a play head along a list of timed signals and calls a named operation on the target of
 * those it passes. Enabling adds the timeline to the effects system and may start it; disabling
 * stops it and takes it out. advance lets fireSignalsUpTo fire what is due, then applies the wrap
 * mode at the end. Signals can call back into the timeline, so serial_ changes with each play,
 * stop or setTime and tells a running step to give up.
 */
#include "platform/fx/Timeline.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/fx/FxSystem.h"
#include "platform/fx/OperationCall.h"

namespace lh {

namespace {
std::string who(const Timeline& t) { return "Timeline on '" + t.gameObject().path() + "'"; }
}  // namespace

void Timeline::addSignal(float time, GameObject& target, std::string operation, std::string argument) {
  signalTimes.push_back(time);
  signalTargets.emplace_back(target);
  signalOperations.push_back(std::move(operation));
  signalArguments.push_back(std::move(argument));
}

float Timeline::length() const {
  if (duration > 0.0f) return duration;
  float last = 0.0f;
  for (float t : signalTimes) last = std::max(last, t);
  return last;
}

void Timeline::onEnable() {
  if (FxSystem* fx = engine().module<FxSystem>()) fx->add(*this);
  else Log::warning(who(*this) + ": no effects system is installed; it will not play");
  if (playOnAwake) play();
}

void Timeline::onDisable() {
  stop();
  if (FxSystem* fx = engine().module<FxSystem>()) fx->remove(*this);
}

void Timeline::play() {
  playing_ = true;
  paused_ = false;
  stopped_ = false;
  time_ = 0.0f;
  // Below zero, so that a signal at 0 s still counts as not yet fired.
  firedUpTo_ = -1.0f;
  ++serial_;
}

void Timeline::stop() {
  const bool was = playing_;
  playing_ = false;
  paused_ = false;
  time_ = 0.0f;
  ++serial_;
  // Callbacks run last and see the head at 0; after a natural end they see it at the length.
  if (was) finish();
}

void Timeline::pause() {
  if (playing_) paused_ = true;
}

void Timeline::resume() { paused_ = false; }

void Timeline::setTime(float t) {
  time_ = std::clamp(t, 0.0f, length());
  // A signal exactly at the new time counts as passed too.
  firedUpTo_ = time_;
  ++serial_;
}

void Timeline::finish() {
  playing_ = false;
  stopped_ = true;
  for (std::size_t i = 0; i < stoppedCallbacks_.size(); ++i)
    guarded(this, "timeline stopped", [&] { stoppedCallbacks_[i](*this); });
}

void Timeline::advance(float dt) {
  if (!playing_ || paused_) return;
  const unsigned serial = serial_;
  time_ += dt;
  const float len = length();
  if (time_ < len) {
    fireSignalsUpTo(time_);
    return;
  }
  fireSignalsUpTo(len);
  if (serial != serial_ || !playing_) return;  // a signal stopped, restarted or moved it
  switch (wrapMode) {
    case TimelineWrap::None:
      time_ = len;
      finish();
      break;
    // Later steps come here again; with firedUpTo_ at the length, no signal repeats.
    case TimelineWrap::Hold: time_ = len; break;
    case TimelineWrap::Loop:
      if (len <= 0.0f) {
        time_ = 0.0f;
        break;
      }
      // Carries the overshoot into the next pass: 5.3 s on a length of 5 becomes 0.3, and signals
      // from 0 to 0.3 fire in this same step.
      time_ = std::fmod(time_, len);
      firedUpTo_ = -1.0f;
      fireSignalsUpTo(time_);
      break;
  }
}

void Timeline::fireSignalsUpTo(float t) {
  std::vector<std::size_t> order(signalTimes.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return signalTimes[a] < signalTimes[b]; });
  // The old mark is kept because firedUpTo_ moves inside the loop: two signals at 2 s must both
  // compare with it, or the second would be skipped.
  const float from = firedUpTo_;
  const unsigned serial = serial_;
  for (std::size_t i : order) {
    const float at = std::max(0.0f, signalTimes[i]);
    if (at <= from || at > t) continue;
    firedUpTo_ = at;
    fire(i);
    // A signal may switch this timeline's object off, or stop or move it.
    if (serial != serial_ || !playing_ || !isActiveAndEnabled()) return;
  }
  firedUpTo_ = t;
}

void Timeline::fire(std::size_t i) {
  const std::string head = who(*this) + ": signal " + std::to_string(i) + " at " + formatFloat(signalTimes[i]) + " s";
  if (i >= signalTargets.size() || i >= signalOperations.size()) {
    Log::error(head + " has no target or no operation");
    return;
  }
  GameObject* target = signalTargets[i].get();
  if (!target) {
    Log::error(head + " has no target (it was never set or no longer exists)");
    return;
  }
  const std::string arg = i < signalArguments.size() ? signalArguments[i] : std::string();
  callOperation(*target, signalOperations[i], arg, head);
}

}  // namespace lh
