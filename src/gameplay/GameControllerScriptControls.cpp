// The career's hooks into the shared controls, cut-scene skip, obstacle mode,
// the reverse-parking finale and walking on foot.
#include <string>

#include "game/LiveLookup.h"
#include "game/SaveKeys.h"
#include "game/Shown.h"
#include "gameplay/CharacterManager.h"
#include "gameplay/ControllerHooks.h"
#include "gameplay/CutscenesHandler.h"
#include "gameplay/GameControllerScript.h"
#include "gameplay/LevelController.h"
#include "gameplay/LightController.h"
#include "gameplay/OnFootController.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/anim/Animator.h"
#include "vehicle/CruiseController.h"
#include "vehicle/RotateTyre.h"
#include "vehicle/VehicleSequence.h"

namespace lh {

namespace {

// Returns null both when no CutscenesHandler is live and when it has no current opening, so
// callers need a single test before switching the shot off.
GameObject* levelStartingCutScene() {
  const CutscenesHandler* cutscenes = CutscenesHandler::instance.get();
  return cutscenes ? cutscenes->currentStarting.get() : nullptr;
}

}  // namespace

GameObject* GameControllerScript::startingCutScene() { return levelStartingCutScene(); }

// Goes through setShown with the field's name, the same string the other panels here pass along
// with their handle.
void GameControllerScript::showControlDialogue(bool shown) {
  setShown(*this, controlDialogue, shown, "controlDialogue");
}

// The starting message goes out on each engine start with a level present, while traffic also
// needs the level's isTrafficOn. Without a level neither happens, because both the text and the
// flag live on it.
void GameControllerScript::onEngineStarted() {
  LevelController* level = LevelController::instance.get();
  if (!level) {
    logError("the engine started with no level running");
    return;
  }
  level->ShowMessage();
  if (level->isTrafficOn) startRoutine(StartTraffic(1.5f));
}

// A missing light controller is logged and comes back as null, so callers still have to test the
// pointer.
TruckLights* GameControllerScript::lights() {
  LightController* lc = LightController::instance.get();
  if (!lc) logError("the truck has no light controller running");
  return lc;
}

// Ends the opening and hands over to play. A call takes one of three ways: it returns at once if
// the hand-over is already done, it stops the shot and leaves _skipPending set while loading, or
// it does the full hand-over and sets skipCheck.
void GameControllerScript::skipCutScene() {
  if (skipCheck) return;
  // The opening comes up half a second before the level is placed, under the
  // loading screen: a skip in that time stops the shot but hands over only once
  // there is a level and a truck to hand over to.
  const GameObject* loading = StartLoadingPanel.get();
  // All three conditions must hold to put the hand-over off: _spawnCheck still false, a loading
  // panel set, and that panel visible in the hierarchy. skipCheck stays false on this way out, so
  // a later call can still complete the skip.
  if (!_spawnCheck && loading && loading->activeInHierarchy()) {
    if (GameObject* cutScene = startingCutScene()) cutScene->setActive(false);
    _skipPending = true;
    return;
  }
  // The cut-scene's caption types on this object; removing it ends the caption.
  if (Component* caption = game::componentNamed(gameObject(), "TypeWriterEffect")) engine().destroy(*caption);
  LevelController* level = LevelController::instance.get();
  // A level that starts on foot goes to the walking set-up. Otherwise engineStart is shown, which
  // is also what happens when no level is live.
  if (level && level->isOnFootOn) SwitchToOnFoot();
  else setShown(*this, engineStart, true, "engineStart");

  setShown(*this, loadingOnFootPanel, true, "loadingOnFootPanel");
  setShown(*this, playerRef, true, "playerRef");
  setShown(*this, cameraObj, true, "cameraObj");
  if (GameObject* cutScene = startingCutScene()) cutScene->setActive(false);

  // The control dialog opens and closes at once; the state ends at isWaitForStart.
  controlSelectionFunction();
  // Runs after controlSelectionFunction so that play mode is the last state set; swapping the two
  // would leave the state at isWaitForStart.
  switchToPlayMode();
  // Set only once the whole hand-over has run. From here on every further call returns at the
  // first line, so the panels and the play state are not set a second time.
  skipCheck = true;
  // Only a level flagged _ferrisLevel needs the picture. If its behaviour cannot be found, the
  // error is logged and the skip still counts as done.
  if (_ferrisLevel) {
    if (FerrisPictures* swing = game::findLive<FerrisPictures>(engine())) {
      swing->FerrisImageStatus(true);
    } else {
      logError("the fairground level has no fairground behaviour to show its ferris picture");
    }
  }
}

// Waits one second, then swaps the driving view for the mini-game: main camera and driving canvas
// off, collision panel on. SwitchToGameplay sets the same three objects the other way round, so an
// object added to one belongs in the other too.
Routine GameControllerScript::SwitchToObstacleMode() {
  co_await seconds(1.0);
  Blend_HardIn();
  setShown(*this, cameraObj, false, "cameraObj");
  setShown(*this, canvasController, false, "canvasController");
  setShown(*this, avoidCollisionPanel, true, "avoidCollisionPanel");
}

// Returns from the obstacle mini-game after a tenth of a second. The obstacle camera goes off
// before the main one comes on, and a missing obstacle camera is logged without stopping the
// return to driving.
Routine GameControllerScript::SwitchToGameplay() {
  co_await seconds(0.1);
  Blend_HardOut();
  const ObstacleCamera* obstacle = game::findLive<ObstacleCamera>(engine());
  // No ObstacleCamera in the scene and one without a camera object both end up as null here, so
  // one error branch covers the two cases.
  if (GameObject* cam = obstacle ? obstacle->obstacleCamera().get() : nullptr) {
    cam->setActive(false);
  } else {
    logError("the obstacle mini-game has no camera to switch off");
  }
  setShown(*this, cameraObj, true, "cameraObj");
  setShown(*this, canvasController, true, "canvasController");
  setShown(*this, avoidCollisionPanel, false, "avoidCollisionPanel");
  // The vehicle gets its control and physics back before the accelerator call below, which comes
  // last, when the driving view is already restored.
  releasePlayerVehicle();
  CruiseController::HoldAcceleratorAgain();
}

// Arms the reverse-parking finale: until _reverseParking is true, IncrementSlider ignores the
// slider. The animator and the tyre are looked up once here and kept, so that each slider change
// can use them without a new search.
void GameControllerScript::ReverseAnimationPlay() {
  _reverseParking = true;
  setShown(*this, reverseParkingPanel, true, "reverseParkingPanel");
  const CutscenesHandler* cutscenes = CutscenesHandler::instance.get();
  GameObject* ending = cutscenes ? cutscenes->currentEnding.get() : nullptr;
  currentAnim = ending ? ending->getComponentInChildren<Animator>(true) : nullptr;
  if (!currentAnim) {
    logError("the level's ending cut-scene has no animation controller for the reverse parking");
  }
  // The ending may still be waking: look among inactive objects too.
  _rotateTyre = engine().findObjectOfType<RotateTyre>(true);
}

void GameControllerScript::IncrementSlider() {
  if (!_reverseParking) return;
  Slider* slider = _reverseParkingSlider.get();
  if (!slider) {
    logError("_reverseParkingSlider is not set");
    return;
  }
  const float value = slider->value();
  if (Animator* anim = currentAnim.get()) anim->setFloat("SliderValue", value);
  if (RotateTyre* tyre = _rotateTyre.get()) tyre->rotateTyre = value;
  // The limit sits just under 1, so a slider stopped slightly short of the end still counts,
  // though exactly 0.99 does not. Clearing _reverseParking makes later slider changes return
  // early, which keeps the level-clear routine from being started twice.
  if (value > 0.99f) {
    slider->gameObject().setActive(false);
    _reverseParking = false;
    startRoutine(Congratulations_LevelClear());
  }
}

// --- walking on foot

void GameControllerScript::SwitchToOnFoot() {
  // The cut is asked for ahead of the camera changes that follow, the same order
  // SwitchToVehicleFunc uses on the way back.
  Blend_Cut();
  setShown(*this, cameraObj, false, "cameraObj");
  hideCameraBlender(true);
  // The canvas is made transparent here and activated further down, so it comes up unseen and
  // stays so until its alpha is raised.
  if (CanvasGroup* canvas = _onFootCanvas.get()) canvas->setAlpha(0.0f);
  if (GameObject* cutScene = startingCutScene()) cutScene->setActive(false);
  // The character is moved while its parent and camera have not yet been switched on by the lines
  // below, so it is already in place when they are. Without an OnFootController the walk still
  // starts, from wherever the character stands.
  if (GameObject* character = _onFootCharacter.get()) {
    if (const OnFootController* onFoot = OnFootController::instance.get()) {
      onFoot->placeCharacter(*character);
    } else {
      logError("no OnFootController has started, so the character stays where it is");
    }
  }
  setShown(*this, _onFootParent, true, "_onFootParent");
  setShown(*this, _onFootCharacter, true, "_onFootCharacter");
  setShown(*this, _onFootCam, true, "_onFootCam");
  if (CanvasGroup* canvas = _onFootCanvas.get()) canvas->gameObject().setActive(true);
  const LevelController* level = LevelController::instance.get();
  if (level && level->isVehicleSequenceOn) {
    if (VehicleSequence* garage = VehicleSequence::instance.get()) {
      garage->gameObject().setActive(false);
    } else {
      logError("the level hides the garage vehicle display, but there is none");
    }
  }
  // The vehicle stays in the scene only when the level sets isPlayerInOnFootMode; with no level
  // the condition is false and the vehicle is hidden.
  setShown(*this, playerRef, level && level->isPlayerInOnFootMode, "playerRef");
}

// Takes the player from walking back to the vehicle. It brings the vehicle and camera back,
// removes the walker's checkpoint, turns the level's checkpoints on, and ends with engineStart
// shown and play mode set. A missing walker or level does not stop the switch.
void GameControllerScript::SwitchToVehicleFunc() {
  setShown(*this, playerRef, true, "playerRef");
  Blend_Cut();
  setShown(*this, loadingOnFootPanel, true, "loadingOnFootPanel");
  if (CharacterManager* walker = CharacterManager::instance.get()) {
    walker->DeleteCheckPoint();
  } else {
    logError("no character manager has started, so the vehicle's entry zone stays");
  }
  const LevelController* level = LevelController::instance.get();
  if (level) {
    setShown(*this, level->_checkPointsManager, true, "the level's _checkPointsManager");
    // On a container-lifter level the container's checkpoint takes the place of the destination,
    // so the player is sent to the container first.
    if (level->containerLifter) {
      setShown(*this, level->_destination, false, "the level's _destination");
      setShown(*this, level->_containerCheckPoint, true, "the level's _containerCheckPoint");
    }
  }
  if (CanvasGroup* canvas = _onFootCanvas.get()) canvas->gameObject().setActive(false);
  setShown(*this, _onFootParent, false, "_onFootParent");
  setShown(*this, cameraObj, true, "cameraObj");
  // Undoes the hideCameraBlender(true) of SwitchToOnFoot; without it the blender object would stay
  // inactive while driving.
  hideCameraBlender(false);
  setShown(*this, engineStart, true, "engineStart");
  switchToPlayMode();
}

// Shows the button that OutsideVehicleTrigger hides again, so the two calls have to come in pairs.
void GameControllerScript::InsideVehicleTrigger() { setShown(*this, _onFootSwitchButton, true, "_onFootSwitchButton"); }

void GameControllerScript::OutsideVehicleTrigger() {
  setShown(*this, _onFootSwitchButton, false, "_onFootSwitchButton");
}

}  // namespace lh
