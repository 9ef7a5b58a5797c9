// Mode cards, mode locks and the level screens of the main menu.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "game/SaveKeys.h"
#include "menu/MainMenuScript.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ScriptError.h"
#include "platform/Value.h"
#include "platform/tween/Tween.h"

namespace lh {

// One mode's card on the mode screen. It has a chosen and an open look, each with its own texts
// and bar; both are filled together, so UpdateSelectedTex() can swap looks without recomputing
// progress.
struct MainMenuScript::ModeCard {
  Handle<GameObject>& selectedTex;
  Handle<GameObject>& unlockedTex;
  Handle<Scrollbar>& progressSelected;
  Handle<Scrollbar>& progressUnlocked;
  Handle<Text>& percentageSelected;
  Handle<Text>& percentageUnlocked;
  Handle<Text>& levelsSelected;
  Handle<Text>& levelsUnlocked;
};

// Parallel lists for one level screen: entry i in each belongs to level i + 1. refreshLevels()
// takes the number of levels from locked, so the other two need at least as many entries.
struct MainMenuScript::LevelList {
  std::vector<Handle<GameObject>>& locked;
  std::vector<Handle<GameObject>>& unlocked;
  std::vector<Handle<GameObject>>& selected;
};

struct MainMenuScript::ProgressPanel {
  Handle<Text>& totalLevels;
  Handle<Text>& remainingLevels;
  Handle<Text>& percentageText;
  Handle<Scrollbar>& progressBar;
  Handle<GameObject>& shinnyStars;
  // The three floats are references into the script, so progressPanel() leaves the computed
  // numbers there as well as on screen.
  float& remaining;
  float& percentage;
  float& progress;
};

namespace {

// The order here is the numbering card() uses: position 0 is career and 4 is free. Reordering one
// without the other would highlight the wrong card.
constexpr std::array<std::string_view, 5> kModes = {keys::kCareer, keys::kOilTanker, keys::kDrivingSchool,
                                                     keys::kOpenWorld, keys::kFree};

// Rounds to the nearest whole number, halves to the even neighbour (the default
// rounding mode, which nothing in the game changes).
float percentageOf(int cleared, int totalLevels) {
  // 1 of 3 gives 33.3 and so 33; 1 of 8 gives exactly 12.5 and so 12. The callers turn away a
  // totalLevels of 0 or less before this division.
  return std::nearbyint(static_cast<float>(cleared) / static_cast<float>(totalLevels) * 100.0f);
}

// How many stars a percentage earns. At exactly 25, 50 or 75 the lower count is kept:
// a quarter is reached, not passed.
int starsFor(float percentage) {
  if (percentage <= 0.0f) return 0;
  // The percentage arrives already rounded, so 17 of 67 levels (25.4) comes in as 25 and earns one
  // star, while 26 earns two.
  if (percentage <= 25.0f) return 1;
  if (percentage <= 50.0f) return 2;
  if (percentage <= 75.0f) return 3;
  return 4;
}

}  // namespace

// ---------------------------------------------------------------- mode screen

MainMenuScript::ModeCard MainMenuScript::card(int mode) {
  switch (mode) {
    case 0:
      return {careerSelectedTex,        careerUnlockedTex,        careerProgressSelected, careerProgressUnlocked,
              careerPercentageSelected, careerPercentageUnlocked, careerLevelsSelected,   careerLevelsUnlocked};
    case 1:
      return {oilTankerSelectedTex,        oilTankerUnlockedTex,        oilTankerProgressSelected,
              oilTankerProgressUnlocked,   oilTankerPercentageSelected, oilTankerPercentageUnlocked,
              oilTankerLevelsSelected,     oilTankerLevelsUnlocked};
    case 2:
      return {drivingSchoolSelectedTex,        drivingSchoolUnlockedTex,        drivingSchoolProgressSelected,
              drivingSchoolProgressUnlocked,   drivingSchoolPercentageSelected, drivingSchoolPercentageUnlocked,
              drivingSchoolLevelsSelected,     drivingSchoolLevelsUnlocked};
    case 3:
      return {openWorldSelectedTex,        openWorldUnlockedTex,        openWorldProgressSelected,
              openWorldProgressUnlocked,   openWorldPercentageSelected, openWorldPercentageUnlocked,
              openWorldLevelsSelected,     openWorldLevelsUnlocked};
    default:
      return {freeSelectedTex,        freeUnlockedTex,        freeProgressSelected, freeProgressUnlocked,
              freePercentageSelected, freePercentageUnlocked, freeLevelsSelected,   freeLevelsUnlocked};
  }
}

// Each locked overlay follows the counter of an earlier mode: oil tanker waits for career, driving
// school for oil tanker, and the last two both wait for driving school. Reaching
// kModeUnlockCounter exactly is enough to open a mode.
void MainMenuScript::UpdateModes() {
  const SaveStore& s = store();
  // Career is always open; its overlay is never touched.
  oilTankerLockedTex->setActive(s.get(keys::LevelsCleared) < kModeUnlockCounter);
  drivingSchoolLockedTex->setActive(s.get(keys::OilTankerLevelsCleared) < kModeUnlockCounter);
  const bool schoolOpen = s.get(keys::DrivingSchoolLevelsCleared) >= kModeUnlockCounter;
  openWorldLockedTex->setActive(!schoolOpen);
  freeLockedTex->setActive(!schoolOpen);
  UpdateSelectedTex(s.get(keys::Mode));
  ModesSpecs();
}

// Chooses a mode by name, saves it and gives its card the chosen look. A name not in kModes
// returns before anything is saved or redrawn.
void MainMenuScript::UpdateSelectedTex(std::string mode) {
  const auto found = std::find(kModes.begin(), kModes.end(), mode);
  if (found == kModes.end()) return;
  store().set(keys::Mode, mode);
  const int chosen = static_cast<int>(found - kModes.begin());
  for (int m = 0; m < static_cast<int>(kModes.size()); ++m) {
    const ModeCard c = card(m);
    c.selectedTex->setActive(m == chosen);
    c.unlockedTex->setActive(m != chosen);
  }
}

void MainMenuScript::ModesSpecs() {
  CareerSpecs();
  OilTankerSpecs();
  DrivingSchoolSpecs();
  OpenWorldSpecs();
  FreeSpecs();
}

// counter is one more than the number of levels cleared. A counter of 4 with 10 levels shows "3 /
// 10", 30 percent and a bar of 0.3; a counter of 1 shows none cleared.
void MainMenuScript::cardSpecs(const ModeCard& c, int counter, int totalLevels, const char* what) {
  // A total of 0 would make percentageOf() divide by zero; the card keeps whatever it showed
  // before.
  if (totalLevels <= 0) {
    Log::error(gameObject().path() + ": MainMenuScript." + what + " is " + std::to_string(totalLevels) +
               "; the mode's progress cannot be shown");
    return;
  }
  const int cleared = counter - 1;
  const std::string levels = std::to_string(cleared) + " / " + std::to_string(totalLevels);
  const float percentage = percentageOf(cleared, totalLevels);
  const std::string percent = formatFloat(percentage) + "%";
  c.levelsSelected->text = levels;
  c.levelsUnlocked->text = levels;
  c.percentageSelected->text = percent;
  c.percentageUnlocked->text = percent;
  c.progressSelected->setSize(percentage / 100.0f);
  c.progressUnlocked->setSize(percentage / 100.0f);
}

// For modes that are either done or not, with no level count: the card jumps from empty to full.
void MainMenuScript::completionSpecs(const ModeCard& c, bool done) {
  const char* levels = done ? "1 / 1" : "0 / 1";
  const char* percent = done ? "100%" : "0%";
  c.levelsSelected->text = levels;
  c.levelsUnlocked->text = levels;
  c.percentageSelected->text = percent;
  c.percentageUnlocked->text = percent;
  c.progressSelected->setSize(done ? 1.0f : 0.0f);
  c.progressUnlocked->setSize(done ? 1.0f : 0.0f);
}

void MainMenuScript::CareerSpecs() {
  cardSpecs(card(0), store().get(keys::LevelsCleared), LH_NAMED(careerTotalLevels));
}

void MainMenuScript::OilTankerSpecs() {
  cardSpecs(card(1), store().get(keys::OilTankerLevelsCleared), LH_NAMED(oilTankerTotalLevels));
}

void MainMenuScript::DrivingSchoolSpecs() {
  cardSpecs(card(2), store().get(keys::DrivingSchoolLevelsCleared), LH_NAMED(drivingSchoolTotalLevels));
}

// The saved number is read as a flag here: 0 is not done and anything else is, with no 1
// subtracted as for the counted modes.
void MainMenuScript::OpenWorldSpecs() { completionSpecs(card(3), store().get(keys::OpenWorldLevelsCleared) != 0); }

void MainMenuScript::FreeSpecs() { completionSpecs(card(4), store().get(keys::FreeLevelsCleared) != 0); }

// Leads from the mode screen to wherever the saved mode continues: a level screen for career,
// driving school and oil tanker, straight to gameplay for open world and free. An unknown mode
// gets the click and nothing more.
void MainMenuScript::NextToModes() {
  buttonClick();
  const std::string mode = store().get(keys::Mode);
  if (mode == keys::kCareer || mode == keys::kDrivingSchool) {
    // The mode screen stays beneath the level screen (the school's transition hides it).
    vehicleSelectionPanel->setActive(false);
    trailerSelectionPanel->setActive(false);
    vehiclesCamera->setActive(true);
    trucksParent->setActive(false);
    trailersParent->setActive(false);
    if (mode == keys::kCareer) {
      updateLevels();
      transitionTo(MainMenuState::CareerLevelSelection);
    } else {
      updateLevels_DrivingSchool();
      transitionTo(MainMenuState::DrivingSchoolLevelSelection);
    }
  } else if (mode == keys::kOilTanker) {
    modeSelectionScreen->setActive(false);
    UpdateOilTankerLevels();
    transitionTo(MainMenuState::OilTankerLevelSelection);
  } else if (mode == keys::kOpenWorld || mode == keys::kFree) {
    transitionTo(MainMenuState::GamePlayScreen);
  }
}

void MainMenuScript::BackToModes() {
  buttonClick();
  modeSelectionScreen->setActive(false);
  playScreenOptions(0);
}

// ---------------------------------------------------------------- level screens

MainMenuScript::LevelList MainMenuScript::careerList() { return {levelObjects, unlockedTextures, selectedTextures}; }

MainMenuScript::LevelList MainMenuScript::oilTankerList() {
  return {lockedOilTankerTextures, unlockedOilTankerTextures, selectedOilTankerTextures};
}

MainMenuScript::LevelList MainMenuScript::drivingSchoolList() {
  return {lockedDrivingSchoolTextures, unlockedDrivingSchoolTextures, selectedDrivingSchoolTextures};
}

// Locks every level, then opens the first counter of them, and returns the zero-based position of
// the newest open one. With 10 levels, a counter of 3 opens positions 0 to 2 and returns 2; a
// counter of 30 opens all and returns 9.
int MainMenuScript::refreshLevels(const LevelList& list, int counter) {
  const int count = static_cast<int>(list.locked.size());
  for (int i = 0; i < count; ++i) {
    list.locked[static_cast<std::size_t>(i)]->setActive(true);
    at(list.unlocked, i, "the open looks")->setActive(false);
  }
  // Stays 0 when the counter is 0 or less or the list is empty, so the first position is what the
  // callers then highlight.
  int newest = 0;
  for (int i = 0; i < counter && i < count; ++i) {
    list.locked[static_cast<std::size_t>(i)]->setActive(false);
    at(list.unlocked, i, "the open looks")->setActive(true);
    newest = i;
  }
  return newest;
}

// level is a zero-based position here, unlike in chooseLevel(). An earlier choice does not get its
// open look back, so refreshLevels() has to run first, as it does in updateLevels() and its two
// siblings.
void MainMenuScript::highlightLevel(const LevelList& list, int level) {
  for (const Handle<GameObject>& look : list.selected) look->setActive(false);
  at(list.selected, level, "the chosen looks")->setActive(true);
  at(list.unlocked, level, "the open looks")->setActive(false);
}

void MainMenuScript::updateLevels() {
  selectedLevel = refreshLevels(careerList(), store().get(keys::LevelsCleared));
  updateLevelSelection(selectedLevel);
}

void MainMenuScript::UpdateOilTankerLevels() {
  selectedOilTankerLevel = refreshLevels(oilTankerList(), store().get(keys::OilTankerLevelsCleared));
  UpdateOilTankerLevels(selectedOilTankerLevel);
}

void MainMenuScript::updateLevels_DrivingSchool() {
  selectedDrivingSchoolLevel = refreshLevels(drivingSchoolList(), store().get(keys::DrivingSchoolLevelsCleared));
  updateDrivingSchoolLevelSelection(selectedDrivingSchoolLevel);
}

void MainMenuScript::updateLevelSelection(int level) { highlightLevel(careerList(), level); }
void MainMenuScript::UpdateOilTankerLevels(int level) { highlightLevel(oilTankerList(), level); }
void MainMenuScript::updateDrivingSchoolLevelSelection(int level) { highlightLevel(drivingSchoolList(), level); }

// clickedLevel counts from 1 and is saved that way, while the lists count from 0: a click on level
// 3 saves 3 and marks position 2.
void MainMenuScript::chooseLevel(const LevelList& list, IntKey levelKey, int clickedLevel) {
  store().set(levelKey, clickedLevel);
  // The previous choice is not remembered, so all entries go back to the open look before the
  // clicked one is marked.
  for (std::size_t i = 0; i < list.selected.size(); ++i) {
    list.selected[i]->setActive(false);
    at(list.unlocked, static_cast<long long>(i), "the open looks")->setActive(true);
  }
  at(list.selected, clickedLevel - 1, "the chosen looks")->setActive(true);
  at(list.unlocked, clickedLevel - 1, "the open looks")->setActive(false);
}

void MainMenuScript::selectLevel(int clickedLevel) { chooseLevel(careerList(), keys::CareerLevel, clickedLevel); }

void MainMenuScript::SelectOilTankerLevel(int clickedLevel) {
  chooseLevel(oilTankerList(), keys::OilTankerLevel, clickedLevel);
}

void MainMenuScript::selectDrivingSchoolLevel(int clickedLevel) {
  chooseLevel(drivingSchoolList(), keys::DrivingSchoolLevel, clickedLevel);
}

void MainMenuScript::nextToLevel(IntKey levelKey) {
  // The gameplay scenes count levels from 1; a level never chosen is played as the first.
  if (store().get(levelKey) == 0) store().set(levelKey, 1);
  transitionTo(MainMenuState::GamePlayScreen);
}

void MainMenuScript::NextToCareerLevel() { nextToLevel(keys::CareerLevel); }
void MainMenuScript::NextToOilTankerLevel() { nextToLevel(keys::OilTankerLevel); }
void MainMenuScript::NextToDrivingSchoolLevel() { nextToLevel(keys::DrivingSchoolLevel); }

void MainMenuScript::LevelsButtons(int number) {
  buttonClick();
  if (number != 0) return;
  settingsScreenCanvas->setActive(false);
  careerLevelsScreen->setActive(false);
  playScreenCanvas->setActive(true);
  transitionTo(MainMenuState::PlayScreen);
}

void MainMenuScript::LevelsButtons_DrivingSchool(int number) {
  buttonClick();
  if (number != 0) return;
  settingsScreenCanvas->setActive(false);
  drivingSchoolLevelsScreen->setActive(false);
  playScreenCanvas->setActive(true);
  transitionTo(MainMenuState::PlayScreen);
}

void MainMenuScript::BackFromOilTankerLevelScreen() {
  buttonClick();
  oilTankerLevelsScreen->setActive(false);
  // Acts as number 0 of the truck screen: the shown truck is saved as selected again and the menu
  // moves to the mode selection.
  VehicleSelectionButtons(0);
}

// ---------------------------------------------------------------- progress panels

void MainMenuScript::progressPanel(const ProgressPanel& panel, int counter, int totalLevels) {
  if (totalLevels <= 0) {
    Log::error(gameObject().path() + ": a level count of " + std::to_string(totalLevels) +
               " leaves the progress panel empty");
    return;
  }
  panel.totalLevels->text = std::to_string(totalLevels);
  const int cleared = counter - 1;
  // The float takes the cleared count, while the text on the next line shows what is left: a
  // counter of 4 with 10 levels gives 3 here and 7 there.
  panel.remaining = static_cast<float>(cleared);
  panel.remainingLevels->text = std::to_string(totalLevels - cleared);
  panel.percentage = percentageOf(cleared, totalLevels);
  panel.percentageText->text = formatFloat(panel.percentage) + "%";
  panel.progress = panel.percentage / 100.0f;
  panel.progressBar->setSize(panel.progress);

  // Stars are only ever switched on; the panel's own look decides where they start.
  const int stars = std::min(starsFor(panel.percentage), panel.shinnyStars->childCount());
  // stars is capped by the number of children, so a panel with 3 star objects at 100 percent
  // lights 3 and asks for no fourth.
  for (int i = 0; i < stars; ++i) panel.shinnyStars->child(i)->setActive(true);
}

void MainMenuScript::CareerModeSpecs() {
  progressPanel({totalLevels_Career, remainingLevels_Career, percentageText_Career, progressBar_Career,
                 shinnyStars_Career, remaining_Career, percentage_Career, progress_Career},
                store().get(keys::LevelsCleared), careerTotalLevels);
}

void MainMenuScript::DrivingSchoolModeSpecs() {
  progressPanel({totalLevels_DrivingSchool, remainingLevels_DrivingSchool, percentageText_DrivingSchool,
                 progressBar_DrivingSchool, shinnyStars_DrivingSchool, remaining_DrivingSchool,
                 percentage_DrivingSchool, progress_DrivingSchool},
                store().get(keys::DrivingSchoolLevelsCleared), drivingSchoolTotalLevels);
}

// Scrolls a level list in two tweens: a jump to 1 with a duration of 0, then a delayed run to the
// place that fits the progress, which is 0 below 5 cleared levels.
void MainMenuScript::playLevelsSliderAnimation(int levelsCleared, int totalLevels, Scrollbar& slider) {
  TweenSystem* tweens = engine().module<TweenSystem>();
  if (!tweens) {
    Log::error(gameObject().path() + ": no tween system is installed; the level list does not scroll");
    return;
  }
  // The tweens call get and set after this method has returned, so both capture their own handle
  // by value rather than the reference parameter.
  const Handle<Scrollbar> bar(slider);
  auto get = [bar] { return bar->value(); };
  auto set = [bar](float v) { bar->setValue(v); };
  // A screen opened again before its list settled starts the list over.
  tweens->killTarget(slider);

  TweenOptions jump;
  // killTarget() finds tweens through this target, so both carry it; otherwise a reopened screen
  // would have old and new tweens writing the same bar.
  jump.target = AnyHandle(&slider);
  jump.ease = Ease::Linear;
  tweens->to(get, set, 1.0f, 0.0f, jump);

  float end = 0.0f;
  float duration = 1.0f;
  if (levelsCleared >= 5) {
    // The halves cancel out, leaving levelsCleared / totalLevels: 6 of 20 gives an end of 0.3 and
    // a duration of 0.7, the distance from 1.
    end = (static_cast<float>(levelsCleared) * 0.5f) * (1.0f / (static_cast<float>(totalLevels) * 0.5f));
    // More cleared than there are levels, such as 12 of 10, puts end at 1.2; the clamp keeps the
    // duration from going negative.
    duration = std::max(0.0f, 1.0f - end);
  }
  TweenOptions run;
  run.target = AnyHandle(&slider);
  run.delay = kListAnimationDelay;
  run.ease = Ease::InBack;
  tweens->to(get, set, end, duration, run);
}

}  // namespace lh
