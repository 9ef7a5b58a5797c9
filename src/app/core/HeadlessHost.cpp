/*
 * Owns one Engine and plays it in whole frames of a set length; the multi-frame calls go through
 * step(), which checks for a quit and gathers timings.
 */
#include "app/core/HeadlessHost.h"

#include "app/core/GameTypes.h"

namespace lh {

HeadlessHost::HeadlessHost(EngineConfig config, float frameTime)
    : engine_(std::make_unique<Engine>(std::move(config))), frameTime_(frameTime) {
  registerGameTypes(engine_->types());
}

void HeadlessHost::step() {
  if (quitRequested()) return;
  engine_->frame(frameTime_);
  if (stats_) stats_->add(engine_->lastFrameTimes());
}

void HeadlessHost::collectFrameStats() {
  if (!stats_) stats_ = std::make_unique<FrameStats>();
  engine_->setFrameTiming(true);
}

void HeadlessHost::step(int frames) {
  for (int i = 0; i < frames; ++i) step();
}

void HeadlessHost::advance(double seconds) {
  // Carry the remainder so that many small advances add up exactly.
  pendingTime_ += seconds;
  // With a frame time of 0.25, advance(0.6) plays two frames and keeps 0.1; advance(0.15) then
  // plays a third. The 1e-9 absorbs rounding.
  while (pendingTime_ + 1e-9 >= frameTime_ && !quitRequested()) {
    pendingTime_ -= frameTime_;
    step();
  }
}

}  // namespace lh
