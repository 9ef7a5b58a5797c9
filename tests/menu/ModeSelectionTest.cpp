/*
 * Covers the mode selection screen: which modes are locked, what progress each card shows, which
 * card looks chosen, and where the next and back buttons lead. Most inputs are counters or a mode
 * name written to the save store, after which a menu method is called and its widgets are
 * inspected. Level counters run one ahead of the levels shown as done, so a counter of 1 means
 * none. UpdateSelectedTex stores the mode and NextToModes reads it back, which ties card choice
 * and navigation together through the save.
 */
#include <gtest/gtest.h>

#include "menu/MenuScene.h"

namespace lh::test {
namespace {

// A menu that has run before, with the given counters.
void returning(MenuScene& m, int career, int tanker, int school) {
  // The tests call this before open(), so the menu comes up on these values. The level counters
  // start at 1 for a player who has cleared nothing.
  SaveStore& s = m.save();
  s.set(keys::FirstTime, 1);
  s.set(keys::Once, 1);
  s.set(keys::LevelsCleared, career);
  s.set(keys::OilTankerLevelsCleared, tanker);
  s.set(keys::DrivingSchoolLevelsCleared, school);
}

TEST(ModeSelection, EachModeOpensAtSixOnThePreviousModesCounter) {
  struct Case {
    int career, tanker, school;
    bool tankerLocked, schoolLocked, worldAndFreeLocked;
  };
  // Six on a counter stands for five cleared levels. In the row {6, 5, 1}, career at 6 opens the
  // tanker mode, while tanker at 5 keeps the school locked and school at 1 keeps the last two
  // locked.
  const Case cases[] = {
      {1, 1, 1, true, true, true},    {5, 1, 1, true, true, true},   {6, 1, 1, false, true, true},
      {6, 5, 1, false, true, true},   {6, 6, 5, false, false, true}, {6, 6, 6, false, false, false},
      {1, 6, 6, true, false, false},  // each lock reads only its own counter
  };
  for (const Case& c : cases) {
    MenuScene m;
    returning(m, c.career, c.tanker, c.school);
    m.open();
    MainMenuScript& mm = *m.menu;
    mm.careerLockedTex->setActive(true);  // the career lock is never touched
    mm.UpdateModes();
    EXPECT_EQ(MenuScene::on(mm.oilTankerLockedTex), c.tankerLocked) << c.career;
    EXPECT_EQ(MenuScene::on(mm.drivingSchoolLockedTex), c.schoolLocked) << c.tanker;
    EXPECT_EQ(MenuScene::on(mm.openWorldLockedTex), c.worldAndFreeLocked) << c.school;
    EXPECT_EQ(MenuScene::on(mm.freeLockedTex), c.worldAndFreeLocked) << c.school;
    EXPECT_TRUE(MenuScene::on(mm.careerLockedTex));
  }
}

TEST(ModeSelection, CardProgressRoundsHalvesToTheEvenNeighbour) {
  struct Case {
    int levelCount;
    int counter;
    const char* levels;
    const char* percent;
    float size;
  };
  // The counter less one is divided by the level count, so counter 3 of 16 gives 2 / 16, or 12.5
  // percent. The bar takes its size from the rounded percentage, hence 0.12 and not 0.125.
  const Case cases[] = {
      {16, 3, "2 / 16", "12%", 0.12f},    // 12.5 goes down to the even 12
      {16, 7, "6 / 16", "38%", 0.38f},    // 37.5 goes up to the even 38
      {8, 2, "1 / 8", "12%", 0.12f},      // 12.5
      {15, 6, "5 / 15", "33%", 0.33f},
      {15, 1, "0 / 15", "0%", 0.0f},
      {15, 16, "15 / 15", "100%", 1.0f},  // the cap 16 above a count of 15
  };
  for (const Case& c : cases) {
    MenuShape shape;
    shape.careerLevels = c.levelCount;
    // The other two modes get different counts, so a career card reading the wrong one would show
    // another total, for example 18 instead of 16.
    shape.oilTankerLevels = c.levelCount + 2;  // stays below its own cap
    shape.drivingSchoolLevels = c.levelCount + 5;
    MenuScene m(shape);
    returning(m, c.counter, 1, 1);
    m.open();
    MainMenuScript& mm = *m.menu;
    mm.ModesSpecs();
    EXPECT_EQ(mm.careerLevelsSelected->text, c.levels);
    EXPECT_EQ(mm.careerLevelsUnlocked->text, c.levels);
    EXPECT_EQ(mm.careerPercentageSelected->text, c.percent);
    EXPECT_EQ(mm.careerPercentageUnlocked->text, c.percent);
    EXPECT_FLOAT_EQ(mm.careerProgressSelected->size(), c.size);
    EXPECT_FLOAT_EQ(mm.careerProgressUnlocked->size(), c.size);
  }
}

TEST(ModeSelection, TankerAndSchoolCardsUseTheirOwnCountersAndCounts) {
  MenuShape shape;
  shape.oilTankerLevels = 16;
  shape.drivingSchoolLevels = 8;
  MenuScene m(shape);
  // Tanker counter 7 means 6 of 16, 37.5 percent, shown as 38. School counter 2 means 1 of 8, 12.5
  // percent, shown as 12. Career stays at 1, so its progress cannot be mistaken for theirs.
  returning(m, 1, 7, 2);
  m.open();
  m.menu->ModesSpecs();
  EXPECT_EQ(m.menu->oilTankerLevelsUnlocked->text, "6 / 16");
  EXPECT_EQ(m.menu->oilTankerPercentageSelected->text, "38%");
  EXPECT_EQ(m.menu->drivingSchoolLevelsSelected->text, "1 / 8");
  EXPECT_EQ(m.menu->drivingSchoolPercentageUnlocked->text, "12%");
  EXPECT_FLOAT_EQ(m.menu->drivingSchoolProgressSelected->size(), 0.12f);
}

TEST(ModeSelection, OpenWorldAndFreeShowDoneOnceTheirSceneHasRun) {
  // Any non-zero value counts as done: 7 still reads "1 / 1", not "7 / 1".
  for (int flag : {0, 1, 7}) {
    MenuScene m;
    returning(m, 1, 1, 1);
    m.save().set(keys::OpenWorldLevelsCleared, flag);
    // The free mode gets the opposite flag, so the two cards differ in every pass and swapped keys
    // would be noticed.
    m.save().set(keys::FreeLevelsCleared, flag == 0 ? 1 : 0);
    m.open();
    MainMenuScript& mm = *m.menu;
    mm.ModesSpecs();
    const bool world = flag != 0;
    EXPECT_EQ(mm.openWorldLevelsSelected->text, world ? "1 / 1" : "0 / 1");
    EXPECT_EQ(mm.openWorldPercentageUnlocked->text, world ? "100%" : "0%");
    EXPECT_FLOAT_EQ(mm.openWorldProgressSelected->size(), world ? 1.0f : 0.0f);
    EXPECT_EQ(mm.freeLevelsUnlocked->text, world ? "0 / 1" : "1 / 1");
    EXPECT_EQ(mm.freePercentageSelected->text, world ? "0%" : "100%");
    EXPECT_FLOAT_EQ(mm.freeProgressUnlocked->size(), world ? 0.0f : 1.0f);
  }
}

TEST(ModeSelection, TappingACardSavesTheModeAndShowsOnlyItsChosenLook) {
  MenuScene m;
  m.open();
  MainMenuScript& mm = *m.menu;
  mm.UpdateSelectedTex("DrivingSchool");
  EXPECT_EQ(m.save().get(keys::Mode), "DrivingSchool");
  EXPECT_TRUE(MenuScene::on(mm.drivingSchoolSelectedTex));
  EXPECT_FALSE(MenuScene::on(mm.drivingSchoolUnlockedTex));
  // The four cards not chosen must have their selected look off and, in the next loop, their
  // unlocked look on.
  for (const auto* look : {&mm.careerSelectedTex, &mm.oilTankerSelectedTex, &mm.openWorldSelectedTex,
                           &mm.freeSelectedTex})
    EXPECT_FALSE(MenuScene::on(*look));
  for (const auto* look : {&mm.careerUnlockedTex, &mm.oilTankerUnlockedTex, &mm.openWorldUnlockedTex,
                           &mm.freeUnlockedTex})
    EXPECT_TRUE(MenuScene::on(*look));

  // A name that matches no mode changes neither the save nor the looks, so the earlier choice
  // survives.
  mm.UpdateSelectedTex("Racing");
  EXPECT_EQ(m.save().get(keys::Mode), "DrivingSchool");
  EXPECT_TRUE(MenuScene::on(mm.drivingSchoolSelectedTex));
  // Neither call registers a click; choosing a card is silent here, unlike NextToModes.
  EXPECT_EQ(m.clicks(), 0);
}

TEST(ModeSelection, NextGoesToTheSavedModesLevelScreenOrStraightToPlay) {
  using S = MainMenuState;
  struct Case {
    const char* mode;
    S state;
    bool modeScreenAfter;
    const char* text;
  };
  // The tanker row is the one where the mode screen is closed at once. The last two modes have no
  // level screen and share the same state and loading text.
  const Case cases[] = {
      {"Career", S::CareerLevelSelection, true, "CAREER LEVELS SELECTION"},
      {"OilTanker", S::OilTankerLevelSelection, false, "OIL TANKER LEVELS SELECTION"},
      {"DrivingSchool", S::DrivingSchoolLevelSelection, true, "DRIVING SCHOOL LEVELS SELECTION"},
      {"OpenWorld", S::GamePlayScreen, true, "GAMEPLAY SELECTION"},
      {"Free", S::GamePlayScreen, true, "GAMEPLAY SELECTION"},
  };
  for (const Case& c : cases) {
    MenuScene m;
    m.open();
    MainMenuScript& mm = *m.menu;
    m.save().set(keys::Mode, c.mode);
    // Both objects are switched on by hand, so that an object found off afterwards must have been
    // switched off by the call.
    mm.modeSelectionScreen->setActive(true);
    mm.trucksParent->setActive(true);
    mm.NextToModes();
    EXPECT_EQ(mm.currentState, c.state) << c.mode;
    EXPECT_TRUE(mm.loadingScrenCanvas->activeSelf()) << c.mode;
    EXPECT_EQ(m.loadingText->text, c.text);
    EXPECT_EQ(mm.modeSelectionScreen->activeSelf(), c.modeScreenAfter) << c.mode;
    EXPECT_EQ(m.clicks(), 1);
  }
  // Career and school put the garage away first; the school's list is refreshed.
  MenuScene m;
  m.open();
  m.save().set(keys::Mode, "DrivingSchool");
  m.menu->trucksParent->setActive(true);
  m.menu->NextToModes();
  EXPECT_FALSE(m.menu->trucksParent->activeSelf());
  EXPECT_TRUE(m.menu->vehiclesCamera->activeSelf());
  // On a fresh save the first entry, index 0, is the one shown in the school's level list.
  EXPECT_EQ(MenuScene::shown(m.menu->selectedDrivingSchoolTextures), std::vector<int>{0});
}

TEST(ModeSelection, NextWithAnUnknownModeOnlyClicks) {
  MenuScene m;
  m.open();
  m.save().set(keys::Mode, "Racing");
  m.menu->NextToModes();
  EXPECT_EQ(m.menu->currentState, MainMenuState::PlayScreen);
  EXPECT_FALSE(m.menu->loadingScrenCanvas->activeSelf());
  // The click is counted although no mode matched, so it does not depend on a successful move.
  EXPECT_EQ(m.clicks(), 1);
}

TEST(ModeSelection, BackLeavesTheModeScreenForTheGarage) {
  MenuScene m;
  m.open();
  m.menu->modeSelectionScreen->setActive(true);
  m.menu->BackToModes();
  EXPECT_FALSE(m.menu->modeSelectionScreen->activeSelf());
  EXPECT_EQ(m.menu->currentState, MainMenuState::VehicleSelectionScreen);
  // One back press counts two clicks, where NextToModes counts one.
  EXPECT_EQ(m.clicks(), 2);
  // The state changes within the call, but the garage panel is looked for only after this much
  // engine time has passed.
  m.f.advance(5.1);
  EXPECT_TRUE(m.menu->vehicleSelectionPanel->activeSelf());
}

}  // namespace
}  // namespace lh::test
