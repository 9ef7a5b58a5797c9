/*
 * Runs open-world missions from the dialog's answer to the return to free roaming. A trigger
 * volume fills in missionType and resetPoint; Yes then starts ManageMission, which picks the next
 * mission of that type, spawns it and moves the player to its start. The mission ends through
 * MissionCompleteFunction, which pays a reward, or MissionExitFunction, which does not. Both
 * freeze the truck, swap it for a fresh one behind the loading panel, and destroy the mission
 * object last, because the swap still needs its spawn point. The timed routines share
 * currentMission, treasureCount and currentActiveMission.
 */
#include "openworld/OpenWorldController.h"

#include "game/SaveKeys.h"
#include "game/Shown.h"
#include "gameplay/GameControllerScript.h"
#include "openworld/MissionController.h"
#include "openworld/TreasureArray.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ScriptError.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleRegistry.h"

namespace lh {

std::string OpenWorldController::who() const { return gameObject().path() + " (OpenWorldController)"; }

void OpenWorldController::awake() { instance = this; }

void OpenWorldController::Yes() {
  engine().time().setTimeScale(1.0f);
  setShown(*this, missionTriggerPanel, false, "missionTriggerPanel");
  LoadingPanelActive();
  // ManageMission waits this delay twice when a mission starts, so the loading panel covers about
  // 2.5 seconds; when nothing starts it waits once.
  startRoutine(ManageMission(1.25f));
}

// Declining does not advance a saved turn, so accepting later gives the mission that would have
// come now.
void OpenWorldController::No() {
  setShown(*this, missionTriggerPanel, false, "missionTriggerPanel");
  engine().time().setTimeScale(1.0f);
}

void OpenWorldController::ExitMission() {
  // Completion and exit both replace the truck and destroy the active mission, so an exit must not
  // be started in the middle of a completion.
  if (completing_) {
    Log::warning(who() + ": the mission is already complete and the truck is on its way back");
    return;
  }
  startRoutine(MissionExitFunction());
}

// Moves the saved turn on by one and wraps it at the list's end. With 3 missions, a saved 0 gives
// 1 and a saved 2 gives 0; a saved -5 becomes -4, whose remainder -1 is lifted to 2. With an empty
// list the saved value is returned unchanged, so callers must test the length before using the
// result as an index.
int OpenWorldController::IncrementAndClampSavedTurn(std::string_view savedKey, int missionArrayLength) {
  SaveStore& save = engine().save();
  const int saved = save.getInt(savedKey);
  currentMission = saved;
  if (missionArrayLength <= 0) {
    Log::error("Mission array length is 0, cannot perform modulo operation.");
    save.setInt(savedKey, saved);
    return saved;
  }
  // The turn advances before it is used; a negative saved value still lands in range.
  currentMission = ((saved + 1) % missionArrayLength + missionArrayLength) % missionArrayLength;
  save.setInt(savedKey, currentMission);
  return currentMission;
}

// Target of the hunt that currentMission points at, or 0 with an error logged when the index is
// out of range or the entry is empty.
int OpenWorldController::currentTarget() const {
  if (currentMission < 0 || currentMission >= static_cast<int>(treasureMission.size()) ||
      !treasureMission[static_cast<std::size_t>(currentMission)]) {
    Log::error(who() + ": there is no treasure hunt " + std::to_string(currentMission) + " in treasureMission");
    return 0;
  }
  return treasureMission[static_cast<std::size_t>(currentMission)]->target();
}

// With 2 treasures found and a target of 5 the text reads 2 / 5.
void OpenWorldController::showTreasureCount() {
  setText(treasureCountText, std::to_string(treasureCount) + " / " + std::to_string(currentTarget()),
          "treasureCountText");
}

// Only counts and shows. The target is tested in CheckTreasureCount, which has to be called
// afterwards for the new treasure to be included.
void OpenWorldController::IncrementMissionCount() {
  ++treasureCount;
  showTreasureCount();
}

void OpenWorldController::CheckTreasureCount() {
  // With no hunt running there is no target to reach.
  if (currentMission < 0 || currentMission >= static_cast<int>(treasureMission.size())) {
    Log::error(who() + ": a treasure was counted but there is no treasure hunt " + std::to_string(currentMission));
    return;
  }
  if (treasureCount >= currentTarget()) startRoutine(MissionCompleteFunction());
}

bool OpenWorldController::startMissionFrom(const std::vector<Handle<GameObject>>& missions,
                                           std::string_view savedKey) {
  const int length = static_cast<int>(missions.size());
  // The turn is saved before the template is checked, so an empty entry uses up its turn and the
  // next accepted mission of this type is the one after it.
  const int index = IncrementAndClampSavedTurn(savedKey, length);
  if (length <= 0) return false;
  currentMission = index;
  const Handle<GameObject>& mission = lh::at(missions, index, "mission list");
  if (!mission) {
    Log::error(who() + ": mission " + std::to_string(index) + " of " + missionType + " has no template");
    return false;
  }
  currentActiveMission = engine().instantiate(*mission);
  return currentActiveMission.get() != nullptr;
}

bool OpenWorldController::startChosenMission() {
  // Treasure hunts do not go through startMissionFrom: their template sits inside a TreasureArray,
  // and they need the counter panel set up as well.
  if (missionType == "Treasure") {
    const int length = static_cast<int>(treasureMission.size());
    const int index = IncrementAndClampSavedTurn(keys::TreasureMission.name, length);
    if (length <= 0) return false;
    currentMission = index;
    const Handle<TreasureArray>& hunt = lh::at(treasureMission, index, "OpenWorldController.treasureMission");
    if (!hunt || !hunt->treasureTemplate) {
      Log::error(who() + ": treasure hunt " + std::to_string(index) + " has no template");
      return false;
    }
    currentActiveMission = engine().instantiate(*hunt->treasureTemplate);
    setShown(*this, treasureCountSubPanel, true, "treasureCountSubPanel");
    // Reset before the text is written, so the panel opens at 0. The target shown beside it is
    // looked up through currentMission, which must already hold this hunt's index.
    treasureCount = 0;
    showTreasureCount();
    return currentActiveMission.get() != nullptr;
  }
  if (missionType == "Log") return startMissionFrom(logMission, keys::LogMission.name);
  if (missionType == "Container") return startMissionFrom(containerMission, keys::ContainerMission.name);
  if (missionType == "ContainerLifter") return startMissionFrom(containerLifterMission, keys::ContainerLifterMission.name);
  if (missionType == "WoodenBox") return startMissionFrom(woodenBoxMission, keys::WoodenBoxMission.name);
  if (missionType == "CarTransportation")
    return startMissionFrom(carTransportationMission, keys::CarTransportationMission.name);
  // Reached when missionType is empty or matches none of the names above; no saved turn is
  // touched.
  Log::error(who() + ": the mission type '" + missionType + "' names no mission list");
  return false;
}

// Starts the mission first and waits afterwards. The wait gives the new mission's
// MissionController time to publish itself and swap in its own vehicle, and the steps below read
// both results.
Routine OpenWorldController::ManageMission(float delay) {
  completing_ = false;
  const bool started = startChosenMission();
  co_await seconds(delay);

  // With nothing started the free roam goes on where it was: the truck stays
  // and the open-world content stays shown.
  if (!started) {
    Log::error(who() + ": no " + missionType + " mission was started");
    LoadingPanelDeActive();
    co_return;
  }
  GameControllerScript* gc = GameControllerScript::instance.get();
  MissionController* mission = MissionController::instance.get();
  if (gc && gc->playerRef && mission && mission->_spawnPoint) {
    // When the mission could not spawn its own vehicle, playerRef is still the former truck, and
    // this is what brings it to the start.
    gc->playerRef->transform().setPositionAndRotation(mission->_spawnPoint->position(),
                                                      mission->_spawnPoint->rotation());
  } else {
    Log::error(who() + ": no player truck or mission spawn point to start the mission at");
  }
  showOpenWorldContent(false);
  // The mission may have replaced the player's vehicle, so the minimap needs the new body as its
  // target.
  pointMiniMapAtPlayer();
  setShown(*this, exitMission, true, "exitMission");
  co_await seconds(delay);

  LoadingPanelDeActive();
}

// Plays the ending in timed steps of 1, 2.5, 6, 2 and 0.5 seconds, 12 in all, with the reward paid
// after the first 3.5. The order matters: the truck is frozen before the celebration, swapped
// behind the loading panel, and released only when the panel is gone.
Routine OpenWorldController::MissionCompleteFunction() {
  // A second treasure past the target, or a drop-off touched twice, must not pay again.
  if (completing_) {
    Log::warning(who() + ": the mission is already complete and pays once");
    co_return;
  }
  completing_ = true;
  StopPlayerWithKinematic();
  co_await seconds(1.0);

  SaveStore& save = engine().save();
  // RotateCam is 1 for the length of the celebration and is put back to 0 once the truck has been
  // replaced.
  save.set(keys::RotateCam, 1);
  if (GameControllerScript* gc = GameControllerScript::instance.get())
    setShown(*this, gc->canvasController, false, "GameControllerScript.canvasController");
  setMiniMapAlpha(0.0f);
  // Written before addCoins runs, so the coin display opens with the balance as it was without the
  // reward.
  setText(coinsText, std::to_string(save.get(keys::coins)), "coinsText");
  setShown(*this, coinsAttractionParent, true, "coinsAttractionParent");
  co_await seconds(2.5);

  setText(coinsText, std::to_string(keys::addCoins(save, kMissionReward)), "coinsText");
  setShown(*this, confettiEffect, true, "confettiEffect");
  co_await seconds(6.0);

  setShown(*this, treasureCountSubPanel, false, "treasureCountSubPanel");
  LoadingPanelActive();
  const MissionController* mission = MissionController::instance.get();
  // After a container lifter mission the old vehicle is kept for now and destroyed in the last
  // step; for other missions respawnPlayer destroys it at once.
  respawnPlayer(mission && mission->trailer_ContainerLifter);
  showOpenWorldContent(true);
  save.set(keys::RotateCam, 0);
  if (ChaseCamera* camera = engine().findObjectOfType<ChaseCamera>()) camera->autoChangeCamera = false;
  co_await seconds(2.0);

  // Looked up again instead of reusing the earlier pointer, since the object could have gone
  // during the waits.
  if (GameControllerScript* gc = GameControllerScript::instance.get())
    setShown(*this, gc->canvasController, true, "GameControllerScript.canvasController");
  setMiniMapAlpha(1.0f);
  setShown(*this, confettiEffect, false, "confettiEffect");
  setShown(*this, coinsAttractionParent, false, "coinsAttractionParent");
  setShown(*this, exitMission, false, "exitMission");
  LoadingPanelDeActive();
  ResumePlayerWithKinematic();
  treasureCount = 0;
  co_await seconds(0.5);

  if (ChaseCamera* camera = engine().findObjectOfType<ChaseCamera>()) camera->ThirdPerson();
  // The mission object has to last until here: respawnPlayer took the spawn point from its
  // MissionController.
  if (GameObject* m = currentActiveMission.get()) engine().destroy(*m);
  if (GameObject* old = previousVehicle.get()) engine().destroy(*old);
  // Cleared at the very end, so a repeated completion or an exit request is refused until the old
  // objects have been dealt with.
  completing_ = false;
}

// The short way back, about 2.6 seconds: the same swap as after a completion, but without coins,
// confetti or camera changes, and the old vehicle is not kept even after a container lifter
// mission.
Routine OpenWorldController::MissionExitFunction() {
  StopPlayerWithKinematic();
  co_await seconds(0.1);

  setShown(*this, treasureCountSubPanel, false, "treasureCountSubPanel");
  LoadingPanelActive();
  respawnPlayer(false);
  showOpenWorldContent(true);
  co_await seconds(2.0);

  setShown(*this, exitMission, false, "exitMission");
  LoadingPanelDeActive();
  ResumePlayerWithKinematic();
  treasureCount = 0;
  co_await seconds(0.5);

  if (GameObject* m = currentActiveMission.get()) engine().destroy(*m);
}

void OpenWorldController::respawnPlayer(bool keepOld) {
  GameControllerScript* gc = GameControllerScript::instance.get();
  if (!gc) {
    Log::error(who() + ": there is no gameplay controller to give a fresh truck to");
    return;
  }
  // The fresh truck comes from the saved selection in truckArray, so the player gets the plain
  // truck back whatever trailer or lifter the mission used.
  const int selected = engine().save().get(keys::SelectedVehicle);
  GameObject* old = gc->playerRef.get();
  if (old) {
    if (keepOld) {
      previousVehicle = old;
    } else {
      engine().destroy(*old);
    }
  }
  const MissionController* mission = MissionController::instance.get();
  // Checked here rather than thrown: this runs inside a timed sequence.
  if (selected < 0 || selected >= static_cast<int>(gc->truckArray.size())) {
    Log::error(who() + ": SelectedVehicle " + std::to_string(selected) + " is outside GameControllerScript.truckArray (" +
               std::to_string(gc->truckArray.size()) + ")");
    return;
  }
  const Handle<GameObject>& truck = gc->truckArray[static_cast<std::size_t>(selected)];
  if (!truck || !mission || !mission->_spawnPoint) {
    Log::error(who() + ": no truck template or mission spawn point to make the fresh truck at");
    return;
  }
  GameObject* fresh = engine().instantiate(*truck, mission->_spawnPoint->pose());
  if (fresh) MissionController::handOver(*gc, old, *fresh);
  else gc->playerRef = fresh;
  if (fresh && resetPoint) {
    fresh->transform().setPositionAndRotation(resetPoint->position(), resetPoint->rotation());
  } else {
    Log::error(who() + ": resetPoint is not set");
  }
  // playerRef has changed, so the minimap must be given the new body.
  pointMiniMapAtPlayer();
}

// Panel and minimap switch in opposite directions. A caller must follow up with
// LoadingPanelDeActive, or the minimap stays invisible.
void OpenWorldController::LoadingPanelActive() {
  setShown(*this, oWLoadingPanel, true, "oWLoadingPanel");
  setMiniMapAlpha(0.0f);
}

void OpenWorldController::LoadingPanelDeActive() {
  setShown(*this, oWLoadingPanel, false, "oWLoadingPanel");
  setMiniMapAlpha(1.0f);
}

// Taking away control alone would let a moving truck roll on; a kinematic body is no longer moved
// by forces, so it stays put.
void OpenWorldController::StopPlayerWithKinematic() {
  const VehicleRegistry* vehicles = engine().module<VehicleRegistry>();
  VehicleController* v = vehicles ? vehicles->activeVehicle() : nullptr;
  if (!v) {
    Log::error(who() + ": there is no player vehicle to stop");
    return;
  }
  v->canControl = false;
  if (Rigidbody* body = v->body()) body->setKinematic(true);
}

// Undoes both halves of StopPlayerWithKinematic. The active vehicle is asked for anew, so after a
// respawn this can be a different truck from the one that was stopped.
void OpenWorldController::ResumePlayerWithKinematic() {
  const VehicleRegistry* vehicles = engine().module<VehicleRegistry>();
  VehicleController* v = vehicles ? vehicles->activeVehicle() : nullptr;
  if (!v) {
    Log::error(who() + ": there is no player vehicle to give control back to");
    return;
  }
  v->canControl = true;
  if (Rigidbody* body = v->body()) body->setKinematic(false);
}

// A missing text is logged and skipped, so one unset field does not break off a timed sequence.
void OpenWorldController::setText(const Handle<Text>& target, const std::string& value, const char* field) {
  if (Text* t = target.get()) {
    t->text = value;
    return;
  }
  Log::error(who() + ": " + field + " is not set");
}

void OpenWorldController::setMiniMapAlpha(float alpha) {
  GameControllerScript* gc = GameControllerScript::instance.get();
  if (CanvasGroup* group = gc ? gc->_miniMapUI.get() : nullptr) {
    group->setAlpha(alpha);
    return;
  }
  Log::error(who() + ": the gameplay controller's _miniMapUI is not set");
}

// To be called after each change of playerRef, because the map keeps the target it was last given.
void OpenWorldController::pointMiniMapAtPlayer() {
  GameControllerScript* gc = GameControllerScript::instance.get();
  Minimap* map = gc ? gc->_miniMap.get() : nullptr;
  if (!map) {
    Log::error(who() + ": the gameplay controller's _miniMap is not set");
    return;
  }
  map->setTarget(gc->playerBody());
}

void OpenWorldController::showOpenWorldContent(bool on) {
  GameControllerScript* gc = GameControllerScript::instance.get();
  // Without a gameplay controller an empty handle is passed on, with the field's name for the
  // message.
  setShown(*this, gc ? gc->OW_TemplateVarialble : Handle<GameObject>(), on,
           "GameControllerScript.OW_TemplateVarialble");
}

// Lists run state such as currentMission and treasureCount beside the settings, and the dialog and
// mission steps as operations; completing_ is left out.
void OpenWorldController::reflect(TypeBuilder<OpenWorldController>& t) {
  t.field(LH_FIELD(OpenWorldController, oWLoadingPanel))
      .field(LH_FIELD(OpenWorldController, missionTriggerPanel))
      .field(LH_FIELD(OpenWorldController, titleText))
      .field(LH_FIELD(OpenWorldController, contextText))
      .field(LH_FIELD(OpenWorldController, icon))
      .field(LH_FIELD(OpenWorldController, treasureCountSubPanel))
      .field(LH_FIELD(OpenWorldController, treasureCountText))
      .field(LH_FIELD(OpenWorldController, exitMission))
      .field(LH_FIELD(OpenWorldController, confettiEffect))
      .field(LH_FIELD(OpenWorldController, coinsAttractionParent))
      .field(LH_FIELD(OpenWorldController, coinsText))
      .field(LH_FIELD(OpenWorldController, treasureMission))
      .field(LH_FIELD(OpenWorldController, logMission))
      .field(LH_FIELD(OpenWorldController, containerMission))
      .field(LH_FIELD(OpenWorldController, containerLifterMission))
      .field(LH_FIELD(OpenWorldController, woodenBoxMission))
      .field(LH_FIELD(OpenWorldController, carTransportationMission))
      .field(LH_FIELD(OpenWorldController, missionType))
      .field(LH_FIELD(OpenWorldController, resetPoint))
      .field(LH_FIELD(OpenWorldController, currentMission))
      .field(LH_FIELD(OpenWorldController, currentActiveMission))
      .field(LH_FIELD(OpenWorldController, treasureCount))
      .field(LH_FIELD(OpenWorldController, previousVehicle))
      .op(LH_OP(OpenWorldController, Yes))
      .op(LH_OP(OpenWorldController, No))
      .op(LH_OP(OpenWorldController, ExitMission))
      .op(LH_OP(OpenWorldController, IncrementMissionCount))
      .op(LH_OP(OpenWorldController, CheckTreasureCount))
      .op(LH_OP(OpenWorldController, MissionCompleteFunction))
      .op(LH_OP(OpenWorldController, MissionExitFunction))
      .op(LH_OP(OpenWorldController, ManageMission))
      .op(LH_OP(OpenWorldController, LoadingPanelActive))
      .op(LH_OP(OpenWorldController, LoadingPanelDeActive))
      .op(LH_OP(OpenWorldController, StopPlayerWithKinematic))
      .op(LH_OP(OpenWorldController, ResumePlayerWithKinematic));
}

}  // namespace lh
