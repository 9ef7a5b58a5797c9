/*
 * Runs the truck's indicators, headlights and sounds, and colours the matching icons on the
 * gameplay controller. Button presses set indicatorState, and a repeating tick reads that state to
 * flip the lamps and icons, so a press decides what blinks and the tick does the blinking. The
 * left, right and headlight switches are kept apart from that state. Sounds are child objects of
 * the truck held in one handle each, and those handles also tell whether a sound is already
 * playing.
 */
#include "gameplay/LightController.h"

#include "gameplay/GameControllerScript.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Ui.h"

namespace lh {

// Publishes this controller, then brings the new truck to a known state: nothing blinking and both
// turn switches off. Only the headlight switch is read instead of reset.
void LightController::start() {
  publishOnStart();
  indicatorState = IndState::None;
  leftSwitch() = false;
  rightSwitch() = false;
  // The tick is started by method name, so renaming IndicatorFunction means changing this string
  // and its entry in reflect too.
  invokeRepeating("IndicatorFunction", kFirstBlink, kBlinkInterval);
  radioChatterCounter = 0;
  // The headlight switch carries over from the previous truck; this truck's
  // lamps and the icon follow it so the first press turns them off.
  setLamp(frontLights, lightSwitch());
  paint(Icon::Headlight, lightSwitch() ? pressedColour() : kWhite);
}

// The icons belong to the gameplay controller and not to the truck, so they can still hold colours
// from earlier use; this puts the three indicator icons back to white.
void LightController::onEnable() {
  paint(Icon::Double, kWhite);
  paint(Icon::Left, kWhite);
  paint(Icon::Right, kWhite);
}

// --- indicators and lights

void LightController::leftIndOn() { toggleTurn(true); }

void LightController::rightIndOn() { toggleTurn(false); }

// Handles a press of either turn button. Say left is pressed, then right: both flags are now true
// and the right lamp blinks. Pressing left again turns the left flag off and takes the else
// branch, so the state becomes None and both lamps go dark, while the right flag remains true.
void LightController::toggleTurn(bool left) {
  // The two switches are independent: the press flips only its own flag and
  // sets what blinks. The other side's flag stays as it was, though its lamp
  // goes dark, since only the lamp of `indicatorState` blinks.
  bool& on = left ? leftSwitch() : rightSwitch();
  on = !on;
  const Icon own = left ? Icon::Left : Icon::Right;
  const Handle<GameObject>& lamp = left ? leftInd : rightInd;
  // Switching on clears the other side's lamp and icon and the hazard icon first, since the tick
  // will no longer touch them once the state names this side.
  if (on) {
    setLamp(left ? rightInd : leftInd, false);
    paint(left ? Icon::Right : Icon::Left, kWhite);
    paint(Icon::Double, kWhite);
    indicatorState = left ? IndState::LeftInd : IndState::RightInd;
    // The lamp lights with the press and does not wait for the next tick, which will then find it
    // lit and turn it off.
    setLamp(lamp, true);
    paint(own, pressedColour());
  } else {
    indicatorState = IndState::None;
    setLamp(leftInd, false);
    setLamp(rightInd, false);
    paint(Icon::Left, kWhite);
    paint(Icon::Right, kWhite);
    paint(Icon::Double, kWhite);
  }
  // Called last because the sound is chosen from indicatorState, which both branches have just
  // set.
  playIndicatorSound();
}

// Toggles the hazard lights. A second press clears both lamps and all three icons; a press during
// a turn signal replaces that signal, because one state holds what blinks.
void LightController::doubleIndicators() {
  if (indicatorState == IndState::DoubleInd) {
    setLamp(leftInd, false);
    setLamp(rightInd, false);
    indicatorState = IndState::None;
    playIndicatorSound();
    paint(Icon::Double, kWhite);
    paint(Icon::Left, kWhite);
    paint(Icon::Right, kWhite);
    return;
  }
  // The hazard lights leave the turn switches as they are: the driving
  // school's turn rules read them.
  indicatorState = IndState::DoubleInd;
  paint(Icon::Double, pressedColour());
  playIndicatorSound();
}

// One blink step. The lamp object's own active state is the only memory of the phase: the step
// reads it, inverts it and writes it back, so a lamp switched elsewhere simply shifts the rhythm.
void LightController::IndicatorFunction() {
  switch (indicatorState) {
    case IndState::LeftInd: {
      const bool lit = !lampLit(leftInd);
      setLamp(leftInd, lit);
      paint(Icon::Left, lit ? pressedColour() : kWhite);
      break;
    }
    case IndState::RightInd: {
      const bool lit = !lampLit(rightInd);
      setLamp(rightInd, lit);
      paint(Icon::Right, lit ? pressedColour() : kWhite);
      break;
    }
    case IndState::DoubleInd: {
      // Both sides follow the left lamp so they blink together.
      const bool lit = !lampLit(leftInd);
      setLamp(leftInd, lit);
      setLamp(rightInd, lit);
      // The side icons blink amber here, unlike in a turn signal, while the hazard icon keeps the
      // pressed colour given by doubleIndicators.
      paint(Icon::Left, lit ? kAmber : kWhite);
      paint(Icon::Right, lit ? kAmber : kWhite);
      break;
    }
    case IndState::None:
      // Idle ticks keep forcing both lamps dark, so a lamp that was lit when the state became None
      // cannot stay on. The icons are left to the code that changed the state.
      setLamp(leftInd, false);
      setLamp(rightInd, false);
      break;
  }
}

void LightController::frontLightsToggle() {
  lightsOnSound();
  // Flipped before the icon and lamps are set, as both are taken from the new value. The click
  // sound is asked for in both directions.
  lightSwitch() = !lightSwitch();
  paint(Icon::Headlight, lightSwitch() ? pressedColour() : kWhite);
  setLamp(frontLights, lightSwitch());
}

// Only the reference changes. The next tick carries on from whatever active state the new lamp
// object has.
void LightController::changeLeftInd(GameObject& leftIndicator) { leftInd = leftIndicator; }

void LightController::changeRightInd(GameObject& rightIndicator) { rightInd = rightIndicator; }

// --- sounds

void LightController::playIndicatorSound() {
  // The ticking follows what blinks: it never runs with nothing lit.
  if (indicatorState == IndState::None) {
    dropSource(indicatorSource);
  } else if (!indicatorSource) {
    indicatorSource = CreateAudioSource("indicatorSound", kSoundMinDistance, 1.0f, indicatorClip, true, true, false);
  }
}

void LightController::lightsOnSound() { playOnce(lightsOnSource, "lightsOnSound", lightsOnClip); }

void LightController::playHornSound() { playOnce(hornSource, "hornSound", hornClip); }

// The handle serves as the wiper's on/off state: a press with a source present removes it, and a
// press without one starts the loop.
void LightController::playWiperSound() {
  if (windShieldSource) {
    dropSource(windShieldSource);
  } else {
    windShieldSource = CreateAudioSource("windShieldSound", kSoundMinDistance, 1.0f, windShieldClip, true, true, false);
  }
}

void LightController::playRadioChatter() {
  // A message still playing blocks the next one. The handle is not reset in this method, so a new
  // message depends on it testing empty once the timed removal has destroyed the source.
  if (radioChatter) return;
  if (radioChatterClips.empty()) {
    Log::error(typeName() + " on '" + gameObject().path() + "': radioChatterClips is empty, no radio message to play");
    return;
  }
  const auto count = static_cast<int>(radioChatterClips.size());
  // The counter is also exposed through reflection and the clip list can differ in length, so an
  // index outside the list goes back to 0 before it is used.
  if (radioChatterCounter < 0 || radioChatterCounter >= count) radioChatterCounter = 0;
  radioChatter = CreateAudioSource("radioChatter", kSoundMinDistance, 1.0f,
                                   radioChatterClips[static_cast<std::size_t>(radioChatterCounter)], true, true, true);
  // Steps through the clips in order and wraps round: with three clips the counter goes 0, 1, 2
  // and then 0 again.
  radioChatterCounter = (radioChatterCounter + 1) % count;
}

// Unlike the sounds started through playOnce, a repeated call cuts off the one still playing and
// starts it from the beginning.
void LightController::playParkSound() {
  dropSource(parkSource);
  parkSource = CreateAudioSource("parkSound", kSoundMinDistance, 1.0f, parkClip, true, true, true);
}

void LightController::playReverseSound() { playOnce(reverseSource, "reverseSound", reverseClip); }

void LightController::playBrakeSound() { playOnce(brakeSource, "brakeSound", brakeClip); }

void LightController::handbrakeSound() {}

// Builds a sound on its own child object, so it moves with the truck and can be removed without
// touching anything else. With destroyAfterFinished the object is also set to be removed after one
// clip length; without it the caller has to drop the source.
AudioSource& LightController::CreateAudioSource(const std::string& audioName, float minDistance, float volume,
                                                const std::string& audioClip, bool loop, bool playNow,
                                                bool destroyAfterFinished) {
  GameObject& go = engine().createObject(audioName, &gameObject());
  go.transform().setPositionAndRotation(transform().position(), transform().rotation());
  AudioSource& source = go.addComponent<AudioSource>();
  source.playOnAwake = playNow;
  source.minDistance = minDistance;
  source.volume = volume;
  source.clip = audioClip;
  source.loop = loop;
  // A value of 1 makes the sound fully three-dimensional, so minDistance has an effect and
  // loudness depends on where the listener is.
  source.spatialBlend = 1.0f;
  // Playback starts only after the clip, volume and loop settings are in place.
  if (playNow) source.play();
  // A looping clip removed after one length plays exactly once.
  if (destroyAfterFinished) engine().destroy(go, source.clipLength());
  return source;
}

// --- helpers

void LightController::playOnce(Handle<AudioSource>& slot, const char* name, const std::string& clip) {
  // Ignores the request while the earlier sound is still there, so quick repeated presses do not
  // stack copies. The slot frees itself when the timed removal destroys the source.
  if (slot) return;
  slot = CreateAudioSource(name, kSoundMinDistance, 1.0f, clip, true, true, true);
}

// Destroys the whole child object, not just its audio component, and clears the handle at once so
// that a test right afterwards sees no sound. An empty handle is accepted.
void LightController::dropSource(Handle<AudioSource>& source) {
  if (AudioSource* s = source.get()) engine().destroy(s->gameObject());
  source.reset();
}

void LightController::setLamp(const Handle<GameObject>& lamp, bool lit) {
  if (GameObject* go = lamp.get()) {
    go->setActive(lit);
  } else {
    Log::error(typeName() + " on '" + gameObject().path() + "': a lamp (leftInd, rightInd or frontLights) is not set");
  }
}

// Reads the object's own flag, the one setLamp writes, so an inactive parent does not disturb the
// blink phase. A missing lamp counts as dark.
bool LightController::lampLit(const Handle<GameObject>& lamp) const {
  const GameObject* go = lamp.get();
  return go && go->activeSelf();
}

GameplayController* LightController::controller() const { return GameControllerScript::instance.get(); }

// Falls back to white, the resting colour, when there is no gameplay controller to supply the
// pressed one.
Color LightController::pressedColour() {
  const GameplayController* gc = controller();
  return gc ? gc->btnPressedColor : kWhite;
}

void LightController::paint(Icon icon, const Color& colour) {
  const GameplayController* gc = controller();
  // Lamps and sounds work without a gameplay controller; only the colouring is given up, with one
  // logged line for this truck.
  if (!gc) {
    // The blink runs twice a second; one line is enough.
    if (!warnedNoController_) {
      warnedNoController_ = true;
      Log::error(typeName() + " on '" + gameObject().path() + "': no gameplay controller, so no icon is coloured");
    }
    return;
  }
  // Picks the icon as a pointer to a member and applies it to the controller once at the end. The
  // headlight icon is the starting value, which is why its case only breaks. An icon that is not
  // set is skipped without a log line.
  Handle<Image> GameplayController::*field = &GameplayController::headlightIcon;
  switch (icon) {
    case Icon::Left: field = &GameplayController::leftIndicator; break;
    case Icon::Right: field = &GameplayController::rightIndicator; break;
    case Icon::Double: field = &GameplayController::doubleIndicatorIcon; break;
    case Icon::Headlight: break;
  }
  if (Image* image = (gc->*field).get()) image->color = colour;
}

// Exposes the lamps, clips, running state and sound handles as fields, and the button and sound
// actions as operations. IndicatorFunction is among them although no button calls it, because the
// repeating tick refers to it by name.
void LightController::reflect(TypeBuilder<LightController>& t) {
  t.field(LH_FIELD(LightController, leftInd))
      .field(LH_FIELD(LightController, rightInd))
      .field(LH_FIELD(LightController, frontLights))
      .field(LH_FIELD(LightController, indicatorClip))
      .field(LH_FIELD(LightController, lightsOnClip))
      .field(LH_FIELD(LightController, hornClip))
      .field(LH_FIELD(LightController, windShieldClip))
      .field(LH_FIELD(LightController, parkClip))
      .field(LH_FIELD(LightController, reverseClip))
      .field(LH_FIELD(LightController, brakeClip))
      .field(LH_FIELD(LightController, radioChatterClips))
      .field(LH_FIELD(LightController, indicatorState))
      .field(LH_FIELD(LightController, radioChatterCounter))
      .field(LH_FIELD(LightController, indicatorSource))
      .field(LH_FIELD(LightController, lightsOnSource))
      .field(LH_FIELD(LightController, hornSource))
      .field(LH_FIELD(LightController, windShieldSource))
      .field(LH_FIELD(LightController, radioChatter))
      .field(LH_FIELD(LightController, parkSource))
      .field(LH_FIELD(LightController, reverseSource))
      .field(LH_FIELD(LightController, brakeSource))
      .op(LH_OP(LightController, leftIndOn))
      .op(LH_OP(LightController, rightIndOn))
      .op(LH_OP(LightController, doubleIndicators))
      .op(LH_OP(LightController, IndicatorFunction))
      .op(LH_OP(LightController, frontLightsToggle))
      .op(LH_OP(LightController, playIndicatorSound))
      .op(LH_OP(LightController, lightsOnSound))
      .op(LH_OP(LightController, playHornSound))
      .op(LH_OP(LightController, playWiperSound))
      .op(LH_OP(LightController, playRadioChatter))
      .op(LH_OP(LightController, playParkSound))
      .op(LH_OP(LightController, playReverseSound))
      .op(LH_OP(LightController, playBrakeSound))
      .op(LH_OP(LightController, handbrakeSound));
}

}  // namespace lh
