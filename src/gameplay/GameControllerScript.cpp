// The modes' creation steps, the rain, and the instantiation of level and vehicle.
#include "gameplay/GameControllerScript.h"

#include <cmath>
#include <string>

#include "boot/SaveKeys.h"
#include "environment/SkyboxChanger.h"
#include "gameplay/PlayableLevel.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ScriptError.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "objectives/LevelController.h"
#include "services/AdsCallerManager.h"

namespace lh {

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
    save.set(keys::FreeLevelsCleared, 1);
  } else if (openWorldMode) {
    save.set(keys::OpenWorldLevelsCleared, 1);
  }
}

void GameControllerScript::start() {
  GameplayController::start();
  instance = this;
  skipCheck = false;
  _reverseParking = false;
}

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
  if (static_cast<long long>(counter) % 100 == 0 && !counterCheck && levelWantsRain()) {
    counterCheck = true;
    if (SkyboxChanger* sky = SkyboxChanger::instance.get()) sky->startRain();
  }
  GameplayController::update();
}

Routine GameControllerScript::LevelsInstantiation(float delay) {
  co_await seconds(delay);
  Engine& e = engine();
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
    co_return;
  }
  if (!level) {
    logError(std::string(field) + " has no level template to instantiate");
    co_return;
  }
  GameObject* made = e.instantiate(*level);
  if (openWorld) OW_TemplateVarialble = made;
}

Routine GameControllerScript::VehicleInstantiation(float delay) {
  co_await seconds(delay);
  _spawnCheck = true;
  ManageVehicles();
  if (playerRef) playerRef->setActive(levelWantsPlayerOn());
  if (_skipPending) {
    _skipPending = false;
    skipCutScene();
  }
}

void GameControllerScript::ManageVehicles() {
  const int i = engine().save().get(keys::SelectedVehicle);
  currentTruck = i;

  Handle<GameObject> chosen;
  const char* field = "currentPlayer";
  // A saved choice the lists do not hold drives the first truck rather than none.
  auto pick = [&](std::vector<Handle<GameObject>>& list, const char* name) {
    field = name;
    if (list.empty()) return Handle<GameObject>();
    if (i < 0 || i >= static_cast<int>(list.size())) {
      Log::warning(gameObject().path() + " (GameControllerScript): saved \"SelectedVehicle\" " + std::to_string(i) +
                   " is outside " + name + " (" + std::to_string(list.size()) + "); driving truck 0");
      return list.front();
    }
    return list[static_cast<std::size_t>(i)];
  };
  if (careerMode) {
    switch (careerlevel) {
      case 1: case 10: chosen = pick(truckArray, "truckArray"); break;
      case 3: chosen = _containerLifter; field = "_containerLifter"; break;
      case 6: chosen = _fireTruck; field = "_fireTruck"; break;
      case 12: chosen = _ambulance; field = "_ambulance"; break;
      case 13: chosen = _foodVan; field = "_foodVan"; break;
      case 15: chosen = _sedanCar01; field = "_sedanCar01"; break;
      default: chosen = pick(truckTrailerArray, "truckTrailerArray"); break;
    }
  } else if (oilTankerMode) {
    if (oilTankerLevel == 1) chosen = pick(truckArray, "truckArray");
    else chosen = pick(truckTrailerArray, "truckTrailerArray");
  } else if (freeMode) {
    chosen = pick(truckTrailerArray, "truckTrailerArray");
  } else if (openWorldMode) {
    chosen = pick(truckArray, "truckArray");
  } else {
    chosen = currentPlayer;
  }

  currentPlayer = chosen;
  if (!chosen) {
    logError(std::string(field) + " has no vehicle template to instantiate");
    return;
  }
  Pose pose = chosen->transform().pose();
  if (!spawnPose(pose)) return;
  playerRef = engine().instantiate(*chosen, pose);
}

// --- the level object

bool GameControllerScript::levelWantsRain() const {
  const LevelController* level = LevelController::instance.get();
  return level && level->isRainStart;
}

bool GameControllerScript::levelWantsPlayerOn() const {
  const LevelController* level = LevelController::instance.get();
  return level && level->isPlayerOn;
}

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
  t.inherit(GameplayController::sharedType());
  // settings
  t.field("careerMode", &G::careerMode)
      .field("directionalLight", &G::directionalLight)
      .field("_congratsPSEffects", &G::_congratsPSEffects)
      .field("oilTankerMode", &G::oilTankerMode)
      .field("openWorldMode", &G::openWorldMode)
      .field("freeMode", &G::freeMode)
      .field("cameraPivot", &G::cameraPivot)
      .field("reverseParkingPanel", &G::reverseParkingPanel)
      .field("controlDialogue", &G::controlDialogue)
      .field("lifterPanel", &G::lifterPanel)
      .field("cargoPanel", &G::cargoPanel)
      .field("forkLifterPanel", &G::forkLifterPanel)
      .field("excavatorPanel", &G::excavatorPanel)
      .field("avoidCollisionPanel", &G::avoidCollisionPanel)
      .field("fireTankerPanel", &G::fireTankerPanel)
      .field("carTransporterPanel", &G::carTransporterPanel)
      .field("foodVanPanel", &G::foodVanPanel)
      .field("loadingOnFootPanel", &G::loadingOnFootPanel)
      .field("_brake_IndicationArrows", &G::_brake_IndicationArrows)
      .field("_reverseParkingSlider", &G::_reverseParkingSlider)
      .field("_onFootCanvas", &G::_onFootCanvas)
      .field("_onFootParent", &G::_onFootParent)
      .field("_onFootCharacter", &G::_onFootCharacter)
      .field("_onFootCam", &G::_onFootCam)
      .field("_onFootSwitchButton", &G::_onFootSwitchButton)
      .field("truckTrailerArray", &G::truckTrailerArray)
      .field("_containerLifter", &G::_containerLifter)
      .field("_fireTruck", &G::_fireTruck)
      .field("_ambulance", &G::_ambulance)
      .field("_foodVan", &G::_foodVan)
      .field("_sedanCar01", &G::_sedanCar01)
      .field("_sedanCar02", &G::_sedanCar02)
      .field("careerLevelsTemplates", &G::careerLevelsTemplates)
      .field("careerLevelTimer", &G::careerLevelTimer)
      .field("oilTankerLevelTemplates", &G::oilTankerLevelTemplates)
      .field("oilTankerLevelTimer", &G::oilTankerLevelTimer)
      .field("openWorldGlobalTemplate", &G::openWorldGlobalTemplate)
      .field("freeLevelTemplate", &G::freeLevelTemplate)
      .field("currentPlayer", &G::currentPlayer);
  // state
  t.field("careerlevel", &G::careerlevel)
      .field("oilTankerLevel", &G::oilTankerLevel)
      .field("counterCheck", &G::counterCheck)
      .field("isContorlDialgueOn", &G::isContorlDialgueOn)
      .field("_cargoTrailer", &G::_cargoTrailer)
      .field("_carTransporter", &G::_carTransporter)
      .field("_ferrisLevel", &G::_ferrisLevel)
      .field("isOnFootSwitched", &G::isOnFootSwitched)
      .field("_reverseParking", &G::_reverseParking)
      .field("currentAnim", &G::currentAnim)
      .field("OW_TemplateVarialble", &G::OW_TemplateVarialble);
  // operations
  t.op("LevelsInstantiation", &G::LevelsInstantiation)
      .op("VehicleInstantiation", &G::VehicleInstantiation)
      .op("ManageVehicles", &G::ManageVehicles)
      .op("skipCutScene", &G::skipCutScene)
      .op("SwitchToObstacleMode", &G::SwitchToObstacleMode)
      .op("SwitchToGameplay", &G::SwitchToGameplay)
      .op("ReverseAnimationPlay", &G::ReverseAnimationPlay)
      .op("IncrementSlider", &G::IncrementSlider)
      .op("SwitchToOnFoot", &G::SwitchToOnFoot)
      .op("SwitchToVehicleFunc", &G::SwitchToVehicleFunc)
      .op("InsideVehicleTrigger", &G::InsideVehicleTrigger)
      .op("OutsideVehicleTrigger", &G::OutsideVehicleTrigger);
}

}  // namespace lh
