/*
 * Walks a controller's table of swipe steps. begin sets the first step, and each call to swipe
 * scrubs the current step's animators and moves on once its slider holds the end value. _step
 * counts from 1 and finished_ blocks everything after the last step.
 */
#include "operations/SwipeOperation.h"

#include "game/Shown.h"
#include "operations/OperationSupport.h"

namespace lh {

Routine SwipeOperation::ShowMsg(std::string msg, float delay) {
  return ops::showMsgAfter(ops::who(*this), std::move(msg), delay);
}

void SwipeOperation::begin(const Table& table) {
  _step = 1;
  startRoutine(ShowMsg(table.opening, kMsgDelay));
}

void SwipeOperation::showCamera(const Setting<Handle<GameObject>>& camera, bool on) {
  if (camera) setShown(*this, this->*camera.member, on, camera.name);
}

void SwipeOperation::scrubOne(Axis axis, const Scrub& scrub) {
  ops::sliderToFloat(*this, sliderOf(axis), sliderName(axis), this->*scrub.anim.member, scrub.anim.name, scrub.parameter);
}

void SwipeOperation::scrubAll(const Step& step) {
  for (const Scrub& scrub : step.scrubs) scrubOne(step.slider, scrub);
}

void SwipeOperation::run(const Extra& extra) {
  if (extra.fn) (this->*extra.fn)();
}

// When a step ends: slider visibility, play, prime, advance, rewind, the
// hard-out blend after step 1, the scene's extra, cameras, message.
void SwipeOperation::swipe(const Table& table) {
  const ops::Sliders s = ops::sliders(*this, horizontalSlider, verticalSlider);
  if (!s || finished_) return;
  // Before begin runs _step is 0, so early slider changes are ignored here.
  if (_step < 1 || _step > static_cast<int>(table.steps.size())) return;
  const auto index = static_cast<std::size_t>(_step - 1);
  const Step& step = table.steps[index];

  scrubAll(step);
  run(step.whileScrubbing);
  Slider* slider = step.slider == Axis::Horizontal ? s.horizontal : s.vertical;
  if (slider->value() != step.end) return;

  // The last step returns here, so its plays, primesNext, rewinds, atEnd, cameras and message are
  // never used; the table's closing text takes over.
  if (index + 1 == table.steps.size()) {
    // Set before the ending runs, so a slider change during it cannot start a second one.
    finished_ = true;
    ops::finishSwipes(*this, horizontalSlider, verticalSlider, table.closing, table.shakesAtEnd);
    return;
  }
  const Step& next = table.steps[index + 1];
  const bool nextVertical = next.slider == Axis::Vertical;
  ops::showSliders(*this, horizontalSlider, !nextVertical, verticalSlider, nextVertical);
  if (step.plays && !step.scrubs.empty()) {
    const Setting<Handle<Animator>>& anim = step.scrubs.front().anim;
    ops::play(*this, this->*anim.member, anim.name, step.plays);
  }
  if (step.primesNext) scrubAll(next);
  // Must come before the rewind: a change raised by setValue then meets the next step instead of
  // scrubbing the finished one back to 0.
  ++_step;
  if (step.rewinds) slider->setValue(0.0f);
  if (index == 0) ops::blendHardOut(*this);
  run(step.atEnd);
  showCamera(step.cameraOff, false);
  showCamera(step.cameraOn, true);
  startRoutine(ShowMsg(step.message, step.messageDelay));
}

}  // namespace lh
