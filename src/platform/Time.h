#pragma once
// Frame time, unscaled time, the fixed step and game speed.
#include <cstdint>

namespace lh {

class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;
  static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

  // Inside a fixed step this is the fixed step, as physics code expects.
  float deltaTime() const { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float fixedDeltaTime() const { return kFixedDeltaTime; }
  double time() const { return inFixedStep_ ? fixedTime_ : time_; }
  double unscaledTime() const { return unscaledTime_; }
  double fixedTime() const { return fixedTime_; }
  std::int64_t frameCount() const { return frameCount_; }

  float timeScale() const { return timeScale_; }
  // Game speed; negative values count as 0.
  void setTimeScale(float s) { timeScale_ = s < 0.0f ? 0.0f : s; }

 private:
  friend class Engine;
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  float timeScale_ = 1.0f;
  double time_ = 0.0;
  double unscaledTime_ = 0.0;
  double fixedTime_ = 0.0;
  double fixedAccumulator_ = 0.0;
  std::int64_t frameCount_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace lh
