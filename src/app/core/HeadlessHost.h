#pragma once
// Runs the engine without a window at a fixed frame time. Tests step it by
// hand; the scenario runner plays whole levels with it.
#include <memory>

#include "platform/Engine.h"
#include "platform/FrameStats.h"

namespace lh {

class HeadlessHost {
 public:
  explicit HeadlessHost(EngineConfig config = {}, float frameTime = 1.0f / 60.0f);

  Engine& engine() { return *engine_; }
  float frameTime() const { return frameTime_; }
  void setFrameTime(float seconds) { frameTime_ = seconds; }

  // Once the game has asked to quit (the menu's quit button) no further
  // frame plays, as the process would have ended.
  bool quitRequested() const { return engine_->device().quitRequested(); }

  // One frame (none after a quit).
  void step();
  void step(int frames);
  // Frames until at least this much real (unscaled) time has passed.
  void advance(double seconds);

  // Collects every frame's timings from now on.
  void collectFrameStats();
  const FrameStats* frameStats() const { return stats_.get(); }

 private:
  std::unique_ptr<Engine> engine_;
  float frameTime_;
  double pendingTime_ = 0.0;
  std::unique_ptr<FrameStats> stats_;
};

}  // namespace lh
