// Input choice, engine, the light and sound buttons and the camera blends.
#include <string>

#include "boot/SaveKeys.h"
#include "game/GameplayController.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "vehicle/LightController.h"

namespace lh {

bool GameplayController::steeringChosen() const {
  return engine().save().get(keys::Control) == keys::kSteering;
}

void GameplayController::applyControlChoice() {
  // Any other text, the empty one included, drives with the buttons and is not stored.
  InputType choice = InputType::TouchButtons;
  if (typeOfControl == keys::kButtons || typeOfControl == keys::kSteering || typeOfControl == keys::kTilt) {
    engine().save().set(keys::Control, typeOfControl);
    if (typeOfControl == keys::kSteering) choice = InputType::SteeringWheel;
    if (typeOfControl == keys::kTilt) choice = InputType::Tilt;
  }
  setInputMode(choice);
  lastChoice_ = choice;
}

void GameplayController::switchToPlayMode() {
  showControlDialogue(false);
  MapUI(0.0f, false);
  applyControlChoice();
  currentState = GameState::isWaitForStart;
}

void GameplayController::PauseswitchToPlayMode() {
  applyControlChoice();
  setShown(buttonsSelected, lastChoice_ == InputType::TouchButtons, "buttonsSelected");
  setShown(steeringSelected, lastChoice_ == InputType::SteeringWheel, "steeringSelected");
  setShown(tiltSelected, lastChoice_ == InputType::Tilt, "tiltSelected");
  currentState = GameState::isGamePlay;
}

void GameplayController::PauseselectControls(std::string PausecontrolsType) {
  engine().time().setTimeScale(1.0f);
  IsAlreadyPaused = false;
  typeOfControl = std::move(PausecontrolsType);
  PauseswitchToPlayMode();
}

void GameplayController::selectControls(std::string controlsType) {
  typeOfControl = std::move(controlsType);
  setShown(cameraObj, false, "cameraObj");
  setShown(canvasController, false, "canvasController");
  showControlDialogue(false);
  MapUI(0.0f, false);
  if (GameObject* cutScene = startingCutScene()) {
    // The cut-scene runs and ends in the mode's skip.
    cutScene->setActive(true);
    return;
  }
  setShown(cameraObj, true, "cameraObj");
  setShown(engineStart, true, "engineStart");
  switchToPlayMode();
}

void GameplayController::controlSelectionFunction() {
  if (currentState != GameState::isObjective) return;
  currentState = GameState::isControlSelection;
  showControlDialogue(true);
  MapUI(0.0f, false);
}

void GameplayController::ControlsDeActive() {
  setAllShown(controls, false, "controls");
  MapUI(0.0f, false);
}

void GameplayController::ControlsActive() {
  setAllShown(controls, true, "controls");
  MapUI(1.0f, true);
}

void GameplayController::toggleEngine() {
  if (currentState != GameState::isWaitForStart) return;
  currentState = GameState::isGamePlay;
  startPlayerEngine();
  setShown(canvasController, true, "canvasController");
  setShown(engineStart, false, "engineStart");
  enableMobileInput();
  MapUI(1.0f, true);
  setMiniMapTarget();
  onEngineStarted();
}

void GameplayController::toggleEngineOff() {
  if (currentState != GameState::isGamePlay) return;
  stopPlayerEngine();
}

void GameplayController::LeftInd() {
  if (LightController* lc = lights()) lc->leftIndOn();
}

void GameplayController::RightInd() {
  if (LightController* lc = lights()) lc->rightIndOn();
}

void GameplayController::DoubleInd() {
  if (LightController* lc = lights()) lc->doubleIndicators();
}

void GameplayController::HeadLights() {
  if (LightController* lc = lights()) lc->frontLightsToggle();
}

void GameplayController::playSound(int soundToPlay) {
  if (soundToPlay < 0 || soundToPlay > 4) return;
  LightController* lc = lights();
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

void GameplayController::Blend_Cut() { setBlend(BlendStyle::Cut); }
void GameplayController::Blend_EaseIn() { setBlend(BlendStyle::EaseIn); }
void GameplayController::Blend_HardIn() { setBlend(BlendStyle::HardIn); }
void GameplayController::Blend_HardOut() { setBlend(BlendStyle::HardOut); }

}  // namespace lh
