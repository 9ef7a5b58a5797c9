// Creation, start, the per-frame loop and the instantiation of level and vehicle.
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

void GameControllerScript::awake() {
  Engine& e = engine();
  e.time().setTimeScale(1.0f);
  e.device().setScreenSleepAllowed(false);

  _deviceMemory = e.device().systemMemoryMB();
  _spawnCheck = false;
  counter = 1.0f;

  SaveStore& save = e.save();
  careerlevel = save.get(keys::CareerLevel);
  oilTankerLevel = save.get(keys::OilTankerLevel);
  // The scene plays a level it has, whatever the save says.
  if (oilTankerMode && !settlePlayableLevel(e, gameObject().path() + " (GameControllerScript)", keys::OilTankerLevel,
                                            oilTankerLevelTemplates, oilTankerLevel))
    return;

  e.scenes().loadScene(environment, LoadMode::Additive);

  ModeWiseChecks();

  MapUI(0.0f, false);
  setShown(StartLoadingPanel, true, "StartLoadingPanel");

  save.set(keys::SkipCutScene, 0);

  if (soundSlider) soundSlider->setValue(save.get(keys::Sound));
  if (musicSlider) musicSlider->setValue(save.get(keys::Music));

  typeOfControl = save.get(keys::Control);
  e.time().setTimeScale(1.0f);
  IsAlreadyPaused = false;
  PauseswitchToPlayMode();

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
  currentState = GameState::isObjective;
  instance = this;
  skipCheck = false;
  _reverseParking = false;
  findMobileInput();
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

void GameControllerScript::reportOnce(bool& reported, const std::string& message) {
  if (reported) return;
  reported = true;
  Log::error(gameObject().path() + " (GameControllerScript): " + message);
}

void GameControllerScript::update() {
  Engine& e = engine();
  const float dt = e.time().deltaTime();
  SaveStore& save = e.save();

  counter += dt;
  if (static_cast<long long>(counter) % 100 == 0 && !counterCheck && levelWantsRain()) {
    counterCheck = true;
    if (SkyboxChanger* sky = SkyboxChanger::instance.get()) sky->startRain();
  }

  // The timer is only shown at level clear; running out ends nothing.
  int index = 0;
  if (std::vector<float>* timers = levelTimerList(index)) {
    if (index >= 0 && static_cast<std::size_t>(index) < timers->size()) {
      float& t = (*timers)[static_cast<std::size_t>(index)];
      if (t > 0.0f) t -= dt;
    } else {
      reportOnce(timerErrorReported_, "level " + std::to_string(index + 1) +
                                          " has no entry in its level timer list of size " +
                                          std::to_string(timers->size()));
    }
  }

  // Volumes follow the sliders every frame, so whatever else set them lasts one frame.
  if (soundSlider) save.set(keys::Sound, soundSlider->value());
  else reportOnce(sliderErrorReported_, "soundSlider is not set, so the sound volume cannot change");
  applyMasterVolume(save.get(keys::Sound));
  if (musicSlider) save.set(keys::Music, musicSlider->value());
  else reportOnce(sliderErrorReported_, "musicSlider is not set, so the music volume cannot change");
  applyMusicVolume(save.get(keys::Music));

  if (isGamePlay) presentLevelTimer += dt * 0.1f;

  if (save.get(keys::RewardWacthed) == 1) save.set(keys::RewardWacthed, 0);
}

void GameControllerScript::lateUpdate() {
  // The pause sets a tiny speed so that the frame it was pressed in still ends
  // normally; from here on the game holds still.
  if (IsAlreadyPaused) engine().time().setTimeScale(0.0f);
}

void GameControllerScript::onApplicationPause(bool paused) {
  engine().time().setTimeScale(paused || IsAlreadyPaused ? 0.0f : 1.0f);
}

void GameControllerScript::DistanceCheck(bool check) { isGamePlay = check; }

void GameControllerScript::MapUI(float val, bool interact) {
  if (!_miniMapUI) {
    reportOnce(miniMapErrorReported_, "_miniMapUI is not set");
    return;
  }
  _miniMapUI->setAlpha(val);
  _miniMapUI->interactable = interact;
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
    Log::error(gameObject().path() + " (GameControllerScript): " + field + " has no level template to instantiate");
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
}

void GameControllerScript::ManageVehicles() {
  const int i = engine().save().get(keys::SelectedVehicle);
  currentTruck = i;

  Handle<GameObject> chosen;
  const char* field = "currentPlayer";
  if (careerMode) {
    switch (careerlevel) {
      case 1: case 10: chosen = at(truckArray, i, field = "truckArray"); break;
      case 3: chosen = _containerLifter; field = "_containerLifter"; break;
      case 6: chosen = _fireTruck; field = "_fireTruck"; break;
      case 12: chosen = _ambulance; field = "_ambulance"; break;
      case 13: chosen = _foodVan; field = "_foodVan"; break;
      case 15: chosen = _sedanCar01; field = "_sedanCar01"; break;
      default: chosen = at(truckTrailerArray, i, field = "truckTrailerArray"); break;
    }
  } else if (oilTankerMode) {
    if (oilTankerLevel == 1) chosen = at(truckArray, i, field = "truckArray");
    else chosen = at(truckTrailerArray, i, field = "truckTrailerArray");
  } else if (freeMode) {
    chosen = at(truckTrailerArray, i, field = "truckTrailerArray");
  } else if (openWorldMode) {
    chosen = at(truckArray, i, field = "truckArray");
  } else {
    chosen = currentPlayer;
  }

  currentPlayer = chosen;
  if (!chosen) {
    Log::error(gameObject().path() + " (GameControllerScript): " + field + " has no vehicle template to instantiate");
    return;
  }
  Pose pose = chosen->transform().pose();
  if (!spawnPose(pose)) return;
  playerRef = engine().instantiate(*chosen, pose);
}

Routine GameControllerScript::StartTraffic(float delay) {
  co_await seconds(delay);
  // Small devices cannot afford the AI cars.
  if (_deviceMemory > 2048) startTrafficSystem();
}

void GameControllerScript::OffStartLoadingPnel() { setShown(StartLoadingPanel, false, "StartLoadingPanel"); }

bool GameControllerScript::InternetStatus() { return engine().device().internetReachable(); }

// --- the level object and the engine packages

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
    Log::error(gameObject().path() + " (GameControllerScript): no level has started, so the vehicle has no spawn point");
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

void GameControllerScript::applyMasterVolume(float volume) { AudioListener::setVolume(engine(), volume); }

void GameControllerScript::applyMusicVolume(float volume) {
  if (AudioSource* music = gamePlayMusic.get()) music->volume = volume;
}

// --- small helpers shared by the three files

void GameControllerScript::setShown(const Handle<GameObject>& target, bool on, const char* field) {
  if (GameObject* go = target.get()) {
    go->setActive(on);
    return;
  }
  Log::error(gameObject().path() + " (GameControllerScript): " + field + " is not set");
}

void GameControllerScript::setAllShown(const std::vector<Handle<GameObject>>& targets, bool on, const char* field) {
  for (std::size_t i = 0; i < targets.size(); ++i) {
    if (GameObject* go = targets[i].get()) {
      go->setActive(on);
    } else {
      Log::error(gameObject().path() + " (GameControllerScript): " + field + "[" + std::to_string(i) + "] is not set");
    }
  }
}

void GameControllerScript::setText(const Handle<Text>& target, const std::string& value, const char* field) {
  if (Text* t = target.get()) {
    t->text = value;
    return;
  }
  Log::error(gameObject().path() + " (GameControllerScript): " + field + " is not set");
}

}  // namespace lh

namespace lh {

void GameControllerScript::reflect(TypeBuilder<GameControllerScript>& t) {
  using G = GameControllerScript;
  // settings
  t.field("careerMode", &G::careerMode)
      .field("_cameraBlender", &G::_cameraBlender)
      .field("impulse", &G::impulse)
      .field("directionalLight", &G::directionalLight)
      .field("_congratsPSEffects", &G::_congratsPSEffects)
      .field("_miniMap", &G::_miniMap)
      .field("oilTankerMode", &G::oilTankerMode)
      .field("openWorldMode", &G::openWorldMode)
      .field("freeMode", &G::freeMode)
      .field("environment", &G::environment)
      .field("explosionEffect", &G::explosionEffect)
      .field("cameraObj", &G::cameraObj)
      .field("cameraPivot", &G::cameraPivot)
      .field("_miniMapUI", &G::_miniMapUI)
      .field("canvasController", &G::canvasController)
      .field("engineStart", &G::engineStart)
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
      .field("StartLoadingPanel", &G::StartLoadingPanel)
      .field("loadingOnFootPanel", &G::loadingOnFootPanel)
      .field("levelClearDialogue", &G::levelClearDialogue)
      .field("pauseDialogue", &G::pauseDialogue)
      .field("gameOverDialogue", &G::gameOverDialogue)
      .field("congratulationsPanel", &G::congratulationsPanel)
      .field("_brake_IndicationArrows", &G::_brake_IndicationArrows)
      .field("_reverseParkingSlider", &G::_reverseParkingSlider)
      .field("_onFootCanvas", &G::_onFootCanvas)
      .field("_onFootParent", &G::_onFootParent)
      .field("_onFootCharacter", &G::_onFootCharacter)
      .field("_onFootCam", &G::_onFootCam)
      .field("_onFootSwitchButton", &G::_onFootSwitchButton)
      .field("truckArray", &G::truckArray)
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
      .field("controls", &G::controls)
      .field("pauseTab_Highlighter", &G::pauseTab_Highlighter)
      .field("pauseTab_Context", &G::pauseTab_Context)
      .field("clearTab_Highlighter", &G::clearTab_Highlighter)
      .field("clearTab_Context", &G::clearTab_Context)
      .field("failedTab_Highlighter", &G::failedTab_Highlighter)
      .field("failedTab_Context", &G::failedTab_Context)
      .field("clearGameTime", &G::clearGameTime)
      .field("clearReward", &G::clearReward)
      .field("clearDistance", &G::clearDistance)
      .field("clearTotalReward", &G::clearTotalReward)
      .field("failedGameTime", &G::failedGameTime)
      .field("failedReward", &G::failedReward)
      .field("failedDistance", &G::failedDistance)
      .field("failedTotalReward", &G::failedTotalReward)
      .field("soundSlider", &G::soundSlider)
      .field("musicSlider", &G::musicSlider)
      .field("buttonsSelected", &G::buttonsSelected)
      .field("steeringSelected", &G::steeringSelected)
      .field("tiltSelected", &G::tiltSelected)
      .field("leftIndicator", &G::leftIndicator)
      .field("rightIndicator", &G::rightIndicator)
      .field("headlightIcon", &G::headlightIcon)
      .field("doubleIndicatorIcon", &G::doubleIndicatorIcon)
      .field("btnPressedColor", &G::btnPressedColor)
      .field("gamePlayMusic", &G::gamePlayMusic)
      .field("currentPlayer", &G::currentPlayer);
  // state
  t.field("currentState", &G::currentState)
      .field("playerRef", &G::playerRef)
      .field("currentTruck", &G::currentTruck)
      .field("careerlevel", &G::careerlevel)
      .field("oilTankerLevel", &G::oilTankerLevel)
      .field("_deviceMemory", &G::_deviceMemory)
      .field("counter", &G::counter)
      .field("counterCheck", &G::counterCheck)
      .field("presentLevelTimer", &G::presentLevelTimer)
      .field("mins", &G::mins)
      .field("secs", &G::secs)
      .field("levelTime", &G::levelTime)
      .field("typeOfControl", &G::typeOfControl)
      .field("IsAlreadyPaused", &G::IsAlreadyPaused)
      .field("isLevelClear", &G::isLevelClear)
      .field("isContorlDialgueOn", &G::isContorlDialgueOn)
      .field("_cargoTrailer", &G::_cargoTrailer)
      .field("_carTransporter", &G::_carTransporter)
      .field("_ferrisLevel", &G::_ferrisLevel)
      .field("_spawnCheck", &G::_spawnCheck)
      .field("isOnFootSwitched", &G::isOnFootSwitched)
      .field("mobileInputSystem", &G::mobileInputSystem)
      .field("_reverseParking", &G::_reverseParking)
      .field("currentAnim", &G::currentAnim)
      .field("OW_TemplateVarialble", &G::OW_TemplateVarialble);
  // operations
  t.op("DistanceCheck", &G::DistanceCheck)
      .op("LevelsInstantiation", &G::LevelsInstantiation)
      .op("VehicleInstantiation", &G::VehicleInstantiation)
      .op("ManageVehicles", &G::ManageVehicles)
      .op("StartTraffic", &G::StartTraffic)
      .op("OffStartLoadingPnel", &G::OffStartLoadingPnel)
      .op("InternetStatus", &G::InternetStatus)
      .op("pauseGame", &G::pauseGame)
      .op("pauseElements", &G::pauseElements)
      .op("PauseTabsHandler", &G::PauseTabsHandler)
      .op("Congratulations_LevelClear", &G::Congratulations_LevelClear)
      .op("LevelClear", &G::LevelClear)
      .op("LevelProceeds", &G::LevelProceeds)
      .op("ClearTabsHandler", &G::ClearTabsHandler)
      .op("levelClearMenu", &G::levelClearMenu)
      .op("gameOver", &G::gameOver)
      .op("FailedTabsHandler", &G::FailedTabsHandler)
      .op("gameOverMenu", &G::gameOverMenu)
      .op("DoubleReward", &G::DoubleReward)
      .op("controlSelectionFunction", &G::controlSelectionFunction)
      .op("selectControls", &G::selectControls)
      .op("switchToPlayMode", &G::switchToPlayMode)
      .op("PauseselectControls", &G::PauseselectControls)
      .op("PauseswitchToPlayMode", &G::PauseswitchToPlayMode)
      .op("ControlsActive", &G::ControlsActive)
      .op("ControlsDeActive", &G::ControlsDeActive)
      .op("toggleEngine", &G::toggleEngine)
      .op("toggleEngineOff", &G::toggleEngineOff)
      .op("LeftInd", &G::LeftInd)
      .op("RightInd", &G::RightInd)
      .op("DoubleInd", &G::DoubleInd)
      .op("HeadLights", &G::HeadLights)
      .op("playSound", &G::playSound)
      .op("Blend_Cut", &G::Blend_Cut)
      .op("Blend_EaseIn", &G::Blend_EaseIn)
      .op("Blend_HardIn", &G::Blend_HardIn)
      .op("Blend_HardOut", &G::Blend_HardOut)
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
