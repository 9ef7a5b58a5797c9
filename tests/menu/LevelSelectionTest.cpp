/*
 * Checks the main menu's level lists: which buttons show as locked, open or chosen, what a choice
 * stores, and how the progress panel and scroll bar follow the unlock counters. Tests typically
 * fill the save, open the menu, call its methods directly and then read object flags, texts and
 * save keys. Levels and counters count from 1, while button lists and selectedLevel count from 0,
 * so level 3 sits at position 2. A counter names the newest open level, one more than the number
 * finished. Counters have to be saved before open(), because the menu's start reads them.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "menu/MenuScene.h"
#include "platform/Scene.h"

namespace lh::test {
namespace {

// Counts from the first bound up to but not including the second: range(4, 15) holds the eleven
// values 4 to 14, and equal bounds give an empty list. The first must not exceed the second, since
// a negative difference turns into a huge size.
std::vector<int> range(int from, int to) {
  std::vector<int> v(static_cast<std::size_t>(to - from));
  std::iota(v.begin(), v.end(), from);
  return v;
}

// Makes the save of a player who has been here before. With both flags at 1 the menu's start keeps
// the counters instead of writing first-run defaults.
void returning(MenuScene& m, int career, int tanker, int school) {
  SaveStore& s = m.save();
  s.set(keys::FirstTime, 1);
  s.set(keys::Once, 1);
  s.set(keys::LevelsCleared, career);
  s.set(keys::OilTankerLevelsCleared, tanker);
  s.set(keys::DrivingSchoolLevelsCleared, school);
}

TEST(LevelSelection, RefreshOpensTheUnlockedLevelsAndHighlightsTheNewest) {
  struct Case {
    int counter;
    std::vector<int> locked, open, chosen;
  };
  // With 15 buttons, counter 4 leaves positions 0 to 2 open, marks 3 as chosen and keeps 4 to 14
  // locked. Counter 16 would point at position 15, past the list, so the highlight stays on the
  // last button, 14.
  const Case cases[] = {
      {1, range(1, 15), {}, {0}},
      {4, range(4, 15), {0, 1, 2}, {3}},
      {16, {}, range(0, 14), {14}},  // more unlocked than buttons
  };
  for (const Case& c : cases) {
    MenuScene m;
    returning(m, c.counter, 1, 1);
    m.open();
    MainMenuScript& mm = *m.menu;
    mm.updateLevels();
    EXPECT_EQ(MenuScene::shown(mm.levelObjects), c.locked) << c.counter;
    EXPECT_EQ(MenuScene::shown(mm.unlockedTextures), c.open) << c.counter;
    EXPECT_EQ(MenuScene::shown(mm.selectedTextures), c.chosen) << c.counter;
    EXPECT_EQ(mm.selectedLevel, c.chosen[0]);
    // The refresh moves the highlight without storing a choice; 0 means that no level has been
    // chosen yet.
    EXPECT_EQ(m.save().get(keys::CareerLevel), 0);
  }
}

TEST(LevelSelection, TheChosenLevelSurvivesARefreshAndIsPlayedNext) {
  MenuScene m;
  returning(m, 5, 1, 1);
  m.open();
  MainMenuScript& mm = *m.menu;
  mm.updateLevels();
  mm.selectLevel(3);
  EXPECT_EQ(m.save().get(keys::CareerLevel), 3);
  EXPECT_EQ(MenuScene::shown(mm.selectedTextures), std::vector<int>{2});
  std::vector<int> open = range(0, 15);
  open.erase(open.begin() + 2);
  EXPECT_EQ(MenuScene::shown(mm.unlockedTextures), open);

  mm.updateLevels();  // going back and in again
  // The highlight returns to the newest level, position 4 for counter 5, while the saved choice
  // stays level 3. The two may differ, and the saved one is what gets played.
  EXPECT_EQ(MenuScene::shown(mm.selectedTextures), std::vector<int>{4});
  EXPECT_EQ(m.save().get(keys::CareerLevel), 3);
  mm.NextToCareerLevel();
  EXPECT_EQ(m.save().get(keys::CareerLevel), 3);
  EXPECT_EQ(mm.currentState, MainMenuState::GamePlayScreen);
  EXPECT_EQ(m.clicks(), 0);
}

TEST(LevelSelection, LeavingForwardPlaysANeverChosenLevelAsTheFirst) {
  struct Case {
    const char* mode;
    IntKey key;
    void (MainMenuScript::*next)();
    const char* scene;
  };
  const Case cases[] = {{"Career", keys::CareerLevel, &MainMenuScript::NextToCareerLevel, "CareerScene"},
                        {"OilTanker", keys::OilTankerLevel, &MainMenuScript::NextToOilTankerLevel, "OilTankerScene"},
                        {"DrivingSchool", keys::DrivingSchoolLevel, &MainMenuScript::NextToDrivingSchoolLevel,
                         "SchoolScene"}};
  for (const Case& c : cases) {
    MenuScene m;
    m.open();
    // Set after open(), because a first-run start stores "Career" as the mode.
    m.save().set(keys::Mode, c.mode);
    ((*m.menu).*c.next)();
    EXPECT_EQ(m.save().get(c.key), 1) << c.mode;
    m.f.advance(1.1);
    EXPECT_EQ(m.f.engine().scenes().activeScene()->name(), c.scene);
  }
}

TEST(LevelSelection, TankerAndSchoolListsUseTheirOwnCounters) {
  MenuScene m;
  // Three different counters, so a list that read another mode's counter would show the wrong
  // positions.
  returning(m, 1, 3, 6);
  m.open();
  MainMenuScript& mm = *m.menu;
  mm.UpdateOilTankerLevels();
  EXPECT_EQ(MenuScene::shown(mm.lockedOilTankerTextures), range(3, 17));
  EXPECT_EQ(MenuScene::shown(mm.selectedOilTankerTextures), std::vector<int>{2});
  EXPECT_EQ(mm.selectedOilTankerLevel, 2);
  mm.updateLevels_DrivingSchool();
  EXPECT_EQ(MenuScene::shown(mm.lockedDrivingSchoolTextures), range(6, 20));
  EXPECT_EQ(mm.selectedDrivingSchoolLevel, 5);

  mm.SelectOilTankerLevel(2);
  EXPECT_EQ(m.save().get(keys::OilTankerLevel), 2);
  EXPECT_EQ(MenuScene::shown(mm.selectedOilTankerTextures), std::vector<int>{1});
  mm.selectDrivingSchoolLevel(6);
  EXPECT_EQ(m.save().get(keys::DrivingSchoolLevel), 6);
  EXPECT_EQ(MenuScene::shown(mm.selectedDrivingSchoolTextures), std::vector<int>{5});
  EXPECT_FALSE(mm.unlockedDrivingSchoolTextures[5]->activeSelf());
}

TEST(LevelSelection, ALevelBeyondTheButtonsIsSavedAndReported) {
  MenuScene m;
  m.open();
  m.menu->updateLevels();
  // Level 40 maps to index 39 in a list of 15, so the call fails and guarded returns false. The
  // key already holds 40 and the highlight on position 0 is already gone, so saving and clearing
  // come before the lookup.
  const bool ok = guarded(m.menu, "selectLevel", [&] { m.menu->selectLevel(40); });
  EXPECT_FALSE(ok);
  EXPECT_EQ(m.save().get(keys::CareerLevel), 40);
  EXPECT_TRUE(m.f.log.contains("index 39"));
  EXPECT_TRUE(MenuScene::shown(m.menu->selectedTextures).empty());
}

TEST(LevelSelection, BackButtonsReturnToThePlayScreen) {
  MenuScene m;
  m.open();
  MainMenuScript& mm = *m.menu;
  mm.careerLevelsScreen->setActive(true);
  mm.playScreenCanvas->setActive(false);
  mm.LevelsButtons(1);
  EXPECT_TRUE(mm.careerLevelsScreen->activeSelf());
  EXPECT_EQ(m.clicks(), 1);
  // No frame runs between this call and the checks: screens, state and loading canvas change
  // within the call itself.
  mm.LevelsButtons(0);
  EXPECT_FALSE(mm.careerLevelsScreen->activeSelf());
  EXPECT_TRUE(mm.playScreenCanvas->activeSelf());
  EXPECT_EQ(mm.currentState, MainMenuState::PlayScreen);
  EXPECT_TRUE(mm.loadingScrenCanvas->activeSelf());
  EXPECT_EQ(m.loadingText->text, "MAIN PANEL SELECTION");

  MenuScene school;
  school.open();
  school.menu->drivingSchoolLevelsScreen->setActive(true);
  school.menu->settingsScreenCanvas->setActive(true);
  school.menu->LevelsButtons_DrivingSchool(0);
  EXPECT_FALSE(school.menu->drivingSchoolLevelsScreen->activeSelf());
  EXPECT_FALSE(school.menu->settingsScreenCanvas->activeSelf());
  EXPECT_EQ(school.menu->currentState, MainMenuState::PlayScreen);
}

TEST(LevelSelection, BackFromTheTankerListChoosesTheShownTruckAgain) {
  MenuScene m;
  // The garage shows truck 2 while truck 1 is the selected one; going back makes the shown truck
  // the selected one.
  m.save().set(keys::CurrentVehicle, 2);
  m.save().set(keys::SelectedVehicle, 1);
  m.open();
  m.menu->oilTankerLevelsScreen->setActive(true);
  m.menu->BackFromOilTankerLevelScreen();
  EXPECT_FALSE(m.menu->oilTankerLevelsScreen->activeSelf());
  EXPECT_EQ(m.save().get(keys::SelectedVehicle), 2);
  EXPECT_EQ(m.menu->currentState, MainMenuState::ModeSelectionScreen);
  EXPECT_EQ(m.clicks(), 2);
}

TEST(LevelSelection, TheProgressPanelCountsStarsAndRemainingLevels) {
  struct Case {
    int levelCount, counter;
    const char* remaining;
    const char* percent;
    float bar;
    int stars;
  };
  // Finished levels are counter - 1. For 15 levels and counter 6 that is 5 finished, 10 remaining,
  // 5 / 15 = 33% and two stars. The bar takes the rounded percentage, so 2 of 16 gives 0.12 rather
  // than 0.125. At 25% there is still one star, at 33% there are two.
  const Case cases[] = {
      {15, 1, "15", "0%", 0.0f, 0},    {15, 2, "14", "7%", 0.07f, 1},   {15, 6, "10", "33%", 0.33f, 2},
      {16, 3, "14", "12%", 0.12f, 1},  // 12.5 rounds to 12
      {16, 5, "12", "25%", 0.25f, 1},  {15, 10, "6", "60%", 0.6f, 3},   {15, 16, "0", "100%", 1.0f, 4},
  };
  for (const Case& c : cases) {
    // The shape has to be complete before the scene is built, as the constructor sizes the lists
    // from it.
    MenuShape shape;
    shape.careerLevels = c.levelCount;
    MenuScene m(shape);
    returning(m, c.counter, 1, 1);
    m.open();
    MainMenuScript& mm = *m.menu;
    mm.CareerModeSpecs();
    EXPECT_EQ(mm.totalLevels_Career->text, std::to_string(c.levelCount));
    EXPECT_EQ(mm.remainingLevels_Career->text, c.remaining) << c.counter;
    EXPECT_EQ(mm.percentageText_Career->text, c.percent) << c.counter;
    EXPECT_FLOAT_EQ(mm.progressBar_Career->size(), c.bar);
    // remaining_Career holds the number of finished levels: 5 for counter 6, while the text says
    // 10.
    EXPECT_FLOAT_EQ(mm.remaining_Career, static_cast<float>(c.counter - 1));
    EXPECT_FLOAT_EQ(mm.progress_Career, c.bar);
    int lit = 0;
    for (int i = 0; i < 4; ++i) lit += mm.shinnyStars_Career->child(i)->activeSelf() ? 1 : 0;
    EXPECT_EQ(lit, c.stars) << c.counter;
    EXPECT_EQ(lit > 0, mm.shinnyStars_Career->child(0)->activeSelf());
  }
}

TEST(LevelSelection, StarsAreNeverTakenAway) {
  MenuScene m;
  returning(m, 1, 1, 1);
  m.open();
  // Counter 1 means 0%, which earns no star, so this one stays lit only if the panel turns stars
  // on and leaves the others alone.
  m.menu->shinnyStars_DrivingSchool->child(3)->setActive(true);
  m.menu->DrivingSchoolModeSpecs();
  EXPECT_EQ(m.menu->percentageText_DrivingSchool->text, "0%");
  EXPECT_TRUE(m.menu->shinnyStars_DrivingSchool->child(3)->activeSelf());
}

TEST(LevelSelection, TheListJumpsToTheTopThenEasesToTheUnlockedShare) {
  struct Case {
    int cleared;
    float end;
    double settles;  // seconds after the call
  };
  // 9 of 15 ends at 0.6, while 4 and 1 go all the way down to 0. The settle times fit a delay of
  // 0.8 s plus one second for the full length of the bar: 0.8 + 1.0 = 1.8 and 0.8 + 0.4 = 1.2.
  const Case cases[] = {{4, 0.0f, 1.8}, {9, 0.6f, 1.2}, {1, 0.0f, 1.8}};
  for (const Case& c : cases) {
    MenuScene m;
    m.open();
    Scrollbar& bar = *m.menu->careerLevelScrollBar;
    bar.setValue(0.3f);
    m.menu->playLevelsSliderAnimation(c.cleared, 15, bar);
    m.f.step();
    EXPECT_FLOAT_EQ(bar.value(), 1.0f) << c.cleared;
    m.f.advance(0.75);
    EXPECT_FLOAT_EQ(bar.value(), 1.0f) << c.cleared;  // waiting out the delay
    m.f.advance(c.settles - 0.82);  // just before it settles
    EXPECT_GT(bar.value(), c.end) << c.cleared;
    EXPECT_LT(bar.value(), 1.0f) << c.cleared;
    m.f.advance(0.3);
    EXPECT_FLOAT_EQ(bar.value(), c.end) << c.cleared;
  }
}

TEST(LevelSelection, AListFullerThanTheAnimationTotalStaysAtTheTop) {
  MenuScene m;
  m.open();
  Scrollbar& bar = *m.menu->careerLevelScrollBar;
  m.menu->playLevelsSliderAnimation(16, 15, bar);
  m.f.advance(2.0);
  EXPECT_FLOAT_EQ(bar.value(), 1.0f);
}

TEST(LevelSelection, OpeningTheCareerScreenAnimatesWithTheFixedTotal) {
  MenuScene m;
  returning(m, 9, 1, 1);
  m.open();
  m.menu->currentState = MainMenuState::CareerLevelSelection;
  m.menu->startRoutine(m.menu->panelsTransition());
  // 5.1 s gets past the loading time and 1.3 s past the 1.2 s settle time. The counter itself
  // gives the share, 9 / 15 = 0.6; finished levels would give 8 / 15 = 0.53.
  m.f.advance(5.1 + 1.3);
  EXPECT_FLOAT_EQ(m.menu->careerLevelScrollBar->value(), 0.6f);
}

}  // namespace
}  // namespace lh::test
