// How a destination ends a level, one routine per kind of level: the career's
// and oil tanker's check-point finish, the hand-over to the container lifter's
// unloading, and the open world's mission drop-off.
#include "objectives/Destination.h"

#include "game/LiveLookup.h"
#include "game/SaveKeys.h"
#include "game/Shown.h"
#include "gameplay/CutscenesHandler.h"
#include "gameplay/GameControllerScript.h"
#include "gameplay/LevelController.h"
#include "objectives/EndingHooks.h"
#include "objectives/StopPlayer.h"
#include "objectives/VehicleManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tween.h"
#include "platform/vehicle/VehicleController.h"
#include "vehicle/CruiseController.h"

namespace lh {

// The check-point finish runs in two parts around a three-second freeze. Before it the music
// drops, the truck is held and the markers vanish; after it the saved mode picks the career or the
// oil-tanker closing.
Routine Destination::CheckPointHandler() {
  GameControllerScript& gc = controller();
  if (AudioSource* music = gc.gamePlayMusic.get()) music->volume = kMusicVolumeAtEnd;
  SaveStore& save = engine().save();
  // Taken before the wait and kept in fields, so a save changed during the freeze does not alter
  // which closing delay applies.
  careerLevel = save.get(keys::CareerLevel);
  oilTankerLevel = save.get(keys::OilTankerLevel);
  StopPlayer::instance->StopPlayerStayKinematic(_positionReset->pose());
  ChildDeActive();
  playWinningSound();
  co_await seconds(kFreezeTime);

  const std::string mode = save.get(keys::Mode);
  LevelController& level = *LevelController::instance;
  if (mode == keys::kCareer) {
    if (gc.isContorlDialgueOn) gc.ReverseAnimationPlay();
    // With an ending cut-scene the level's elements make way for it; otherwise they are made
    // visible.
    if (level.isEndingCutScene) {
      showEnding();
      level._levelElements->gameObject().setActive(false);
    } else {
      level._levelElements->gameObject().setActive(true);
    }
    // The pause delays closeCareerLevel, so on level 2 the canvas, truck and camera stay as they
    // are for two more seconds.
    if (careerLevel == 2) co_await seconds(kLateEndingTime);
    closeCareerLevel(gc, level);
  } else if (mode == keys::kOilTanker) {
    gc.Blend_HardOut();
    if (level.isEndingCutScene) showEnding();
    // Level 1 hides the driving view 3 seconds after the freeze began, level 3 after 3 + 2 = 5.
    if (oilTankerLevel != 1) co_await seconds(kLateEndingTime);
    setShown(gc.canvasController, false);
    setShown(gc.playerRef, false);
    setShown(gc.cameraPivot, false);
  }
}

void Destination::showEnding() {
  const CutscenesHandler* cutscenes = CutscenesHandler::instance.get();
  // Covers both a missing handler and an empty choice, so either case is logged and the closing
  // continues.
  if (GameObject* ending = cutscenes ? cutscenes->currentEnding.get() : nullptr) {
    ending->setActive(true);
  } else {
    Log::error(who() + ": the level has an ending cut-scene but none was chosen");
  }
}

// Hides the driving canvas, then either asks for the level clear or hides the truck and camera,
// and afterwards opens the panels the level's flags name. The plane drop may then bring parts of
// the driving view back.
void Destination::closeCareerLevel(GameControllerScript& gc, LevelController& level) {
  setShown(gc.canvasController, false);
  if (level.avoidCollision || level.overSpeeding) {
    // Written before the level clear is requested, so the celebration starts with the value
    // already in the save.
    engine().save().set(keys::RotateCam, 1);
    callLevelClear();
  } else {
    setShown(gc.playerRef, false);
    setShown(gc.cameraPivot, false);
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
  // Each pair holds member pointers, so level.*flag and gc.*panel read the live objects. A new
  // kind of unloading needs one more row in the table.
  for (const auto& [flag, panel] : panels)
    if (level.*flag) setShown(gc.*panel, true);

  if (level.carTransportationInPlane) dropInPlane(gc, level);
}

// Handles both plane drop-offs: the last one ends the level, and an earlier one replaces the
// player's vehicle with a second car and returns to driving.
void Destination::dropInPlane(GameControllerScript& gc, LevelController& level) {
  if (CruiseController* cruise = CruiseController::instance.get(); cruise && cruise->isCruiseControl)
    cruise->CruiseButtonPressed();

  if (lastDestination) {
    // Reverses the hiding that closeCareerLevel does when neither the collision nor the speeding
    // flag is set.
    setShown(gc.playerRef, true);
    gc.Blend_HardOut();
    setShown(level.innerPlaneCam, true);
    callLevelClear();
    return;
  }
  // Hides the first vehicle while playerRef still refers to it; the assignment further down moves
  // the handle to the new car.
  setShown(gc.playerRef, false);
  GameObject* second = engine().instantiate(*gc._sedanCar02, level.secondCarSpawnPoint->pose());
  // On failure playerRef keeps the first vehicle, and the steps that resume driving are not
  // reached.
  if (!second) {
    Log::error(who() + ": the second car could not be made");
    return;
  }
  gc.playerRef = second;
  // The canvas was hidden at the start of the closing and the camera possibly too, so both are
  // shown again for the second car.
  setShown(gc.cameraPivot, true);
  setShown(gc.canvasController, true);
  setShown(level.secondDummyCar, true);
  setShown(level.stopHere02, true);
}

// Changes from driving to unloading. The truck is stopped and the panels are swapped at once,
// while the hook, camera and trigger follow after kLifterStartTime.
Routine Destination::ContainerLifterOperation() {
  GameControllerScript& gc = controller();
  ChildDeActive();
  gc.Blend_HardOut();
  Handle<Transform> drop;
  if (gc.careerMode) {
    drop = LevelController::instance->_dropPosContainer;
  } else if (gc.openWorldMode) {
    // Looked up by interface, so this routine needs no knowledge of which open-world class
    // supplies the pose.
    if (const auto* mission = game::findLive<ContainerDropPoint>(engine())) drop = mission->containerDropPoint();
  }
  // An empty pose is only logged: the lifter panel still opens, with the truck left where it was.
  if (const Transform* at = drop.get()) StopPlayer::instance->StopPlayerStayKinematic(at->pose());
  else Log::error(who() + ": no container drop pose to stop the lifter at");
  setShown(gc.canvasController, false);
  setShown(gc.lifterPanel, true);
  co_await seconds(kLifterStartTime);

  // A missing lifter does not end the routine; the camera, and in career the drop trigger, are
  // still switched on.
  if (HookLifter* lifter = game::findLive<HookLifter>(engine())) lifter->ButtonActive("Down");
  else Log::error(who() + ": there is no lifter panel to hand the hook to");
  setShown(VehicleManager::instance->_lifterCam, true);
  if (gc.careerMode) setShown(LevelController::instance->_dropContainerTrigger, true);
}

// Brings the truck to the drop-off, hides the markers, waits and then reports the mission
// complete. A missing vehicle is logged but does not hold back the completion.
Routine Destination::OpenWorldDestinationHandler(float delay) {
  const Transform& to = *_positionReset;
  VehicleController* v = StopPlayer::playerVehicle(engine());
  Rigidbody* body = v ? v->body() : nullptr;
  if (body) {
    Transform& truck = body->transform();
    // With a tween system the truck glides into place over a second; without one it is placed
    // there at once.
    if (auto* tweens = engine().module<TweenSystem>()) {
      tweens->move(truck, to.position(), kOpenWorldGlideTime);
      tweens->rotate(truck, to.rotation(), kOpenWorldGlideTime);
    } else {
      truck.setPositionAndRotation(to.position(), to.rotation());
    }
  } else {
    Log::error(who() + ": no player vehicle to bring to the drop-off");
  }
  ChildDeActive();
  // The trigger passes kOpenWorldDelay, 1 second, which matches the glide time. A shorter delay
  // would complete the mission while the truck is still moving.
  co_await seconds(delay);

  // On the open-world controller's object: the completion destroys the
  // mission, this destination with it, at its end.
  if (OpenWorldMissions* world = game::findLive<OpenWorldMissions>(engine()))
    world->completeMission();
  else
    Log::error(who() + ": there is no open-world controller to complete the mission");
}

}  // namespace lh
