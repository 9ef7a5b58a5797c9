/*
 * Checks what the menu does to the save and the screen in its first frame, then how pausing and
 * the volume sliders act afterwards. Save keys are written before open(), because that call runs
 * the start; what the start stored or showed is read after it. Two flags steer it: FirstTime at 1
 * keeps stored values such as the unlock counters, and with Once at 1 as well the avatar panel
 * stays closed. Counters and level numbers outside their ranges are brought back on the way.
 */
#include <gtest/gtest.h>

#include "menu/MenuScene.h"

namespace lh::test {
namespace {

TEST(MainMenuStart, FirstRunStoresTheDefaultsAndShowsTheAvatarPanel) {
  MenuScene m;
  m.open();
  SaveStore& s = m.save();
  EXPECT_EQ(s.get(keys::FirstTime), 1);
  EXPECT_FLOAT_EQ(s.get(keys::Sound), 1.0f);
  EXPECT_FLOAT_EQ(s.get(keys::Music), 1.0f);
  EXPECT_EQ(s.get(keys::LevelsCleared), 1);
  EXPECT_EQ(s.get(keys::OilTankerLevelsCleared), 1);
  EXPECT_EQ(s.get(keys::DrivingSchoolLevelsCleared), 1);
  EXPECT_EQ(s.get(keys::coins), 1000);
  EXPECT_EQ(s.get(keys::Mode), "Career");
  EXPECT_EQ(s.get(keys::Once), 1);
  EXPECT_TRUE(m.menu->avatarSelectionPanel->activeSelf());
  EXPECT_FLOAT_EQ(m.menu->soundSlider->value(), 1.0f);
  EXPECT_FLOAT_EQ(m.menu->musicSlider->value(), 1.0f);
  EXPECT_EQ(m.menu->coinsText->text, "1000");
  EXPECT_EQ(m.menu->currentState, MainMenuState::PlayScreen);
  // The default avatar is the only one shown.
  EXPECT_EQ(MenuScene::shown(m.menu->characters_Highlighter), std::vector<int>{0});
  EXPECT_EQ(MenuScene::shown(m.menu->avatar_PlayCard), std::vector<int>{0});
  EXPECT_EQ(MenuScene::shown(m.menu->profilePic), std::vector<int>{0});

  // Only the first career level is open, and every other mode is locked.
  m.menu->updateLevels();
  // Counter 1 puts the highlight on position 0 and takes away its lock, which leaves 14 of the 15
  // locks.
  EXPECT_EQ(MenuScene::shown(m.menu->selectedTextures), std::vector<int>{0});
  EXPECT_FALSE(MenuScene::on(m.menu->levelObjects[0]));
  EXPECT_EQ(MenuScene::shown(m.menu->levelObjects).size(), 14u);
  m.menu->UpdateModes();
  EXPECT_TRUE(MenuScene::on(m.menu->oilTankerLockedTex));
  EXPECT_TRUE(MenuScene::on(m.menu->drivingSchoolLockedTex));
  EXPECT_TRUE(MenuScene::on(m.menu->openWorldLockedTex));
  EXPECT_TRUE(MenuScene::on(m.menu->freeLockedTex));
  EXPECT_FALSE(MenuScene::on(m.menu->careerLockedTex));
  // Still 0: refreshing the levels and the modes does not count as choosing a level.
  EXPECT_EQ(m.save().get(keys::CareerLevel), 0);
}

TEST(MainMenuStart, ALaterStartKeepsTheSavedVolumesAndShowsNoAvatarPanel) {
  MenuScene m;
  SaveStore& s = m.save();
  s.set(keys::FirstTime, 1);
  s.set(keys::Once, 1);
  // The two volumes differ so that a mix-up shows: sound goes to the listener, music to the volume
  // of its own source.
  s.set(keys::Sound, 0.25f);
  s.set(keys::Music, 0.5f);
  s.set(keys::coins, 40);
  s.set(keys::CurrentVehicle, 2);
  s.set(keys::CurrentTrailer, 1);
  s.set(keys::CharactersImage, 2);
  m.open();
  EXPECT_FALSE(m.menu->avatarSelectionPanel->activeSelf());
  EXPECT_FLOAT_EQ(m.menu->soundSlider->value(), 0.25f);
  EXPECT_FLOAT_EQ(m.menu->musicSlider->value(), 0.5f);
  EXPECT_FLOAT_EQ(AudioListener::volume(m.f.engine()), 0.25f);
  EXPECT_FLOAT_EQ(m.music->volume, 0.5f);
  EXPECT_EQ(s.get(keys::coins), 40);
  EXPECT_EQ(m.menu->coinsText->text, "40");
  EXPECT_EQ(m.menu->index, 2);
  EXPECT_EQ(m.menu->indexTrailer, 1);
  EXPECT_EQ(MenuScene::shown(m.menu->profilePic), std::vector<int>{2});
}

TEST(MainMenuStart, TheStartRestoresGameSpeed) {
  MenuScene m;
  // The clock stands still before the menu starts. The start runs in the next frame regardless and
  // sets the speed back to 1.
  m.f.engine().time().setTimeScale(0.0f);
  m.open();
  EXPECT_FLOAT_EQ(m.f.engine().time().timeScale(), 1.0f);
  m.menu->onApplicationPause(true);
  EXPECT_FLOAT_EQ(m.f.engine().time().timeScale(), 0.0f);
  m.menu->onApplicationPause(false);
  EXPECT_FLOAT_EQ(m.f.engine().time().timeScale(), 1.0f);
}

TEST(MainMenuStart, SlidersTakeEffectAndAreSavedInTheSameFrame) {
  MenuScene m;
  m.open();
  m.menu->musicSlider->setValue(0.3f);
  m.menu->soundSlider->setValue(0.7f);
  // One frame is enough for both sliders to reach the audio and the save; the new values differ
  // from each other and from the stored default of 1.
  m.f.step();
  EXPECT_FLOAT_EQ(m.music->volume, 0.3f);
  EXPECT_FLOAT_EQ(m.save().get(keys::Music), 0.3f);
  EXPECT_FLOAT_EQ(AudioListener::volume(m.f.engine()), 0.7f);
  EXPECT_FLOAT_EQ(m.save().get(keys::Sound), 0.7f);
}

TEST(MainMenuStart, UnlockCountersAreBroughtIntoRange) {
  // Level counts 15, 17 and 20; the caps 16, 17 and 21 do not follow the counts.
  struct Case {
    int career, careerAfter, tanker, tankerAfter, school, schoolAfter;
  };
  // Values below 1 become 1, as 0 and -3 show. A counter equal to the level count moves to the
  // cap, so 15 becomes 16 and 20 becomes 21; the tanker's count and cap are both 17, so it stays.
  // Larger values fall to the cap, as 40 does to 16.
  const Case cases[] = {
      {0, 1, -3, 1, 0, 1},
      {1, 1, 1, 1, 1, 1},
      {14, 14, 16, 16, 19, 19},
      {15, 16, 17, 17, 20, 21},
      {40, 16, 30, 17, 25, 21},
  };
  for (const Case& c : cases) {
    MenuScene m;
    // Keeps the start from overwriting the counters with first-run defaults.
    m.save().set(keys::FirstTime, 1);
    m.save().set(keys::LevelsCleared, c.career);
    m.save().set(keys::OilTankerLevelsCleared, c.tanker);
    m.save().set(keys::DrivingSchoolLevelsCleared, c.school);
    m.open();
    EXPECT_EQ(m.save().get(keys::LevelsCleared), c.careerAfter) << c.career;
    EXPECT_EQ(m.save().get(keys::OilTankerLevelsCleared), c.tankerAfter) << c.tanker;
    EXPECT_EQ(m.save().get(keys::DrivingSchoolLevelsCleared), c.schoolAfter) << c.school;
  }
}

TEST(MainMenuStart, LevelKeysOutsideTheirRangesAreBroughtBackAndLogged) {
  MenuScene m;
  m.save().set(keys::FirstTime, 1);
  // The lowest int, written as a subtraction because 2147483648 does not fit an int and the minus
  // sign is not part of the literal. It is raised to 1, the lower end, while 999 comes down to the
  // tanker's upper end, 17.
  m.save().set(keys::CareerLevel, -2147483647 - 1);
  m.save().set(keys::OilTankerLevel, 999);
  m.save().set(keys::DrivingSchoolLevel, 0);
  m.open();
  EXPECT_EQ(m.save().get(keys::CareerLevel), 1);
  EXPECT_EQ(m.save().get(keys::OilTankerLevel), 17);
  EXPECT_EQ(m.save().get(keys::DrivingSchoolLevel), 0) << "not chosen yet: the level list makes it 1";
  EXPECT_TRUE(m.f.log.contains(LogLevel::Warning, "\"CareerLevel\" -2147483648 is outside 1..16"));
  EXPECT_TRUE(m.f.log.contains(LogLevel::Warning, "\"OilTankerLevel\" 999"));
}

}  // namespace
}  // namespace lh::test
