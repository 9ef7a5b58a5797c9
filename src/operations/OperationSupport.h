#pragma once
// What the operation controllers share: the delayed driver message and the
// small show/hide and parameter steps, each of which logs a missing setting
// by the controller's object and field and lets the rest of the step go on,
// so one unset camera never strands the player half-way through an operation.
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace lh {

class Animator;
class Slider;

namespace ops {

// "<object path> (<Type>)", the prefix of every line an operation logs.
std::string who(const Component& c);
void missing(const Component& c, const char* field);

// The body of every controller's ShowMsg: waits `delay` seconds of game time,
// then posts the text on the driver-message channel.
Routine showMsgAfter(std::string owner, std::string msg, float delay);

void setSliderShown(const Component& c, const Handle<Slider>& slider, bool on, const char* field);
void setFloat(const Component& c, const Handle<Animator>& anim, const char* field, const char* parameter, float value);
void play(const Component& c, const Handle<Animator>& anim, const char* field, const char* state);

// The two sliders a swipe operation reads, once both are known to be set.
struct Sliders {
  Slider* horizontal = nullptr;
  Slider* vertical = nullptr;
  explicit operator bool() const { return horizontal && vertical; }
};
// An operation cannot step without both sliders, so only the first missing
// one is logged; the result is empty then.
Sliders sliders(const Component& c, const Handle<Slider>& horizontal, const Handle<Slider>& vertical);
void showSliders(const Component& c, const Handle<Slider>& horizontal, bool horizontalOn,
                 const Handle<Slider>& vertical, bool verticalOn);
// Drives an animator parameter straight from a slider, which is how every
// swipe scrubs its animation.
void sliderToFloat(const Component& c, const Handle<Slider>& slider, const char* sliderField,
                   const Handle<Animator>& anim, const char* animField, const char* parameter);
void switchCamera(const Component& c, const Handle<GameObject>& from, const char* fromField,
                  const Handle<GameObject>& to, const char* toField);

// The gameplay controller's part in every operation.
void blendHardOut(const Component& c);
void screenShake(const Component& c);
// Runs the gameplay controller's celebration on the caller's object, so it
// lives as long as the operation panel does.
void startLevelClear(Behaviour& host);

// Every swipe operation ends alike, so the player always gets the celebration
// and the closing message at once, with no slider left to swipe.
void finishSwipes(Behaviour& host, const Handle<Slider>& horizontal, const Handle<Slider>& vertical,
                  std::string msg, bool shake = false);

}  // namespace ops
}  // namespace lh
