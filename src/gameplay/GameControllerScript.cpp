// The modes' creation steps, the rain, and the instantiation of level and vehicle.
#include "gameplay/GameControllerScript.h"

#include <cmath>
#include <string>

#include "game/AdsCallerManager.h"
#include "game/LiveLookup.h"
#include "game/SaveKeys.h"
#include "gameplay/ControllerHooks.h"
#include "gameplay/LevelController.h"
#include "gameplay/PlayableLevel.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ScriptError.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"

namespace lh {

// Loads both level numbers but settles just the active mode's against its template list. The index
// arithmetic in LevelsInstantiation and levelTimerList relies on the number left here; false
// reports that no level could be settled.
bool GameControllerScript::readSavedLevels() {
  SaveStore& save = engine().save();
  careerlevel = save.get(keys::CareerLevel);
  oilTankerLevel = save.get(keys::OilTankerLevel);
  // The scene plays a level it has, whatever the save says.
  if (oilTankerMode && !settlePlayableLevel(engine(), gameObject().path() + " (GameControllerScript)",
                                            keys::OilTankerLevel, oilTankerLevelTemplates, oilTankerLevel))
    return false;
  if (careerMode && !settlePlayableLevel(engine(), gameObject().path() + " (GameControllerScript)", keys::CareerLevel,
                                         careerLevelsTemplates, careerlevel))
    return false;
  return true;
}

void GameControllerScript::afterCreation() {
  if (AdsCallerManager* manager = ads()) manager->ShowBanner();
}

// Raises the flags that the current level needs. The level numbers must already be loaded: with
// careerlevel still 0, no case would match. Flags are never lowered here, so they depend on their
// false defaults in a new controller.
void GameControllerScript::ModeWiseChecks() {
  SaveStore& save = engine().save();
  if (careerMode) {
    switch (careerlevel) {
      case 1: isContorlDialgueOn = true; break;
      case 4: case 5: case 7: case 8: case 9: case 14: _cargoTrailer = true; break;
      case 11: _carTransporter = true; break;
      default: break;
    }
  } else if (oilTankerMode) {
    if (oilTankerLevel == 1) isContorlDialgueOn = true;
    if (oilTankerLevel == 9) _ferrisLevel = true;
  } else if (freeMode) {
    isContorlDialgueOn = true;
    // A fixed 1 rather than a count, so playing again leaves the same value.
    save.set(keys::FreeLevelsCleared, 1);
  } else if (openWorldMode) {
    save.set(keys::OpenWorldLevelsCleared, 1);
  }
}

void GameControllerScript::start() {
  GameplayController::start();
  instance = this;
  // Static, so it outlives the scene: without this reset a skip in the previous scene would still
  // count in this one.
  skipCheck = false;
  _reverseParking = false;
}

// The index is written only when a list is returned, so a caller must test the pointer first.
// Level 3 gives index 2; the list's length is not checked here. Free and open-world scenes return
// nullptr, having no timers per level.
std::vector<float>* GameControllerScript::levelTimerList(int& index) {
  if (careerMode) {
    index = careerlevel - 1;
    return &careerLevelTimer;
  }
  if (oilTankerMode) {
    index = oilTankerLevel - 1;
    return &oilTankerLevelTimer;
  }
  return nullptr;
}

void GameControllerScript::update() {
  counter += engine().time().deltaTime();
  // The cast drops the fraction, so the test passes for a whole second in every hundred: 0.4 gives
  // 0 and passes, 1.5 gives 1 and fails, and the next chance runs from 100 to just under 101. A
  // level that wants rain but starts after the first second therefore waits for the next window.
  if (static_cast<long long>(counter) % 100 == 0 && !counterCheck && levelWantsRain()) {
    // Set before the lookup, so the start is tried once and a scene with no RainMaker is not
    // searched again each frame.
    counterCheck = true;
    if (RainMaker* sky = game::findLive<RainMaker>(engine())) sky->startRain();
  }
  GameplayController::update();
}

Routine GameControllerScript::LevelsInstantiation(float delay) {
  co_await seconds(delay);
  Engine& e = engine();
  // Remembers which setting the chosen branch reads, so that the error below can name it.
  const char* field = nullptr;
  bool openWorld = false;
  Handle<GameObject> level;
  if (careerMode) {
    field = "careerLevelsTemplates";
    level = at(careerLevelsTemplates, careerlevel - 1, field);
  } else if (oilTankerMode) {
    field = "oilTankerLevelTemplates";
    level = at(oilTankerLevelTemplates, oilTankerLevel - 1, field);
  } else if (freeMode) {
    field = "freeLevelTemplate";
    level = freeLevelTemplate;
  } else if (openWorldMode) {
    field = "openWorldGlobalTemplate";
    level = openWorldGlobalTemplate;
    openWorld = true;
  } else {
    // With no mode flag set there is no level to create, and that is not logged as an error.
    co_return;
  }
  if (!level) {
    logError(std::string(field) + " has no level template to instantiate");
    co_return;
  }
  GameObject* made = e.instantiate(*level);
  // Only the open-world instance is kept here; the other levels are reached through
  // LevelController::instance.
  if (openWorld) OW_TemplateVarialble = made;
}

Routine GameControllerScript::VehicleInstantiation(float delay) {
  // The level must have started by the end of this wait, because ManageVehicles takes the spawn
  // point from it.
  co_await seconds(delay);
  _spawnCheck = true;
  ManageVehicles();
  // The vehicle is created first and then shown or hidden as the level asks, so a level with
  // isPlayerOn false has its vehicle in place but inactive.
  if (playerRef) playerRef->setActive(levelWantsPlayerOn());
  if (_skipPending) {
    // Cleared before the call, so a deferred skip is carried out once. It comes last because the
    // skip was held back until the truck was placed.
    _skipPending = false;
    skipCutScene();
  }
}

// Chooses a template by mode and level, then creates it at the level's spawn point. currentPlayer
// takes the choice even if it is empty or cannot be placed, while playerRef changes only when a
// vehicle is really created.
void GameControllerScript::ManageVehicles() {
  const int i = engine().save().get(keys::SelectedVehicle);
  currentTruck = i;

  Handle<GameObject> chosen;
  const char* field = "currentPlayer";
  // A saved choice the lists do not hold drives the first truck rather than none.
  auto pick = [&](std::vector<Handle<GameObject>>& list, const char* name) {
    field = name;
    // An empty handle leads to the error below, which names this list because field was set first.
    if (list.empty()) return Handle<GameObject>();
    // With five trucks, 0 to 4 are used as saved, while -1 and 5 both fall back to truck 0.
    if (i < 0 || i >= static_cast<int>(list.size())) {
      Log::warning(gameObject().path() + " (GameControllerScript): saved \"SelectedVehicle\" " + std::to_string(i) +
                   " is outside " + name + " (" + std::to_string(list.size()) + "); driving truck 0");
      return list.front();
    }
    return list[static_cast<std::size_t>(i)];
  };
  if (careerMode) {
    switch (careerlevel) {
      case 1: case 10: chosen = pick(LH_NAMED(truckArray)); break;
      // Levels with a vehicle of their own ignore the saved choice. Each sets field by hand, since
      // it does not go through pick.
      case 3: chosen = _containerLifter; field = "_containerLifter"; break;
      case 6: chosen = _fireTruck; field = "_fireTruck"; break;
      case 12: chosen = _ambulance; field = "_ambulance"; break;
      case 13: chosen = _foodVan; field = "_foodVan"; break;
      case 15: chosen = _sedanCar01; field = "_sedanCar01"; break;
      default: chosen = pick(LH_NAMED(truckTrailerArray)); break;
    }
  } else if (oilTankerMode) {
    if (oilTankerLevel == 1) chosen = pick(LH_NAMED(truckArray));
    else chosen = pick(LH_NAMED(truckTrailerArray));
  } else if (freeMode) {
    chosen = pick(LH_NAMED(truckTrailerArray));
  } else if (openWorldMode) {
    chosen = pick(LH_NAMED(truckArray));
  } else {
    chosen = currentPlayer;
  }

  currentPlayer = chosen;
  if (!chosen) {
    logError(std::string(field) + " has no vehicle template to instantiate");
    return;
  }
  // The template's own pose is just a starting value: spawnPose replaces it whole or stops the
  // creation.
  Pose pose = chosen->transform().pose();
  if (!spawnPose(pose)) return;
  playerRef = engine().instantiate(*chosen, pose);
}

// --- the level object

bool GameControllerScript::levelWantsRain() const {
  // No started level counts as no rain, so update can ask in every frame while the level is still
  // being placed.
  const LevelController* level = LevelController::instance.get();
  return level && level->isRainStart;
}

bool GameControllerScript::levelWantsPlayerOn() const {
  const LevelController* level = LevelController::instance.get();
  return level && level->isPlayerOn;
}

// Writes pose only on success. The two failures are logged apart, as one means that no level is
// running and the other that the level lacks a setting.
bool GameControllerScript::spawnPose(Pose& pose) const {
  const LevelController* level = LevelController::instance.get();
  if (!level) {
    logError("no level has started, so the vehicle has no spawn point");
    return false;
  }
  const Transform* spawn = level->_spawnPoint.get();
  if (!spawn) {
    Log::error(level->gameObject().path() + " (LevelController): _spawnPoint is not set, so the vehicle cannot be placed");
    return false;
  }
  pose = spawn->pose();
  return true;
}

void GameControllerScript::reflect(TypeBuilder<GameControllerScript>& t) {
  using G = GameControllerScript;
  // Brings in the shared controller's registered surface before this class adds its own. A new
  // field or operation must be listed below to be reachable by name; _skipPending and _rotateTyre
  // are not listed.
  t.inherit(GameplayController::sharedType());
  // settings
  t.field(LH_FIELD(G, careerMode))
      .field(LH_FIELD(G, directionalLight))
      .field(LH_FIELD(G, _congratsPSEffects))
      .field(LH_FIELD(G, oilTankerMode))
      .field(LH_FIELD(G, openWorldMode))
      .field(LH_FIELD(G, freeMode))
      .field(LH_FIELD(G, cameraPivot))
      .field(LH_FIELD(G, reverseParkingPanel))
      .field(LH_FIELD(G, controlDialogue))
      .field(LH_FIELD(G, lifterPanel))
      .field(LH_FIELD(G, cargoPanel))
      .field(LH_FIELD(G, forkLifterPanel))
      .field(LH_FIELD(G, excavatorPanel))
      .field(LH_FIELD(G, avoidCollisionPanel))
      .field(LH_FIELD(G, fireTankerPanel))
      .field(LH_FIELD(G, carTransporterPanel))
      .field(LH_FIELD(G, foodVanPanel))
      .field(LH_FIELD(G, loadingOnFootPanel))
      .field(LH_FIELD(G, _brake_IndicationArrows))
      .field(LH_FIELD(G, _reverseParkingSlider))
      .field(LH_FIELD(G, _onFootCanvas))
      .field(LH_FIELD(G, _onFootParent))
      .field(LH_FIELD(G, _onFootCharacter))
      .field(LH_FIELD(G, _onFootCam))
      .field(LH_FIELD(G, _onFootSwitchButton))
      .field(LH_FIELD(G, truckTrailerArray))
      .field(LH_FIELD(G, _containerLifter))
      .field(LH_FIELD(G, _fireTruck))
      .field(LH_FIELD(G, _ambulance))
      .field(LH_FIELD(G, _foodVan))
      .field(LH_FIELD(G, _sedanCar01))
      .field(LH_FIELD(G, _sedanCar02))
      .field(LH_FIELD(G, careerLevelsTemplates))
      .field(LH_FIELD(G, careerLevelTimer))
      .field(LH_FIELD(G, oilTankerLevelTemplates))
      .field(LH_FIELD(G, oilTankerLevelTimer))
      .field(LH_FIELD(G, openWorldGlobalTemplate))
      .field(LH_FIELD(G, freeLevelTemplate))
      .field(LH_FIELD(G, currentPlayer));
  // state
  t.field(LH_FIELD(G, careerlevel))
      .field(LH_FIELD(G, oilTankerLevel))
      .field(LH_FIELD(G, counterCheck))
      .field(LH_FIELD(G, isContorlDialgueOn))
      .field(LH_FIELD(G, _cargoTrailer))
      .field(LH_FIELD(G, _carTransporter))
      .field(LH_FIELD(G, _ferrisLevel))
      .field(LH_FIELD(G, isOnFootSwitched))
      .field(LH_FIELD(G, _reverseParking))
      .field(LH_FIELD(G, currentAnim))
      .field(LH_FIELD(G, OW_TemplateVarialble));
  // operations
  t.op(LH_OP(G, LevelsInstantiation))
      .op(LH_OP(G, VehicleInstantiation))
      .op(LH_OP(G, ManageVehicles))
      .op(LH_OP(G, skipCutScene))
      .op(LH_OP(G, SwitchToObstacleMode))
      .op(LH_OP(G, SwitchToGameplay))
      .op(LH_OP(G, ReverseAnimationPlay))
      .op(LH_OP(G, IncrementSlider))
      .op(LH_OP(G, SwitchToOnFoot))
      .op(LH_OP(G, SwitchToVehicleFunc))
      .op(LH_OP(G, InsideVehicleTrigger))
      .op(LH_OP(G, OutsideVehicleTrigger));
}

}  // namespace lh
