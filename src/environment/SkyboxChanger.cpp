/*
 * Runs a scene's rain and ambient light. startRain and stopRain each drive the animators, the sun
 * fade, the thunder timer, a driver message and a delayed headlight press, after deviceCanRain has
 * allowed it. Road wetness is not updated per frame: noteWeatherChange stores a value and a time
 * at each switch, and roadWetness works out the rest on request. The day, evening and night
 * setters are separate from the rain and change only the ambient colour.
 */
#include "environment/SkyboxChanger.h"

#include <algorithm>

#include "game/PassengerMsgsController.h"
#include "gameplay/GameControllerScript.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/fx/EnvironmentSettings.h"
#include "platform/tween/Tween.h"

namespace lh {

std::string SkyboxChanger::who() const { return "SkyboxChanger on '" + gameObject().path() + "'"; }

void SkyboxChanger::awake() { instance = Handle<SkyboxChanger>(*this); }

void SkyboxChanger::update() {
  const Device& device = engine().device();
  if (device.keyDown("r")) startRain();
  if (device.keyDown("t")) stopRain();
}

// Gates both starting and stopping. The memory figure comes from the gameplay controller, so
// without one the answer is no. The comparison is strict: exactly 2048 is refused.
bool SkyboxChanger::deviceCanRain() const {
  const GameControllerScript* controller = GameControllerScript::instance.get();
  if (!controller) {
    Log::error(who() + ": no gameplay controller, so no rain");
    return false;
  }
  return controller->_deviceMemory > kLowMemoryMB;
}

void SkyboxChanger::startRain() {
  if (!deviceCanRain()) return;
  // Drops the thunder timer of an earlier start, so calling this during rain does not leave two
  // storms repeating side by side.
  cancelInvoke("playThunderStorm");
  playRain("StartTheRain");
  tweenSun(kRainSunIntensity, kRainSunSeconds);
  Random& random = engine().random();
  const float firstThunder = random.range(1.0f, 4.0f);
  // Drawn once per start: the gap between thunderclaps varies from one rain to the next but stays
  // fixed within it.
  const float thunderEvery = random.range(5.0f, 10.0f);
  invokeRepeating("playThunderStorm", firstThunder, thunderEvery);
  driverMsg("Be careful! Rain is about to start.");
  noteWeatherChange();
  isRaining = true;
  startRainDropsOnScreen();
  if (GameObject* wipers = WipersOffButton.get()) {
    wipers->setActive(true);
  } else {
    Log::error(who() + ": WipersOffButton is not set");
  }
  invoke("frontLightsOn", 1.0f);
}

void SkyboxChanger::stopRain() {
  if (!deviceCanRain()) return;
  // Ends the repeating thunder that startRain set up; without this it would go on after the rain.
  cancelInvoke("playThunderStorm");
  playRain("StopTheRain");
  tweenSun(kClearSunIntensity, kClearSunSeconds);
  driverMsg("Rain will stop soon.");
  noteWeatherChange();
  isRaining = false;
  stopRainDropsOnScreen();
  // Lets the gameplay controller's rain trigger fire again.
  if (GameControllerScript* controller = GameControllerScript::instance.get()) controller->counterCheck = false;
  invoke("frontLightsOff", 5.0f);
}

// Moves in a straight line from the value stored at the last switch. Rain starting on a dry road
// at 100 s gives 10 / 20 = 0.5 at 110 s. If it stops there, 125 s gives 0.5 - 15 / 60 = 0.25, and
// the road is dry from 140 s on.
float SkyboxChanger::roadWetness(double now) const {
  // The stored time is a float and can round to slightly later than now, so a negative span counts
  // as zero.
  const float since = static_cast<float>(std::max(0.0, now - static_cast<double>(weatherChangedAt)));
  const float wet = isRaining ? wetnessAtChange + since / kSoakSeconds : wetnessAtChange - since / kDrySeconds;
  return std::clamp(wet, 0.0f, 1.0f);
}

// Called before isRaining flips, so a stop half-way through soaking dries from where it got to.
void SkyboxChanger::noteWeatherChange() {
  const double now = engine().time().time();
  // Must come before the new time is stored, because roadWetness measures from the old one. The
  // other way round the elapsed span would be about zero and the soaking or drying so far would be
  // lost.
  wetnessAtChange = roadWetness(now);
  weatherChangedAt = static_cast<float>(now);
}

// The name must match a state of the rain animator; startRain and stopRain pass the two in use.
void SkyboxChanger::playRain(const char* state) {
  if (Animator* rain = rainAnimator.get()) {
    rain->play(state);
  } else {
    Log::error(who() + ": rainAnimator is not set");
  }
}

void SkyboxChanger::tweenSun(float intensity, float seconds) {
  Light* sun = directionalLight.get();
  if (!sun) {
    Log::error(who() + ": directionalLight is not set");
    return;
  }
  TweenSystem* tweens = engine().module<TweenSystem>();
  if (!tweens) {
    Log::error(who() + ": tweens are not installed");
    return;
  }
  // The fade lasts 10 or 15 seconds and may outlive the light, so the callbacks hold a handle and
  // check it on each use.
  Handle<Light> light(*sun);
  TweenOptions options;
  options.target = AnyHandle(sun);
  // A new fade replaces the one still running, or the two would fight over the light.
  if (sunTween_ != 0) tweens->kill(sunTween_);
  // The id is kept so that the next call can stop this fade, for example when the rain ends before
  // the sun has finished darkening.
  sunTween_ = tweens->fade([light] { return light ? light->getIntensity() : 0.0f; },
               [light](float v) {
                 if (Light* l = light.get()) l->setIntensity(v);
               },
               intensity, seconds, options);
}

void SkyboxChanger::driverMsg(const std::string& text) {
  if (PassengerMsgsController* messages = PassengerMsgsController::instance.get()) {
    messages->showDriverMsg(text);
  } else {
    Log::error(who() + ": no driver-message display for \"" + text + "\"");
  }
}

void SkyboxChanger::setRainDrops(int value) {
  if (Animator* drops = rainDropsAnimator.get()) {
    drops->setInteger("Value", value);
  } else {
    Log::error(who() + ": rainDropsAnimator is not set");
  }
}

void SkyboxChanger::startRainDropsOnScreen() { setRainDrops(1); }
void SkyboxChanger::stopRainDropsOnScreen() { setRainDrops(0); }

// Switches the headlights by clicking their on-screen button, so whatever is bound to the button
// runs just as for a player's press.
void SkyboxChanger::pressFrontLightButton() {
  const GameControllerScript* controller = GameControllerScript::instance.get();
  // Without a truck there are no headlights to switch.
  if (!controller || !controller->playerRef) return;
  if (Button* button = FrontLightButton.get()) {
    button->invokeClick();
  } else {
    Log::error(who() + ": FrontLightButton is not set");
  }
}

// The button toggles, so the pair restores the headlights only if they were off before the rain.
void SkyboxChanger::frontLightsOn() { pressFrontLightButton(); }
void SkyboxChanger::frontLightsOff() { pressFrontLightButton(); }

// Called by name from the timer that startRain sets and stopRain cancels.
void SkyboxChanger::playThunderStorm() {
  if (FeedbackPlayer* thunder = thunderFeedBack.get()) {
    thunder->play();
  } else {
    Log::error(who() + ": thunderFeedBack is not set");
  }
}

void SkyboxChanger::showWiperMsg() { driverMsg("Use wipers for clear view."); }

// LH_NAMED in the callers fills both parameters: the handle and the field name used in the log. Of
// the look's fields only the ambient colour is read, and a missing look leaves the current colour
// in place.
void SkyboxChanger::applyAmbient(const Handle<SkyBoxData>& data, const char* field) {
  if (const SkyBoxData* look = data.get()) {
    EnvironmentSettings::of(engine()).ambientColor = look->ambientColorToSet;
  } else {
    Log::error(who() + ": " + field + " is not set");
  }
}

void SkyboxChanger::setDayMode() { applyAmbient(LH_NAMED(DaySkybox)); }
void SkyboxChanger::setEveningMode() { applyAmbient(LH_NAMED(EveningSkybox)); }
void SkyboxChanger::setNightMode() { applyAmbient(LH_NAMED(NightSkybox)); }

void SkyboxChanger::showRandomMode() {
  switch (engine().random().range(0, 3)) {
    case 0: setDayMode(); break;
    case 1: setNightMode(); break;
    // Any roll other than 0 or 1 lands here.
    default: setEveningMode(); break;
  }
}

// A roll of 4 brings night and rain, 0 brings rain alone, and any other roll changes nothing.
void SkyboxChanger::startRainRandomly() {
  const int roll = engine().random().range(0, 7);
  if (roll == 4) {
    setNightMode();
    // Night is set at once, but startRain makes its memory check only when it fires, so a
    // low-memory device gets the night without the rain.
    invoke("startRain", 5.0f);
  } else if (roll == 0) {
    invoke("startRain", 5.0f);
  }
}

void SkyboxChanger::reflect(TypeBuilder<SkyboxChanger>& t) {
  using S = SkyboxChanger;
  // The methods that this class schedules by name (startRain, playThunderStorm, frontLightsOn and
  // frontLightsOff) are all registered here. Renaming one means changing its invoke and
  // cancelInvoke strings as well.
  t.field(LH_FIELD(S, DaySkybox))
      .field(LH_FIELD(S, EveningSkybox))
      .field(LH_FIELD(S, NightSkybox))
      .field(LH_FIELD(S, rainAnimator))
      .field(LH_FIELD(S, rainDropsAnimator))
      .field(LH_FIELD(S, directionalLight))
      .field(LH_FIELD(S, thunderFeedBack))
      .field(LH_FIELD(S, FrontLightButton))
      .field(LH_FIELD(S, WipersOffButton))
      .field(LH_FIELD(S, WipersOnButton))
      .field(LH_FIELD(S, isRaining))
      .field(LH_FIELD(S, needHeadlight))
      .field(LH_FIELD(S, wetnessAtChange))
      .field(LH_FIELD(S, weatherChangedAt))
      .op(LH_OP(S, startRain))
      .op(LH_OP(S, stopRain))
      .op(LH_OP(S, setDayMode))
      .op(LH_OP(S, setEveningMode))
      .op(LH_OP(S, setNightMode))
      .op(LH_OP(S, showRandomMode))
      .op(LH_OP(S, startRainRandomly))
      .op(LH_OP(S, showWiperMsg))
      .op(LH_OP(S, frontLightsOn))
      .op(LH_OP(S, frontLightsOff))
      .op(LH_OP(S, playThunderStorm))
      .op(LH_OP(S, startRainDropsOnScreen))
      .op(LH_OP(S, stopRainDropsOnScreen));
}

}  // namespace lh
