// Creation, start, the per-frame loop and the small helpers the other files share.
#include "game/GameplayController.h"

#include <cmath>
#include <string>

#include "game/SaveKeys.h"
#include "game/Shown.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"

namespace lh {

// Prepares the scene in a fixed order: the saved levels are read before the environment loads, the
// mode's own set-up follows the load, and afterCreation comes last. When readSavedLevels returns
// false, the remaining steps are skipped.
void GameplayController::awake() {
  Engine& e = engine();
  // An earlier scene may have been left while paused, with the time scale at 0.
  e.time().setTimeScale(1.0f);
  e.device().setScreenSleepAllowed(false);

  _deviceMemory = e.device().systemMemoryMB();
  _spawnCheck = false;
  counter = 1.0f;

  if (!readSavedLevels()) return;

  e.scenes().loadScene(environment, LoadMode::Additive);

  modeSetUp();

  MapUI(0.0f, false);
  setShown(*this, StartLoadingPanel, true, "StartLoadingPanel");

  SaveStore& save = e.save();
  save.set(keys::SkipCutScene, 0);

  // The sliders take the saved volumes here because update writes the slider values back every
  // frame; without this their initial positions would replace the player's settings.
  if (soundSlider) soundSlider->setValue(save.get(keys::Sound));
  if (musicSlider) musicSlider->setValue(save.get(keys::Music));

  // Read before PauseswitchToPlayMode, so that the saved control choice is in place when that
  // runs.
  typeOfControl = save.get(keys::Control);
  e.time().setTimeScale(1.0f);
  IsAlreadyPaused = false;
  PauseswitchToPlayMode();

  afterCreation();
}

void GameplayController::start() {
  currentState = GameState::isObjective;
  findMobileInput();
}

void GameplayController::update() {
  Engine& e = engine();
  const float dt = e.time().deltaTime();
  SaveStore& save = e.save();

  // The timer is only shown at level clear; running out ends nothing.
  int index = 0;
  if (std::vector<float>* timers = levelTimerList(index)) {
    if (index >= 0 && static_cast<std::size_t>(index) < timers->size()) {
      float& t = (*timers)[static_cast<std::size_t>(index)];
      // Stops at the first value of 0 or less: 0.01 with a frame of 0.016 ends at -0.006, which
      // takeTimeLeft still turns into 0 minutes and 0 seconds.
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

  // Only a tenth of the frame time is added, so 60 seconds of running add 6.
  if (distanceRunning()) presentLevelTimer += dt * 0.1f;

  // Clears the mark of a watched rewarded ad on the next frame. The value 2, stored by the menu's
  // reward, is left alone.
  if (save.get(keys::RewardWacthed) == 1) save.set(keys::RewardWacthed, 0);
}

void GameplayController::lateUpdate() {
  // The pause sets a tiny speed so that the frame it was pressed in still ends
  // normally; from here on the game holds still.
  if (IsAlreadyPaused) engine().time().setTimeScale(0.0f);
}

void GameplayController::onApplicationPause(bool paused) {
  // Coming back to the app restores normal speed only if the player had not paused; otherwise the
  // game stays at 0.
  engine().time().setTimeScale(paused || IsAlreadyPaused ? 0.0f : 1.0f);
}

// distanceRunning returns a reference to the derived class's static flag, so this assignment
// changes that flag and update sees it.
void GameplayController::DistanceCheck(bool check) { distanceRunning() = check; }

void GameplayController::MapUI(float val, bool interact) {
  if (!_miniMapUI) {
    reportOnce(miniMapErrorReported_, "_miniMapUI is not set");
    return;
  }
  _miniMapUI->setAlpha(val);
  _miniMapUI->interactable = interact;
}

Routine GameplayController::StartTraffic(float delay) {
  // The delay comes first even on devices that then get no traffic. The limit is exclusive: 2048
  // MB starts none, 3072 MB does.
  co_await seconds(delay);
  // Small devices cannot afford the AI cars.
  if (_deviceMemory > 2048) startTrafficSystem();
}

void GameplayController::OffStartLoadingPnel() { setShown(*this, StartLoadingPanel, false, "StartLoadingPanel"); }

bool GameplayController::InternetStatus() { return engine().device().internetReachable(); }

void GameplayController::applyMasterVolume(float volume) { AudioListener::setVolume(engine(), volume); }

// A missing music source is passed over without a log line, as update calls this every frame.
void GameplayController::applyMusicVolume(float volume) {
  if (AudioSource* music = gamePlayMusic.get()) music->volume = volume;
}

// --- small helpers

void GameplayController::logError(const std::string& message) const {
  Log::error(gameObject().path() + " (" + typeName() + "): " + message);
}

// The caller passes the flag that remembers the report, so an error met every frame gives one line
// per flag and controller.
void GameplayController::reportOnce(bool& reported, const std::string& message) {
  if (reported) return;
  reported = true;
  logError(message);
}

void GameplayController::setText(const Handle<Text>& target, const std::string& value, const char* field) {
  if (Text* t = target.get()) {
    t->text = value;
    return;
  }
  logError(std::string(field) + " is not set");
}

// Fractions are cut off, not rounded: 125.7 gives 2 minutes and 5 seconds.
void GameplayController::takeTimeLeft(float t) {
  mins = static_cast<int>(t / 60.0f);
  secs = static_cast<int>(std::fmod(t, 60.0f));
}

void GameplayController::takeTimeLeft(const std::vector<float>& timers, int levelNumber) {
  // The dialog shows the time that was left, not the time used.
  const int index = levelNumber - 1;
  if (index >= 0 && static_cast<std::size_t>(index) < timers.size()) {
    takeTimeLeft(timers[static_cast<std::size_t>(index)]);
    return;
  }
  logError("level " + std::to_string(levelNumber) + " has no entry in its level timer list of size " +
           std::to_string(timers.size()));
}

}  // namespace lh
