// Creation, start, the per-frame loop and the choice of level and vehicle.
#include <gtest/gtest.h>

#include "gameplay/GameplayScene.h"

namespace lh::test {
namespace {

using GameState = GameControllerScript::GameState;

// The saved values are picked to differ from one another and from what the controller leaves
// behind, so a mixed-up key or a skipped step shows. Most of the checks run straight after the
// load, before a further frame.
TEST(ControllerCreationTest, ReadsTheSavedChoicesAndStartsTheLoadingScreen) {
  GameplayScene scene(Mode::Career);
  scene.save().set(keys::CareerLevel, 4);
  scene.save().set(keys::OilTankerLevel, 7);
  // Set to 1 so that the 0 read back below shows the request being used up by the load.
  scene.save().set(keys::SkipCutScene, 1);
  scene.save().set(keys::Sound, 0.25f);
  scene.save().set(keys::Music, 0.75f);
  scene.save().set(keys::Control, "Tilt");
  scene.f.engine().device().overrideSystemMemoryMB(3000);
  // A stopped clock, as a pause could leave it; loading the level has to set it running again.
  scene.f.engine().time().setTimeScale(0.0f);

  GameControllerScript& gc = scene.load();
  EXPECT_EQ(gc.careerlevel, 4);
  EXPECT_EQ(gc.oilTankerLevel, 7);
  EXPECT_EQ(gc._deviceMemory, 3000);
  // No vehicle exists yet. The flag turns true when the level is instantiated, as the vehicle
  // tests below check.
  EXPECT_FALSE(gc._spawnCheck);
  EXPECT_FLOAT_EQ(scene.f.engine().time().timeScale(), 1.0f);
  EXPECT_FALSE(scene.f.engine().device().screenSleepAllowed());
  EXPECT_TRUE(scene.shown("StartLoadingPanel"));
  EXPECT_EQ(scene.save().get(keys::SkipCutScene), 0);
  EXPECT_FLOAT_EQ(gc.soundSlider->value(), 0.25f);
  EXPECT_FLOAT_EQ(gc.musicSlider->value(), 0.75f);
  EXPECT_EQ(gc.typeOfControl, "Tilt");
  EXPECT_TRUE(scene.shown("tiltSelected"));
  EXPECT_FALSE(scene.shown("buttonsSelected"));
  // The input choice is applied at creation; start then opens the level run.
  EXPECT_EQ(gc.currentState, GameState::isObjective);
  EXPECT_FLOAT_EQ(gc._miniMapUI->alpha(), 0.0f);
  EXPECT_FALSE(gc._miniMapUI->interactable);
  // The additive load lands at the start of the next frame.
  scene.f.step();
  EXPECT_NE(scene.f.engine().scenes().sceneByName("Environment"), nullptr);
  // The environment joins the gameplay scene instead of replacing it, so it must be loaded without
  // becoming the active scene.
  EXPECT_EQ(scene.activeScene(), kGameplayScene);
  EXPECT_NE(scene.f.engine().find("EnvironmentRoot"), nullptr);
}

TEST(ControllerCreationTest, ModeWiseChecksMarkTheLevelsThatNeedThem) {
  struct Case {
    Mode mode;
    int level;
    bool controlDialog, cargo, carTransporter, ferris;
  };
  // The flags depend on mode and level together: level 9 means cargo in career but the ferris flag
  // in oil tanker, and level 4 means cargo in career but nothing in oil tanker. The control dialog
  // belongs to level 1 of career and oil tanker and to free mode, not to open world.
  const Case cases[] = {
      {Mode::Career, 1, true, false, false, false},   {Mode::Career, 2, false, false, false, false},
      {Mode::Career, 4, false, true, false, false},   {Mode::Career, 14, false, true, false, false},
      {Mode::Career, 11, false, false, true, false},  {Mode::Career, 9, false, true, false, false},
      {Mode::OilTanker, 1, true, false, false, false}, {Mode::OilTanker, 9, false, false, false, true},
      {Mode::OilTanker, 4, false, false, false, false}, {Mode::Free, 1, true, false, false, false},
      {Mode::OpenWorld, 1, false, false, false, false},
  };
  for (const Case& c : cases) {
    GameplayScene scene(c.mode);
    // Both level keys get the row's number, so the setup needs no branch on the mode.
    scene.save().set(keys::CareerLevel, c.level);
    scene.save().set(keys::OilTankerLevel, c.level);
    GameControllerScript& gc = scene.load();
    const std::string where = std::string(modeName(c.mode)) + " level " + std::to_string(c.level);
    EXPECT_EQ(gc.isContorlDialgueOn, c.controlDialog) << where;
    EXPECT_EQ(gc._cargoTrailer, c.cargo) << where;
    EXPECT_EQ(gc._carTransporter, c.carTransporter) << where;
    EXPECT_EQ(gc._ferrisLevel, c.ferris) << where;
    // Loading free mode or open world is enough to put its counter at 1; in the other modes it
    // still reads 0.
    EXPECT_EQ(scene.save().get(keys::FreeLevelsCleared), c.mode == Mode::Free ? 1 : 0) << where;
    EXPECT_EQ(scene.save().get(keys::OpenWorldLevelsCleared), c.mode == Mode::OpenWorld ? 1 : 0) << where;
  }
}

TEST(ControllerCreationTest, StartPublishesTheInstanceAndClearsTheSkip) {
  GameplayScene scene;
  // The flag is static and so outlasts a scene. It is set beforehand to show that a new controller
  // does not inherit it.
  GameControllerScript::skipCheck = true;
  GameControllerScript& gc = scene.load();
  EXPECT_EQ(GameControllerScript::instance.get(), &gc);
  EXPECT_FALSE(GameControllerScript::skipCheck);
  EXPECT_EQ(gc.currentState, GameState::isObjective);
}

// One row of the table below: the expected name is that of the template, without the "(Clone)"
// suffix its copy carries in the scene.
struct VehicleCase {
  Mode mode;
  int level;
  int selected;
  const char* expected;
};

TEST(VehicleChoiceTest, ModeAndLevelChooseTheVehicleTemplate) {
  // The level settles the kind of vehicle, and the saved selection picks one of that kind: career
  // 1 with selection 2 gives Truck2, career 2 with selection 1 gives TruckTrailer1. Some career
  // levels bring their own vehicle and ignore the selection, so level 12 gives the Ambulance for
  // both 0 and 2. Free mode takes a truck with trailer, open world a truck alone.
  const VehicleCase cases[] = {
      {Mode::Career, 1, 2, "Truck2"},          {Mode::Career, 10, 1, "Truck1"},
      {Mode::Career, 2, 1, "TruckTrailer1"},   {Mode::Career, 3, 1, "ContainerLifter"},
      {Mode::Career, 6, 1, "FireTruck"},       {Mode::Career, 12, 0, "Ambulance"},
      {Mode::Career, 12, 2, "Ambulance"},      {Mode::Career, 13, 1, "FoodVan"},
      {Mode::Career, 15, 1, "Sedan01"},        {Mode::Career, 16, 2, "TruckTrailer2"},
      {Mode::Career, 11, 0, "TruckTrailer0"},  {Mode::OilTanker, 1, 1, "Truck1"},
      {Mode::OilTanker, 2, 1, "TruckTrailer1"}, {Mode::OilTanker, 17, 0, "TruckTrailer0"},
      {Mode::Free, 1, 2, "TruckTrailer2"},     {Mode::OpenWorld, 1, 2, "Truck2"},
  };
  for (const VehicleCase& c : cases) {
    GameplayScene scene(c.mode);
    scene.save().set(keys::CareerLevel, c.level);
    scene.save().set(keys::OilTankerLevel, c.level);
    scene.save().set(keys::SelectedVehicle, c.selected);
    GameControllerScript& gc = scene.load();
    scene.instantiateLevel();
    const std::string where = std::string(modeName(c.mode)) + " level " + std::to_string(c.level) + ", truck " +
                              std::to_string(c.selected);
    ASSERT_TRUE(gc.playerRef) << where;
    // playerRef is the copy driven in the scene and currentPlayer the template it was made from;
    // the suffix tells the two apart.
    EXPECT_EQ(gc.playerRef->name(), std::string(c.expected) + "(Clone)") << where;
    EXPECT_EQ(gc.currentPlayer->name(), c.expected) << where;
    // The selection is kept as saved even where the level brings its own vehicle, as with career
    // 3.
    EXPECT_EQ(gc.currentTruck, c.selected) << where;
    EXPECT_TRUE(gc._spawnCheck) << where;
    const Vec3 at = gc.playerRef->transform().position();
    EXPECT_FLOAT_EQ(at.x, 10.0f) << where;
    EXPECT_FLOAT_EQ(at.z, -20.0f) << where;
    EXPECT_EQ(gc.OW_TemplateVarialble.isEmpty(), c.mode != Mode::OpenWorld) << where;
  }
}

TEST(VehicleChoiceTest, TheLevelDecidesWhetherTheVehicleStartsShown) {
  for (bool on : {true, false}) {
    GameplayScene scene(Mode::Career, LevelOptions{.isPlayerOn = on});
    scene.save().set(keys::CareerLevel, 2);
    GameControllerScript& gc = scene.load();
    scene.instantiateLevel();
    // The vehicle has to exist in both cases; isPlayerOn changes its active state, not whether it
    // is created.
    ASSERT_TRUE(gc.playerRef);
    EXPECT_EQ(gc.playerRef->activeSelf(), on);
  }
}

TEST(VehicleChoiceTest, TheLevelTemplateAppearsHalfASecondAfterTheRequest) {
  GameplayScene scene(Mode::Career);
  scene.save().set(keys::CareerLevel, 5);
  GameControllerScript& gc = scene.load();
  gc.startRoutine(gc.LevelsInstantiation(0.5f));
  // The two checks fall at 0.45 s and 0.55 s, on either side of the half second, with a margin
  // wider than a frame.
  scene.f.advance(0.45);
  EXPECT_EQ(scene.f.engine().find("Career5(Clone)"), nullptr);
  scene.f.advance(0.1);
  EXPECT_NE(scene.f.engine().find("Career5(Clone)"), nullptr);
}

TEST(VehicleChoiceTest, ASavedLevelOutsideItsRangePlaysTheNearestLevelAndSaysSo) {
  struct Case {
    int saved, played;
  };
  // Values above the range play 16 and values below it play 1, down to the smallest int. 0 counts
  // as out of range here because a level is about to be played, although the menu may keep it as
  // no choice.
  for (const Case c : {Case{17, 16}, Case{999, 16}, Case{-1, 1}, Case{-2147483647 - 1, 1}, Case{0, 1}}) {
    GameplayScene scene(Mode::Career);
    scene.save().set(keys::CareerLevel, c.saved);
    GameControllerScript& gc = scene.load();
    scene.instantiateLevel();
    const std::string where = "saved level " + std::to_string(c.saved);
    EXPECT_EQ(gc.careerlevel, c.played) << where;
    // The corrected level is written back too, so that whatever reads the key later agrees with
    // the level being played.
    EXPECT_EQ(scene.save().get(keys::CareerLevel), c.played) << where;
    EXPECT_NE(scene.f.engine().find("Career" + std::to_string(c.played) + "(Clone)"), nullptr) << where;
    EXPECT_TRUE(gc.playerRef) << where;
    EXPECT_TRUE(scene.f.log.contains(LogLevel::Error, "saving it as \"CareerLevel\"")) << where;
  }
}

TEST(VehicleChoiceTest, ATruckIndexBeyondTheListDrivesTheFirstTruckAndSaysSo) {
  // Indexes start at 0, so kTrucks is the first one past the end of the list; 99 lies far beyond
  // it and -1 before it.
  for (int selected : {GameplayScene::kTrucks, 99, -1}) {
    GameplayScene scene(Mode::Career);
    scene.save().set(keys::CareerLevel, 2);
    scene.save().set(keys::SelectedVehicle, selected);
    GameControllerScript& gc = scene.load();
    scene.instantiateLevel();
    ASSERT_TRUE(gc.playerRef) << selected;
    EXPECT_EQ(gc.playerRef->name(), "TruckTrailer0(Clone)") << selected;
    EXPECT_TRUE(scene.f.log.contains(LogLevel::Warning, "truckTrailerArray")) << selected;
  }
}

// A save that names no playable oil-tanker level still gets a level to drive
// (the nearer end of the range, or level 1 for a missing template), saved so
// that the whole scene agrees, and a log line saying why.
TEST(VehicleChoiceTest, AnUnplayableOilTankerLevelPlaysTheNearestOneAndSavesIt) {
  struct Case {
    int saved;
    std::vector<int> missing;
    int played;
    const char* why;
  };
  // The range is applied first and the template looked up afterwards. A saved 18 becomes 17; if 17
  // has no template, the choice falls to level 1, not to 16. Level 5 without a template goes to 1
  // as well, though it is in range. The last row is the normal case, where a null reason demands a
  // log without errors.
  const Case cases[] = {
      {0, {}, 1, "the saved level 0 is outside 1..17"},
      {-3, {}, 1, "the saved level -3 is outside 1..17"},
      {18, {}, 17, "the saved level 18 is outside 1..17"},
      {5, {5}, 1, "level 5 has no level template"},
      {18, {17}, 1, "outside 1..17, and level 17 has no level template"},
      {9, {}, 9, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    GameplayScene scene(Mode::OilTanker);
    // Has to be set before the load, since the controller settles on its level while loading.
    scene.oilTankerLevelsMissing = c.missing;
    scene.save().set(keys::OilTankerLevel, c.saved);
    GameControllerScript& gc = scene.load();
    EXPECT_EQ(gc.oilTankerLevel, c.played);
    EXPECT_EQ(scene.save().get(keys::OilTankerLevel), c.played);
    if (c.why) EXPECT_TRUE(scene.f.log.contains(LogLevel::Error, c.why));
    else EXPECT_EQ(scene.f.log.count(LogLevel::Error), 0);
    scene.instantiateLevel();
    EXPECT_NE(scene.f.engine().find("OilTanker" + std::to_string(c.played) + "(Clone)"), nullptr);
    EXPECT_FALSE(gc.playerRef.isEmpty());
  }
}

TEST(VehicleChoiceTest, WithoutAnyPlayableOilTankerLevelTheMenuComesBack) {
  GameplayScene scene(Mode::OilTanker);
  // Both the saved level 4 and the fallback level 1 lack a template, which leaves nothing to play.
  scene.oilTankerLevelsMissing = {1, 4};
  scene.save().set(keys::OilTankerLevel, 4);
  // Loaded through the scene manager because load() hands back a controller, and this run ends in
  // the menu.
  scene.f.engine().scenes().loadScene(kGameplayScene);
  scene.f.step(2);
  EXPECT_EQ(scene.activeScene(), kMenuScene);
  EXPECT_TRUE(scene.f.log.contains(LogLevel::Error, "level 1 has none either; back to the main menu"));
}

TEST(LevelRunTest, TheFirstSecondsOfARunBringLevelVehicleAndEngineButton) {
  GameplayScene scene(Mode::Career);
  // With the loading screen on, the run's own timing brings the level; this test makes no call to
  // instantiateLevel().
  scene.withLoadingScreen = true;
  scene.save().set(keys::CareerLevel, 2);
  scene.save().set(keys::SelectedVehicle, 1);
  GameControllerScript& gc = scene.load();
  const double created = scene.f.now();
  // Advances to t seconds after the load: at(4.1) following at(3.9) adds about 0.2 s. The times
  // must therefore be given in rising order.
  auto at = [&](double t) { scene.f.advance(t - (scene.f.now() - created)); };
  at(3.9);
  EXPECT_FALSE(scene.shown("engineStart"));
  EXPECT_EQ(gc.currentState, GameState::isObjective);
  at(4.1);
  EXPECT_TRUE(scene.shown("engineStart"));
  EXPECT_EQ(gc.currentState, GameState::isWaitForStart);
  // The engine button comes before the level: at 4.1 s there is no template copy yet, and by 4.7 s
  // both level and vehicle exist. The loading panel covers this gap and is gone by 5.1 s.
  EXPECT_EQ(scene.f.engine().find("Career2(Clone)"), nullptr);
  at(4.7);
  EXPECT_NE(scene.f.engine().find("Career2(Clone)"), nullptr);
  ASSERT_TRUE(gc.playerRef);
  EXPECT_EQ(gc.playerRef->name(), "TruckTrailer1(Clone)");
  EXPECT_TRUE(gc._spawnCheck);
  EXPECT_TRUE(scene.shown("StartLoadingPanel"));
  at(5.1);
  EXPECT_FALSE(scene.shown("StartLoadingPanel"));
  // Starting the engine is what takes the run from isWaitForStart to isGamePlay.
  gc.toggleEngine();
  EXPECT_EQ(gc.currentState, GameState::isGamePlay);
  EXPECT_FALSE(scene.f.log.contains(LogLevel::Error, "GameController"));
}

TEST(RainTest, RainStartsNinetyNineSecondsAfterCreationNotEarlier) {
  GameplayScene scene(Mode::Career, LevelOptions{.isRainStart = true});
  scene.save().set(keys::CareerLevel, 2);
  GameControllerScript& gc = scene.load();
  const double created = scene.f.now();
  scene.instantiateLevel();
  // Checked at every frame, so a start that comes too early fails with its own time and counter.
  // The loop ends near 98.95 s and the advance below crosses 99 s.
  while (scene.f.now() - created < 98.95) {
    scene.f.step();
    ASSERT_FALSE(gc.counterCheck) << "at " << scene.f.now() - created << " s, counter " << gc.counter;
  }
  scene.f.advance(0.1);
  EXPECT_TRUE(gc.counterCheck);
  // At about 99 s the counter already reads 100 or more, so it must not be taken for the seconds
  // since creation.
  EXPECT_GE(gc.counter, 100.0f);
}

TEST(RainTest, ALevelWithoutRainNeverStartsIt) {
  GameplayScene scene(Mode::Career, LevelOptions{.isRainStart = false});
  scene.save().set(keys::CareerLevel, 2);
  GameControllerScript& gc = scene.load();
  scene.instantiateLevel();
  // Two seconds past the moment at which a rainy level would have started its rain.
  scene.f.advance(101.0);
  EXPECT_FALSE(gc.counterCheck);
}

TEST(LevelTimerTest, TheTimerStopsAtTheFirstValueAtOrBelowZero) {
  struct Case {
    float start;
    Mode mode;
  };
  // The length of one frame, which bounds how far the timer can run past zero.
  const float dt = 1.0f / 60.0f;
  for (Case c : {Case{0.05f, Mode::Career}, Case{1.0f, Mode::Career}, Case{0.05f, Mode::OilTanker},
                 Case{0.0f, Mode::Career}, Case{-3.0f, Mode::OilTanker}}) {
    GameplayScene scene(c.mode);
    scene.save().set(keys::CareerLevel, 3);
    scene.save().set(keys::OilTankerLevel, 3);
    // Lists count from 0, so level 3 uses entry 2.
    scene.careerTimers[2] = c.start;
    scene.oilTankerTimers[2] = c.start;
    GameControllerScript& gc = scene.load();
    std::vector<float>& timers = c.mode == Mode::Career ? gc.careerLevelTimer : gc.oilTankerLevelTimer;
    scene.f.advance(c.start + 1.0);
    const float stopped = timers[2];
    scene.f.advance(1.0);
    EXPECT_EQ(timers[2], stopped) << modeName(c.mode) << " from " << c.start;
    if (c.start > 0.0f) {
      // The overshoot stays within one frame. From 0.05 with frames of 1/60 s, three steps come to
      // about 0; if rounding leaves a trace above zero, a fourth step ends near -0.0167. The
      // factor 1.01 allows for that rounding.
      EXPECT_LE(stopped, 0.0f) << c.start;
      EXPECT_GT(stopped, -dt * 1.01f) << c.start;
    } else {
      // A timer that starts at or below zero has already ended, so it keeps its value exactly.
      EXPECT_EQ(stopped, c.start);
    }
    // Only the running level's entry counts down.
    EXPECT_EQ(timers[3], 300.0f);
  }
}

TEST(LevelTimerTest, AMissingTimerEntryIsReportedOnceAndTheLoopGoesOn) {
  GameplayScene scene(Mode::Career);
  scene.save().set(keys::CareerLevel, 3);
  // Two entries remain, so entry 2, which level 3 needs, is missing.
  scene.careerTimers.resize(2);
  GameControllerScript& gc = scene.load();
  gc.soundSlider->setValue(0.4f);
  // Ten frames would give ten errors if the report were repeated. The slider's value reaching the
  // save shows that the rest of the frame's work still happens.
  scene.f.step(10);
  EXPECT_EQ(scene.f.log.count(LogLevel::Error), 1);
  EXPECT_TRUE(scene.f.log.contains("level timer"));
  EXPECT_FLOAT_EQ(scene.save().get(keys::Sound), 0.4f);
}

TEST(FrameLoopTest, VolumesFollowTheSlidersEveryFrame) {
  GameplayScene scene;
  scene.save().set(keys::Sound, 1.0f);
  scene.save().set(keys::Music, 1.0f);
  GameControllerScript& gc = scene.load();
  gc.soundSlider->setValue(0.3f);
  gc.musicSlider->setValue(0.6f);
  // A wrong volume on purpose: the frame has to overwrite it with the slider's 0.6.
  gc.gamePlayMusic->volume = 0.1f;
  scene.f.step();
  EXPECT_FLOAT_EQ(scene.save().get(keys::Sound), 0.3f);
  EXPECT_FLOAT_EQ(scene.save().get(keys::Music), 0.6f);
  EXPECT_FLOAT_EQ(AudioListener::volume(scene.f.engine()), 0.3f);
  EXPECT_FLOAT_EQ(gc.gamePlayMusic->volume, 0.6f);
}

TEST(FrameLoopTest, TheDistanceCounterRunsOnlyWhileTheFlagIsSet) {
  GameplayScene scene;
  GameControllerScript& gc = scene.load();
  scene.f.step(30);
  EXPECT_EQ(gc.presentLevelTimer, 0.0f);
  gc.DistanceCheck(true);
  scene.f.step(60);
  // Sixty frames of 1/60 s make one second, and the counter has risen by 0.1, so it runs at a
  // tenth of the clock.
  EXPECT_NEAR(gc.presentLevelTimer, 0.1f, 1e-4f);
  gc.DistanceCheck(false);
  const float held = gc.presentLevelTimer;
  scene.f.step(30);
  EXPECT_EQ(gc.presentLevelTimer, held);
}

TEST(FrameLoopTest, APaidRewardMarkIsClearedAndOthersAreLeft) {
  for (auto [stored, after] : {std::pair{1, 0}, {2, 2}, {0, 0}}) {
    GameplayScene scene;
    scene.load();
    // Written after the load, so that the single step below is the frame that meets it. A stored 1
    // is cleared, while 2 is left as it is.
    scene.save().set(keys::RewardWacthed, stored);
    scene.f.step();
    EXPECT_EQ(scene.save().get(keys::RewardWacthed), after) << stored;
  }
}

TEST(FrameLoopTest, TheSystemPauseStopsTheGameAndTheResumeRestoresIt) {
  GameplayScene scene;
  scene.load();
  scene.f.engine().setApplicationPaused(true);
  // Checked without a step in between, so the pause has to take hold within the call itself.
  EXPECT_EQ(scene.f.engine().time().timeScale(), 0.0f);
  scene.f.engine().setApplicationPaused(false);
  EXPECT_EQ(scene.f.engine().time().timeScale(), 1.0f);
}

TEST(FrameLoopTest, InternetStatusFollowsTheDevice) {
  GameplayScene scene;
  GameControllerScript& gc = scene.load();
  for (bool on : {true, false}) {
    scene.f.engine().device().setInternetReachable(on);
    // No frame runs after the change, so the answer has to reflect the device at the time of the
    // call. Trying both states rules out a constant answer.
    EXPECT_EQ(gc.InternetStatus(), on);
  }
}

}  // namespace
}  // namespace lh::test
