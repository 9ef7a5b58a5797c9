// Input choice, engine, the light and sound buttons and the camera blends.
#include <string>

#include "game/GameplayController.h"
#include "game/SaveKeys.h"
#include "game/Shown.h"
#include "game/TruckLights.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace lh {

// Reads the stored choice, not typeOfControl or lastChoice_. After an unknown text,
// applyControlChoice falls back to the buttons but leaves the stored value alone, so this can
// still answer true while lastChoice_ is TouchButtons.
bool GameplayController::steeringChosen() const {
  return engine().save().get(keys::Control) == keys::kSteering;
}

void GameplayController::applyControlChoice() {
  // Any other text, the empty one included, drives with the buttons and is not stored.
  InputType choice = InputType::TouchButtons;
  // Only the three known texts reach the save, so a stored choice survives an unknown one. With
  // kTilt the text is saved and choice becomes Tilt; with kButtons it is saved and choice keeps
  // its starting value.
  if (typeOfControl == keys::kButtons || typeOfControl == keys::kSteering || typeOfControl == keys::kTilt) {
    engine().save().set(keys::Control, typeOfControl);
    if (typeOfControl == keys::kSteering) choice = InputType::SteeringWheel;
    if (typeOfControl == keys::kTilt) choice = InputType::Tilt;
  }
  setInputMode(choice);
  lastChoice_ = choice;
}

// Ends in isWaitForStart, the one state in which toggleEngine reacts. The map stays hidden until
// then.
void GameplayController::switchToPlayMode() {
  showControlDialogue(false);
  MapUI(0.0f, false);
  applyControlChoice();
  currentState = GameState::isWaitForStart;
}

// The choice has to be applied first, because the three markers are set from the lastChoice_ it
// leaves behind; exactly one of them ends up shown. The state goes straight to isGamePlay, so a
// change made during a pause does not ask for the engine-start button again.
void GameplayController::PauseswitchToPlayMode() {
  applyControlChoice();
  setShown(*this, buttonsSelected, lastChoice_ == InputType::TouchButtons, "buttonsSelected");
  setShown(*this, steeringSelected, lastChoice_ == InputType::SteeringWheel, "steeringSelected");
  setShown(*this, tiltSelected, lastChoice_ == InputType::Tilt, "tiltSelected");
  currentState = GameState::isGamePlay;
}

// Undoes the 0.001 time scale of pauseGame. typeOfControl must be filled before
// PauseswitchToPlayMode, which takes no argument and works from that member.
void GameplayController::PauseselectControls(std::string PausecontrolsType) {
  engine().time().setTimeScale(1.0f);
  IsAlreadyPaused = false;
  typeOfControl = std::move(PausecontrolsType);
  PauseswitchToPlayMode();
}

void GameplayController::selectControls(std::string controlsType) {
  typeOfControl = std::move(controlsType);
  setShown(*this, cameraObj, false, "cameraObj");
  setShown(*this, canvasController, false, "canvasController");
  showControlDialogue(false);
  MapUI(0.0f, false);
  // With a cut-scene the choice stays in typeOfControl and is neither applied nor saved by this
  // call. Without one, the camera and the start button come back at once and switchToPlayMode
  // applies it.
  if (GameObject* cutScene = startingCutScene()) {
    // The cut-scene runs and ends in the mode's skip.
    cutScene->setActive(true);
    return;
  }
  setShown(*this, cameraObj, true, "cameraObj");
  setShown(*this, engineStart, true, "engineStart");
  switchToPlayMode();
}

// Moving on to isControlSelection makes a second press fail the check, so the dialogue opens once
// per objective.
void GameplayController::controlSelectionFunction() {
  if (currentState != GameState::isObjective) return;
  currentState = GameState::isControlSelection;
  showControlDialogue(true);
  MapUI(0.0f, false);
}

void GameplayController::ControlsDeActive() {
  setShown(*this, controls, false, "controls");
  MapUI(0.0f, false);
}

void GameplayController::ControlsActive() {
  setShown(*this, controls, true, "controls");
  MapUI(1.0f, true);
}

// Only starts the engine. The state changes before the other steps, so a repeated press is
// ignored, and onEngineStarted comes last, when the controls, input and map have been set up.
void GameplayController::toggleEngine() {
  if (currentState != GameState::isWaitForStart) return;
  currentState = GameState::isGamePlay;
  startPlayerEngine();
  setShown(*this, canvasController, true, "canvasController");
  setShown(*this, engineStart, false, "engineStart");
  enableMobileInput();
  MapUI(1.0f, true);
  setMiniMapTarget();
  onEngineStarted();
}

// Leaves the state at isGamePlay, so the engine-start step is not entered again.
void GameplayController::toggleEngineOff() {
  if (currentState != GameState::isGamePlay) return;
  stopPlayerEngine();
}

// Like the other light buttons, does nothing and logs nothing when lights() finds no lights.
void GameplayController::LeftInd() {
  if (TruckLights* lc = lights()) lc->leftIndOn();
}

void GameplayController::RightInd() {
  if (TruckLights* lc = lights()) lc->rightIndOn();
}

void GameplayController::DoubleInd() {
  if (TruckLights* lc = lights()) lc->doubleIndicators();
}

void GameplayController::HeadLights() {
  if (TruckLights* lc = lights()) lc->frontLightsToggle();
}

void GameplayController::playSound(int soundToPlay) {
  // Numbers outside 0..4 are dropped before the lights are looked up.
  if (soundToPlay < 0 || soundToPlay > 4) return;
  TruckLights* lc = lights();
  if (!lc) return;
  switch (soundToPlay) {
    case 0: lc->playReverseSound(); break;
    case 1: lc->playBrakeSound(); break;
    case 2: lc->playWiperSound(); break;
    case 3: lc->playHornSound(); break;
    case 4: lc->playRadioChatter(); break;
    default: break;
  }
}

// The four blend buttons change the default style of the camera blender; setBlend logs an error
// when there is none.
void GameplayController::Blend_Cut() { setBlend(BlendStyle::Cut); }
void GameplayController::Blend_EaseIn() { setBlend(BlendStyle::EaseIn); }
void GameplayController::Blend_HardIn() { setBlend(BlendStyle::HardIn); }
void GameplayController::Blend_HardOut() { setBlend(BlendStyle::HardOut); }

}  // namespace lh
