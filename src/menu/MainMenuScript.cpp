/*
 * Drives the menu's screens, settings, avatars and links, and keeps the player's choices in the
 * save store. A screen change goes through transitionTo(), which records the target in
 * currentState and starts panelsTransition(); that routine shows the loading canvas, waits, and
 * has endTransition() switch the panels. For the gameplay state it also starts loading the saved
 * mode's scene. Opening and closing the settings from their buttons skips the canvas and swaps the
 * panels directly. Slider values are saved on every update, the control mode and avatar when they
 * are picked.
 */
#include "menu/MainMenuScript.h"

#include "game/AdsCallerManager.h"

#include <string>

#include "game/AdsCallerManager.h"
#include "game/FirstRun.h"
#include "game/SaveKeys.h"
#include "menu/loadingPanelContainer.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ScriptError.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/vehicle/VehicleRegistry.h"

namespace lh {
namespace {

// The line the loading canvas shows on the way to a screen; null leaves it as it is.
const char* loadingTextFor(MainMenuState state) {
  switch (state) {
    case MainMenuState::PlayScreen: return "MAIN PANEL SELECTION";
    case MainMenuState::SettingsScreen: return "SETTINGS SELECTION";
    case MainMenuState::ModeSelectionScreen: return "MODE SELECTION";
    case MainMenuState::CareerLevelSelection: return "CAREER LEVELS SELECTION";
    case MainMenuState::OilTankerLevelSelection: return "OIL TANKER LEVELS SELECTION";
    case MainMenuState::DrivingSchoolLevelSelection: return "DRIVING SCHOOL LEVELS SELECTION";
    case MainMenuState::VehicleSelectionScreen: return "VEHICLE SELECTION";
    case MainMenuState::TrailerSelectionScreen: return "TRAILER SELECTION";
    case MainMenuState::GamePlayScreen: return "GAMEPLAY SELECTION";
    case MainMenuState::LoadingScreen: return nullptr;
  }
  return nullptr;
}

// Deactivates every entry, then activates the one at `position` if there is one.
void showOnly(const std::vector<Handle<GameObject>>& list, int position) {
  // A position that matches no entry, such as -1, leaves the whole list inactive.
  for (std::size_t i = 0; i < list.size(); ++i) list[i]->setActive(static_cast<int>(i) == position);
}

}  // namespace

SaveStore& MainMenuScript::store() const { return engine().save(); }

void MainMenuScript::start() {
  engine().time().setTimeScale(1.0f);
  currentState = MainMenuState::PlayScreen;

  SaveStore& s = store();
  // Asked before prepareSavedDataAtMenuStart(), which works on the same store and may create the
  // key; asked afterwards, a first run could look like a returning player.
  const bool returning = s.has(keys::FirstTime);
  const bool showAvatars =
      prepareSavedDataAtMenuStart(s, {careerTotalLevels, oilTankerTotalLevels, drivingSchoolTotalLevels});
  // On a first run the volumes are not applied here; update() applies them from the sliders.
  if (returning) {
    AudioListener::setVolume(engine(), s.get(keys::Sound));
    musicAudioSource->volume = s.get(keys::Music);
  }
  // The sliders must hold the saved values before the first update(), which writes slider values
  // back to the save and would otherwise overwrite the stored volumes.
  soundSlider->setValue(s.get(keys::Sound));
  musicSlider->setValue(s.get(keys::Music));

  index = s.get(keys::CurrentVehicle);
  indexTrailer = s.get(keys::CurrentTrailer);
  coinsText->text = std::to_string(s.get(keys::coins));
  ManageCharactersImage();
  if (showAvatars) avatarSelectionPanel->setActive(true);
  startRoutine(ShowBannerFunction(2.0f));
}

Routine MainMenuScript::ShowBannerFunction(float delay) {
  co_await seconds(delay);
  // The ad manager lives in the boot scene and survives into the menu; a menu
  // opened on its own (a test, a scenario) simply has none.
  if (AdsCallerManager* ads = AdsCallerManager::Instance(engine())) ads->ShowBanner();
}

// Both volumes are written whether or not a slider moved, so a value stored under these keys by
// other code while the menu runs is replaced by the slider's.
void MainMenuScript::update() {
  // The sliders are the source of truth: moving one takes effect and is saved at once.
  SaveStore& s = store();
  const float sound = soundSlider->value();
  s.set(keys::Sound, sound);
  AudioListener::setVolume(engine(), sound);
  const float music = musicSlider->value();
  s.set(keys::Music, music);
  musicAudioSource->volume = music;
}

// Ends pending calls and routines with the menu, so a transition caught in its wait does not go on
// to switch panels.
void MainMenuScript::onDisable() {
  cancelInvoke();
  stopAllRoutines();
}

// Resuming sets the scale to 1 rather than restoring the value from before the pause.
void MainMenuScript::onApplicationPause(bool paused) { engine().time().setTimeScale(paused ? 0.0f : 1.0f); }

void MainMenuScript::buttonClick() {
  // A missing source costs only the sound: the error is logged and the caller carries on with its
  // action.
  AudioSource* own = gameObject().getComponent<AudioSource>();
  if (!own) {
    Log::error(gameObject().path() + ": MainMenuScript has no audio source for the click sound");
    return;
  }
  own->playOneShot(click);
}

void MainMenuScript::PrefsManager() {
  normaliseUnlockCounters(store(), {careerTotalLevels, oilTankerTotalLevels, drivingSchoolTotalLevels});
}

// ---------------------------------------------------------------- transitions

void MainMenuScript::transitionTo(MainMenuState state) {
  // panelsTransition() takes no parameter and reads currentState, so the target must be stored
  // before the routine starts.
  currentState = state;
  startRoutine(panelsTransition());
}

// Shows the canvas and its text first, then waits, then switches the panels underneath. An
// ordinary change takes 5 seconds; a gameplay one waits 1 second before the load is requested and
// 5 more after it.
Routine MainMenuScript::panelsTransition() {
  loadingScrenCanvas->setActive(true);
  loadingPanelContainer* panel = loadingScrenCanvas->getComponent<loadingPanelContainer>();
  if (!panel) throw ScriptError(loadingScrenCanvas->path() + " has no loadingPanelContainer");
  const Handle<Text> line = panel->loadingPanelText;
  if (const char* text = loadingTextFor(currentState)) {
    line->text = text;
    // The end of every transition hides the line; a later transition must bring it back.
    line->gameObject().setActive(true);
  }
  if (currentState == MainMenuState::GamePlayScreen) {
    co_await seconds(kGameplayLoadDelay);
    // A mode this build cannot play takes the player back to the modes
    // instead of leaving the menu behind an empty loading screen.
    if (!loadModeScene()) {
      endTransition(MainMenuState::GamePlayScreen);  // puts the level screens away
      // The GamePlayScreen case of endTransition() does not touch this screen, so it is put away
      // separately.
      drivingSchoolLevelsScreen->setActive(false);
      // Changing the target here makes the code below arrive at the mode selection after the usual
      // wait and take the canvas down. The line keeps its gameplay text meanwhile, since that was
      // chosen above.
      currentState = MainMenuState::ModeSelectionScreen;
    }
  }
  co_await seconds(kTransitionSeconds);

  line->gameObject().setActive(false);
  // One copy serves both the panel switch and the canvas test, so they agree even if currentState
  // changes in between.
  const MainMenuState arrived = currentState;
  endTransition(arrived);
  // The gameplay canvas stays up until the new scene replaces the menu.
  if (arrived != MainMenuState::GamePlayScreen) loadingScrenCanvas->setActive(false);
}

bool MainMenuScript::loadModeScene() {
  const std::string mode = store().get(keys::Mode);
  // Stays null when the saved mode matches none of the five names, which is reported separately
  // from a scene the build does not contain.
  const std::string* scene = nullptr;
  if (mode == keys::kCareer) scene = &careerMode;
  else if (mode == keys::kOilTanker) scene = &oilTankerMode;
  else if (mode == keys::kDrivingSchool) scene = &drivingSchoolMode;
  else if (mode == keys::kOpenWorld) scene = &openWorldMode;
  else if (mode == keys::kFree) scene = &freeMode;
  if (!scene) {
    Log::warning(gameObject().path() + ": saved mode '" + mode + "' names no scene; nothing is loaded");
    return false;
  }
  // Checked before the load is requested, so the caller gets false while the menu is still there
  // to return to.
  if (engine().scenes().buildIndexOf(*scene) < 0) {
    Log::error(gameObject().path() + ": the " + mode + " mode's scene '" + *scene + "' is not in this build");
    return false;
  }
  // The load is only started here; true does not mean it has finished, and panelsTransition() goes
  // on with its wait.
  engine().scenes().loadSceneAsync(*scene);
  return true;
}

// The cases switch only some of the panels rather than resetting them all. A new route into a
// screen therefore needs the panel it comes from put away, either here or by the caller, as
// panelsTransition() does for the driving school levels.
void MainMenuScript::endTransition(MainMenuState state) {
  switch (state) {
    case MainMenuState::PlayScreen:
      settingsScreenCanvas->setActive(false);
      careerLevelsScreen->setActive(false);
      playScreenCanvas->setActive(true);
      break;
    case MainMenuState::SettingsScreen:
      playScreenCanvas->setActive(false);
      settingsScreenCanvas->setActive(true);
      break;
    case MainMenuState::ModeSelectionScreen:
      modeSelectionScreen->setActive(true);
      UpdateModes();
      vehicleSelectionPanel->setActive(false);
      trailerSelectionPanel->setActive(false);
      vehiclesCamera->setActive(true);
      trucksParent->setActive(false);
      trailersParent->setActive(false);
      break;
    case MainMenuState::CareerLevelSelection:
      careerLevelsScreen->setActive(true);
      CareerModeSpecs();
      playLevelsSliderAnimation(store().get(keys::LevelsCleared), kCareerAnimationTotal, *careerLevelScrollBar);
      break;
    case MainMenuState::OilTankerLevelSelection:
      // Unlike the career and driving school screens, this one refreshes no progress figures and
      // plays no list animation.
      oilTankerLevelsScreen->setActive(true);
      break;
    case MainMenuState::DrivingSchoolLevelSelection:
      modeSelectionScreen->setActive(false);
      drivingSchoolLevelsScreen->setActive(true);
      DrivingSchoolModeSpecs();
      playLevelsSliderAnimation(store().get(keys::DrivingSchoolLevelsCleared), kDrivingSchoolAnimationTotal,
                                *drivingSchoolLevelScrollBar);
      break;
    case MainMenuState::VehicleSelectionScreen:
      playScreenCanvas->setActive(false);
      vehicleSelectionPanel->setActive(true);
      // Read again on arrival, because start() wrote the text from the save as it was then.
      coinsText->text = std::to_string(store().get(keys::coins));
      vehiclesCamera->setActive(true);
      trucksParent->setActive(true);
      VehicleSelectionButtons(5);
      break;
    case MainMenuState::TrailerSelectionScreen:
      playScreenCanvas->setActive(false);
      careerLevelsScreen->setActive(false);
      vehicleSelectionPanel->setActive(false);
      trailerSelectionPanel->setActive(true);
      vehiclesCamera->setActive(true);
      trucksParent->setActive(false);
      trailersParent->setActive(true);
      VehicleSelectionButtons(5);
      break;
    case MainMenuState::LoadingScreen:
      // No panel changes for this state, but panelsTransition() still takes the loading canvas
      // down afterwards.
      break;
    case MainMenuState::GamePlayScreen:
      trailerSelectionPanel->setActive(false);
      trailersParent->setActive(false);
      vehiclesCamera->setActive(false);
      careerLevelsScreen->setActive(false);
      oilTankerLevelsScreen->setActive(false);
      break;
  }
}

// ---------------------------------------------------------------- play screen and settings

void MainMenuScript::playScreenOptions(int option) {
  // Option 0 goes through a loading transition. Option 2 swaps to the settings at once on tab 0
  // and leaves currentState as it was, since no transition runs. Other values only click.
  buttonClick();
  if (option == 0) {
    transitionTo(MainMenuState::VehicleSelectionScreen);
  } else if (option == 2) {
    playScreenCanvas->setActive(false);
    settingsScreenCanvas->setActive(true);
    SettingsTabsHandler(0);
  }
}

void MainMenuScript::SettingButtons(int number) {
  buttonClick();
  if (number == 0) {
    playScreenCanvas->setActive(true);
    settingsScreenCanvas->setActive(false);
  }
}

void MainMenuScript::SettingsTabsHandler(int number) {
  buttonClick();
  showOnly(settingsTab_Highlighter, number);
  showOnly(settingsTab_Context, number);
  showOnly(settingsTab_Icon, number);
  // Opening the controls tab applies the saved control again, so the marked button and the vehicle
  // input mode match the save.
  if (number == 1) SettingsControls(store().get(keys::Control));
}

void MainMenuScript::SettingsControls(std::string control) {
  // Anything but the three names marks the buttons and stores nothing.
  const bool steering = control == keys::kSteering;
  const bool tilt = control == keys::kTilt;
  if (control == keys::kButtons || steering || tilt) store().set(keys::Control, control);
  // An unknown name falls through to TouchButtons, which agrees with the mark set below:
  // buttonsSelected is lit whenever neither steering nor tilt was named.
  const InputType input = steering ? InputType::SteeringWheel : tilt ? InputType::Tilt : InputType::TouchButtons;
  // Without the registry the choice is still saved and marked; only the vehicle input mode is not
  // updated.
  if (VehicleRegistry* vehicles = engine().module<VehicleRegistry>()) {
    vehicles->setInputType(input);
  } else {
    Log::error(gameObject().path() + ": no vehicle package is installed; the input mode stays as it is");
  }
  buttonsSelected->setActive(!steering && !tilt);
  steeringSelected->setActive(steering);
  tiltSelected->setActive(tilt);
}

void MainMenuScript::SetCharacters(int number) {
  buttonClick();
  // Saved first, because ManageCharactersImage() takes the choice from the store and not from a
  // parameter.
  store().set(keys::CharactersImage, number);
  ManageCharactersImage();
}

// The length of `characters` sets how many entries are visited; its own objects are not switched.
// With four avatars and a saved 2, entry 2 of the other three lists is active and entries 0, 1 and
// 3 are not. A saved number outside the range turns all of them off.
void MainMenuScript::ManageCharactersImage() {
  const int chosen = store().get(keys::CharactersImage);
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const bool on = static_cast<int>(i) == chosen;
    const auto n = static_cast<long long>(i);
    at(characters_Highlighter, n, "characters_Highlighter")->setActive(on);
    at(avatar_PlayCard, n, "avatar_PlayCard")->setActive(on);
    at(profilePic, n, "profilePic")->setActive(on);
  }
}

// ---------------------------------------------------------------- links and quitting

void MainMenuScript::RateUs() { engine().device().openURL(rateUsURL); }
void MainMenuScript::VisitStore() { engine().device().openURL(visitStoreURL); }
void MainMenuScript::PromoLinkOne() { engine().device().openURL(promoLinkOneURL); }
void MainMenuScript::PromoLinkTwo() { engine().device().openURL(promoLinkTwoURL); }
void MainMenuScript::PromoLinkThree() { engine().device().openURL(promoLinkThreeURL); }

// The phone ends the process at once; every host treats the engine's quit the same way.
void MainMenuScript::Quit_YesBtn() { engine().device().quit(); }

}  // namespace lh
