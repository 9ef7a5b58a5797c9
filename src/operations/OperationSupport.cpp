/*
 * Gives the operation controllers small steps that resolve a handle, act on it if it is set, and
 * otherwise log the owner and the field name. Steps that need the gameplay controller go through
 * gameController, which does the same check for the single instance. finishSwipes chains several
 * of these steps into the common ending.
 */
#include "operations/OperationSupport.h"

#include "game/PassengerMsgsController.h"
#include "game/Shown.h"
#include "gameplay/GameControllerScript.h"
#include "platform/Log.h"
#include "platform/anim/Animator.h"
#include "platform/camera/FeedbackPlayer.h"
#include "platform/ui/Slider.h"

namespace lh::ops {

std::string who(const Component& c) { return c.gameObject().path() + " (" + c.typeName() + ")"; }

void missing(const Component& c, const char* field) { Log::error(who(c) + ": " + field + " is not set"); }

// The strings are taken by value because the coroutine outlives the call that starts it. The owner
// comes as ready-made text, so the error can be written after the wait without touching the
// component. The channel is looked up only after the delay, so the one current at that moment gets
// the message.
Routine showMsgAfter(std::string owner, std::string msg, float delay) {
  co_await seconds(delay);
  if (PassengerMsgsController* channel = PassengerMsgsController::instance.get()) {
    channel->showDriverMsg(msg);
  } else {
    Log::error(owner + ": there is no driver-message channel for \"" + msg + "\"");
  }
}

// Switches the slider's whole game object rather than the component alone.
void setSliderShown(const Component& c, const Handle<Slider>& slider, bool on, const char* field) {
  if (Slider* s = slider.get()) s->gameObject().setActive(on);
  else missing(c, field);
}

void setFloat(const Component& c, const Handle<Animator>& anim, const char* field, const char* parameter, float value) {
  if (Animator* a = anim.get()) a->setFloat(parameter, value);
  else missing(c, field);
}

void play(const Component& c, const Handle<Animator>& anim, const char* field, const char* state) {
  if (Animator* a = anim.get()) a->play(state);
  else missing(c, field);
}

// The pointers are returned even when one is null, so callers must test the result as a bool
// before using either. With both missing, only the horizontal one is logged.
Sliders sliders(const Component& c, const Handle<Slider>& horizontal, const Handle<Slider>& vertical) {
  Sliders s{horizontal.get(), vertical.get()};
  if (!s.horizontal) missing(c, "horizontalSlider");
  else if (!s.vertical) missing(c, "verticalSlider");
  return s;
}

void showSliders(const Component& c, const Handle<Slider>& horizontal, bool horizontalOn,
                 const Handle<Slider>& vertical, bool verticalOn) {
  setSliderShown(c, horizontal, horizontalOn, "horizontalSlider");
  setSliderShown(c, vertical, verticalOn, "verticalSlider");
}

// The slider's value is passed on unscaled, so its range must match what the parameter expects. If
// the slider is missing, the animator is not looked at and only the slider is logged.
void sliderToFloat(const Component& c, const Handle<Slider>& slider, const char* sliderField,
                   const Handle<Animator>& anim, const char* animField, const char* parameter) {
  if (const Slider* s = slider.get()) setFloat(c, anim, animField, parameter, s->value());
  else missing(c, sliderField);
}

// The old camera goes off before the new one comes on.
void switchCamera(const Component& c, const Handle<GameObject>& from, const char* fromField,
                  const Handle<GameObject>& to, const char* toField) {
  setShown(c, from, false, fromField);
  setShown(c, to, true, toField);
}

namespace {
// Returns null after logging, so a caller only has to skip its own step; `what` completes the
// sentence in the log.
GameControllerScript* gameController(const Component& c, const char* what) {
  GameControllerScript* gc = GameControllerScript::instance.get();
  if (!gc) Log::error(who(c) + ": there is no gameplay controller for " + what);
  return gc;
}
}  // namespace

void blendHardOut(const Component& c) {
  if (GameControllerScript* gc = gameController(c, "the hard-out camera blend")) gc->Blend_HardOut();
}

// Two things can be absent here, the controller and its impulse, and each has its own message.
void screenShake(const Component& c) {
  GameControllerScript* gc = gameController(c, "the screen shake");
  if (!gc) return;
  if (FeedbackPlayer* shake = gc->impulse.get()) shake->play();
  else Log::error(who(c) + ": the gameplay controller's impulse is not set");
}

void startLevelClear(Behaviour& host) {
  if (GameControllerScript* gc = gameController(host, "the level clear")) host.startRoutine(gc->Congratulations_LevelClear());
}

// The sliders are hidden first, then the optional shake and the level clear start. The closing
// message uses the ordinary delayed routine with a wait of 0 seconds.
void finishSwipes(Behaviour& host, const Handle<Slider>& horizontal, const Handle<Slider>& vertical,
                  std::string msg, bool shake) {
  showSliders(host, horizontal, false, vertical, false);
  if (shake) screenShake(host);
  startLevelClear(host);
  host.startRoutine(showMsgAfter(who(host), std::move(msg), 0.0f));
}

}  // namespace lh::ops
