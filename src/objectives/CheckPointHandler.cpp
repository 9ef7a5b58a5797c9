// The destination's ending for career and oil-tanker levels.
#include "boot/SaveKeys.h"
#include "gameplay/GameControllerScript.h"
#include "objectives/CutscenesHandler.h"
#include "objectives/Destination.h"
#include "objectives/LevelController.h"
#include "objectives/StopPlayer.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioSource.h"
#include "vehicle/CruiseController.h"

namespace lh {

namespace {
// An empty handle is skipped quietly, so an object that a scene leaves out does not interrupt an
// ending.
void show(const Handle<GameObject>& target, bool on) {
  if (GameObject* go = target.get()) go->setActive(on);
}
}  // namespace

// Freezes the truck first, waits, and then branches on the saved mode. A mode other than career or
// oil tanker gets the freeze, the hidden markers and the sound, and nothing after the wait.
Routine Destination::CheckPointHandler() {
  GameControllerScript& gc = controller();
  if (AudioSource* music = gc.gamePlayMusic.get()) music->volume = kMusicVolumeAtEnd;
  SaveStore& save = engine().save();
  careerLevel = save.get(keys::CareerLevel);
  oilTankerLevel = save.get(keys::OilTankerLevel);
  StopPlayer::instance->StopPlayerStayKinematic(_positionReset->pose());
  ChildDeActive();
  playWinningSound();
  co_await seconds(kFreezeTime);

  // The mode is read after the wait, while the two level numbers were taken before it.
  const std::string mode = save.get(keys::Mode);
  LevelController& level = *LevelController::instance;
  if (mode == keys::kCareer) {
    if (gc.isContorlDialgueOn) gc.ReverseAnimationPlay();
    if (level.isEndingCutScene) {
      showEnding();
      level._levelElements->gameObject().setActive(false);
    } else {
      level._levelElements->gameObject().setActive(true);
    }
    // Career level 2 closes 3 + 2 = 5 seconds after the freeze begins; the other career levels
    // close after 3.
    if (careerLevel == 2) co_await seconds(kLateEndingTime);
    closeCareerLevel(gc, level);
  } else if (mode == keys::kOilTanker) {
    gc.Blend_HardOut();
    if (level.isEndingCutScene) showEnding();
    // The test is the reverse of the career one: oil-tanker level 1 skips the extra wait, and
    // every other level number takes it.
    if (oilTankerLevel != 1) co_await seconds(kLateEndingTime);
    show(gc.canvasController, false);
    show(gc.playerRef, false);
    show(gc.cameraPivot, false);
  }
}

void Destination::showEnding() {
  const CutscenesHandler* cutscenes = CutscenesHandler::instance.get();
  // A missing handler and a handler with no ending chosen both come out as null here and share the
  // error below.
  if (GameObject* ending = cutscenes ? cutscenes->currentEnding.get() : nullptr) {
    ending->setActive(true);
  } else {
    Log::error(who() + ": the level has an ending cut-scene but none was chosen");
  }
}

void Destination::closeCareerLevel(GameControllerScript& gc, LevelController& level) {
  show(gc.canvasController, false);
  // These levels finish at the check-point itself, so the truck and camera stay visible for the
  // celebration. The other levels hide both before their panels open.
  if (level.avoidCollision || level.overSpeeding) {
    engine().save().set(keys::RotateCam, 1);
    callLevelClear();
  } else {
    show(gc.playerRef, false);
    show(gc.cameraPivot, false);
  }
  // Each flag opens its own panel; a level may name more than one.
  const std::pair<bool LevelController::*, Handle<GameObject> GameControllerScript::*> panels[] = {
      {&LevelController::cargoLifter, &GameControllerScript::cargoPanel},
      {&LevelController::forkLifter, &GameControllerScript::forkLifterPanel},
      {&LevelController::firTruck, &GameControllerScript::fireTankerPanel},
      {&LevelController::excavator, &GameControllerScript::excavatorPanel},
      {&LevelController::carTransportation, &GameControllerScript::carTransporterPanel},
      {&LevelController::foodVan, &GameControllerScript::foodVanPanel},
  };
  for (const auto& [flag, panel] : panels)
    if (level.*flag) show(gc.*panel, true);

  // This has to come last, because the plane drop shows again some of what was hidden above.
  if (level.carTransportationInPlane) dropInPlane(gc, level);
}

void Destination::dropInPlane(GameControllerScript& gc, LevelController& level) {
  if (CruiseController* cruise = CruiseController::instance.get(); cruise && cruise->isCruiseControl)
    cruise->CruiseButtonPressed();

  // The truck may have been hidden by closeCareerLevel, so the final drop-off shows it before
  // asking for the level clear.
  if (lastDestination) {
    show(gc.playerRef, true);
    gc.Blend_HardOut();
    show(level.innerPlaneCam, true);
    callLevelClear();
    return;
  }
  // Must precede the assignment to playerRef below, since after that the handle no longer leads to
  // the first vehicle.
  show(gc.playerRef, false);
  GameObject* second = engine().instantiate(*gc._sedanCar02, level.secondCarSpawnPoint->pose());
  if (!second) {
    Log::error(who() + ": the second car could not be made");
    return;
  }
  gc.playerRef = second;
  show(gc.cameraPivot, true);
  show(gc.canvasController, true);
  show(level.secondDummyCar, true);
  show(level.stopHere02, true);
}

}  // namespace lh
