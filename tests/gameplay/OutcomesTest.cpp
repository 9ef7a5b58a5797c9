// Pause, level clear, game over and the buttons of their dialogs.
#include <gtest/gtest.h>

#include "gameplay/GameplayScene.h"

namespace lh::test {
namespace {

using GameState = GameControllerScript::GameState;

// The scale is read from the engine on each call, so comparing it before and after a step shows
// what that step did.
float speed(GameplayScene& s) { return s.f.engine().time().timeScale(); }

TEST(PauseTest, ThePauseDialogHoldsGameSpeedZeroEvenIfTheSystemResumes) {
  GameplayScene scene;
  GameControllerScript& gc = scene.load();
  scene.startPlaying();
  gc.pauseGame();
  EXPECT_EQ(gc.currentState, GameState::isPause);
  EXPECT_TRUE(gc.IsAlreadyPaused);
  EXPECT_TRUE(scene.shown("pauseDialogue"));
  EXPECT_FALSE(scene.shown("control0"));
  // pauseGame() itself only drops the scale to 0.001. The full stop comes with the next step, so
  // tests that need a speed of exactly zero call step() once after pausing.
  EXPECT_FLOAT_EQ(speed(scene), 0.001f);
  scene.f.step();
  EXPECT_EQ(speed(scene), 0.0f);
  // The application is paused and resumed while the dialog is open. The speed is read at once and
  // again after five steps, so neither the resume itself nor a later frame may bring it back to 1.
  scene.f.engine().setApplicationPaused(true);
  scene.f.engine().setApplicationPaused(false);
  EXPECT_EQ(speed(scene), 0.0f);
  scene.f.step(5);
  EXPECT_EQ(speed(scene), 0.0f);
}

TEST(PauseTest, ResumeRestoresSpeedControlsAndMap) {
  GameplayScene scene;
  GameControllerScript& gc = scene.load();
  scene.startPlaying();
  gc.pauseGame();
  // This step takes the speed from 0.001 down to 0, so the resume below has to recover from a
  // complete stop.
  scene.f.step();
  // Button 2 of the pause dialog resumes, 1 restarts and 0 leaves for the menu.
  gc.pauseElements(2);
  EXPECT_EQ(speed(scene), 1.0f);
  EXPECT_FALSE(gc.IsAlreadyPaused);
  EXPECT_EQ(gc.currentState, GameState::isGamePlay);
  EXPECT_FALSE(scene.shown("pauseDialogue"));
  EXPECT_TRUE(scene.shown("control0"));
  EXPECT_TRUE(scene.shown("control1"));
  EXPECT_FLOAT_EQ(gc._miniMapUI->alpha(), 1.0f);
  EXPECT_TRUE(gc.gamePlayMusic->isPlaying());
  // Whatever forces the speed to zero during a pause must have ended with it. If it were still
  // active, one of these steps would stop the game again.
  scene.f.step(3);
  EXPECT_EQ(speed(scene), 1.0f);
}

TEST(PauseTest, TheSteeringWheelHidesWithThePauseOnlyWhenItIsTheChoice) {
  // The element type of the list is deduced from the first entry alone, so that one spells out
  // std::pair and the other braces convert to it.
  for (auto [choice, hides] : {std::pair{"Steering", true}, {"Buttons", false}, {"Tilt", false}}) {
    GameplayScene scene;
    // The control choice has to be saved before load(), because the loaded scene is expected to be
    // set up for it already.
    scene.save().set(keys::Control, choice);
    GameControllerScript& gc = scene.load();
    EXPECT_TRUE(gc.mobileInputSystem) << choice;
    scene.startPlaying();
    // For "Buttons" and "Tilt" the test does not care whether the wheel starts visible, only that
    // pausing and resuming leave it as it was. For "Steering" it must be hidden during the pause
    // and visible after it.
    const bool before = scene.steeringWheel().activeSelf();
    gc.pauseGame();
    EXPECT_EQ(scene.steeringWheel().activeSelf(), hides ? false : before) << choice;
    gc.pauseElements(2);
    EXPECT_EQ(scene.steeringWheel().activeSelf(), hides ? true : before) << choice;
  }
}

TEST(PauseTest, PauseIsRefusedOnlyWhileTheEngineButtonWaits) {
  struct Case {
    GameState from;
    bool pauses;
  };
  // Waiting for the start is the one refused state among these four. The objective and even the
  // finished level may still be paused.
  for (Case c : {Case{GameState::isWaitForStart, false}, Case{GameState::isObjective, true},
                 Case{GameState::isGamePlay, true}, Case{GameState::isLevelClear, true}}) {
    GameplayScene scene;
    GameControllerScript& gc = scene.load();
    // The state is written directly instead of being reached by playing, so each case depends on
    // nothing but the state from which pauseGame() is called.
    gc.currentState = c.from;
    gc.pauseGame();
    // A refused pause must leave the state at its old value as well as keep the dialog closed. The
    // cast prints the state as a number when a case fails.
    EXPECT_EQ(gc.currentState, c.pauses ? GameState::isPause : c.from) << static_cast<int>(c.from);
    EXPECT_EQ(gc.IsAlreadyPaused, c.pauses) << static_cast<int>(c.from);
    EXPECT_EQ(scene.shown("pauseDialogue"), c.pauses) << static_cast<int>(c.from);
  }
}

TEST(PauseTest, RestartAndMenuLoadTheirScenesAtFullSpeed) {
  // The first member is the button and the second is the scene that must be active after loading.
  for (auto [action, target] : {std::pair{1, kGameplayScene}, {0, kMenuScene}}) {
    GameplayScene scene;
    GameControllerScript& gc = scene.load();
    scene.startPlaying();
    gc.pauseGame();
    scene.f.step();
    gc.pauseElements(action);
    // The speed must be back at 1 as soon as the button is handled, before the new scene is
    // active. A scale of 0 left over from the pause would otherwise be carried into that scene,
    // which is why it is checked again after the load.
    EXPECT_EQ(speed(scene), 1.0f);
    EXPECT_TRUE(scene.shown("StartLoadingPanel"));
    // The scene change is not expected within the button call. These steps give the requested load
    // time to take effect.
    scene.f.step(2);
    EXPECT_EQ(scene.activeScene(), target) << action;
    EXPECT_EQ(speed(scene), 1.0f) << action;
  }
}

TEST(PauseTest, AnUnknownPauseButtonDoesNothing) {
  GameplayScene scene;
  GameControllerScript& gc = scene.load();
  scene.startPlaying();
  gc.pauseGame();
  scene.f.step();
  // A number without a button must not count as a resume: the speed stays at the 0 reached by the
  // step above and the state stays paused.
  gc.pauseElements(7);
  EXPECT_EQ(speed(scene), 0.0f);
  EXPECT_EQ(gc.currentState, GameState::isPause);
}

TEST(TabsTest, ExactlyTheChosenTabShowsAndNoneForAnInvalidNumber) {
  GameplayScene scene;
  GameControllerScript& gc = scene.load();
  struct Case {
    int number;
    // No loop index equals -1, so with this value every comparison below demands a hidden tab.
    int shownIndex;  // -1: none
  };
  // The cases share one scene, so their order matters: 3 comes right after 2 and must hide the tab
  // which 2 has just shown, not merely fail to show a new one.
  for (Case c : {Case{0, 0}, Case{2, 2}, Case{3, -1}, Case{-1, -1}}) {
    gc.PauseTabsHandler(c.number);
    gc.ClearTabsHandler(c.number);
    gc.FailedTabsHandler(c.number);
    for (int i = 0; i < scene.tabs; ++i) {
      // Each tab number stands for six objects, two for each of the three handlers called above.
      // All six must agree with the chosen number.
      for (const char* prefix : {"pauseHi", "pauseCx", "clearHi", "clearCx", "failedHi", "failedCx"}) {
        EXPECT_EQ(scene.shown(prefix + std::to_string(i)), i == c.shownIndex) << prefix << i << " for " << c.number;
      }
    }
  }
}

// level and unlocked are the two saved numbers before the clear, and the After fields are the same
// two numbers once it has been handled.
struct ProgressCase {
  Mode mode;
  int level, unlocked;
  int levelAfter, unlockedAfter;
};

TEST(LevelClearTest, TheDialogPays500CoinsAndAdvancesTheLevelByTheOneRule) {
  // The level goes up by one until the mode's top, 16 for Career and 17 for OilTanker. The
  // unlocked number rises to the new level but never drops: 5 with 3 unlocked gives 6 and 6, while
  // 3 with 9 unlocked gives 4 and 9. At the top both stay, as with Career 16.
  const ProgressCase cases[] = {
      {Mode::Career, 5, 3, 6, 6},         {Mode::Career, 3, 9, 4, 9},
      {Mode::Career, 15, 15, 16, 16},     {Mode::Career, 16, 16, 16, 16},
      {Mode::OilTanker, 16, 16, 17, 17},  {Mode::OilTanker, 17, 17, 17, 17},
      {Mode::OilTanker, 1, 1, 2, 2},
  };
  for (const ProgressCase& c : cases) {
    GameplayScene scene(c.mode);
    // The two modes keep their progress under separate keys, so this flag selects the matching
    // pair for both writing and checking.
    const bool career = c.mode == Mode::Career;
    scene.save().set(career ? keys::CareerLevel : keys::OilTankerLevel, c.level);
    scene.save().set(career ? keys::LevelsCleared : keys::OilTankerLevelsCleared, c.unlocked);
    // Starting from 100 keeps the reward and the total apart: the dialog must show 500 as the
    // reward and 600 as the total.
    scene.save().set(keys::coins, 100);
    GameControllerScript& gc = scene.load();
    scene.startPlaying();
    gc.LevelClear();
    const std::string where = std::string(modeName(c.mode)) + " level " + std::to_string(c.level);
    EXPECT_EQ(gc.currentState, GameState::isLevelClear) << where;
    EXPECT_TRUE(gc.isLevelClear) << where;
    EXPECT_TRUE(scene.shown("levelClearDialogue")) << where;
    EXPECT_EQ(scene.save().get(career ? keys::CareerLevel : keys::OilTankerLevel), c.levelAfter) << where;
    EXPECT_EQ(scene.save().get(career ? keys::LevelsCleared : keys::OilTankerLevelsCleared), c.unlockedAfter)
        << where;
    EXPECT_EQ(scene.save().get(keys::coins), 600) << where;
    EXPECT_EQ(scene.text("clearReward"), "500") << where;
    EXPECT_EQ(scene.text("clearTotalReward"), "600") << where;
    EXPECT_FALSE(scene.shown("control0")) << where;
    EXPECT_FALSE(scene.f.log.contains(LogLevel::Error, "GameController"));
  }
}

TEST(LevelClearTest, ThePayHoldsAtTheTopOfTheBalance) {
  struct Case {
    int before, after;
  };
  // The first balance is the smallest that cannot take the full 500, since 2147483148 + 500 is one
  // more than the largest int, so it ends at 2147483647. A balance already there stays, 2147483000
  // still gets everything, and the lowest int simply rises by 500. The literal 2147483648 has a
  // wider type than int, but the negated constant fits, so the braces accept it.
  for (const Case c : {Case{2147483148, 2147483647}, Case{2147483647, 2147483647}, Case{2147483000, 2147483500},
                       Case{-2147483648, -2147483148}}) {
    GameplayScene scene(Mode::Career);
    scene.save().set(keys::CareerLevel, 2);
    scene.save().set(keys::coins, c.before);
    GameControllerScript& gc = scene.load();
    scene.startPlaying();
    gc.LevelClear();
    EXPECT_EQ(scene.save().get(keys::coins), c.after) << c.before;
    EXPECT_EQ(scene.text("clearTotalReward"), std::to_string(c.after)) << c.before;
  }
}

TEST(LevelClearTest, TheEndsOfARunStopTheTrucksEngine) {
  for (bool cleared : {true, false}) {
    GameplayScene scene(Mode::Career);
    scene.save().set(keys::CareerLevel, 2);
    GameControllerScript& gc = scene.load();
    // The level has to be instantiated here because the test needs a real player vehicle whose
    // engine it can watch.
    scene.instantiateLevel();
    scene.startPlaying();
    VehicleController* truck = scene.playerVehicle();
    ASSERT_NE(truck, nullptr);
    // The engine is started explicitly, so finding it stopped afterwards can only be the result of
    // the end of the run.
    truck->StartEngine();
    if (cleared) gc.LevelClear();
    else gc.gameOver();
    EXPECT_FALSE(truck->engineRunning) << (cleared ? "level clear" : "game over");
  }
}

TEST(LevelClearTest, OpenWorldAndFreeModesPayButKeepNoLevel) {
  for (Mode m : {Mode::OpenWorld, Mode::Free}) {
    GameplayScene scene(m);
    // A career level is saved although neither mode plays it. It must still be 4 afterwards, which
    // shows that the reward is paid without touching career progress.
    scene.save().set(keys::CareerLevel, 4);
    scene.save().set(keys::coins, 10);
    GameControllerScript& gc = scene.load();
    scene.startPlaying();
    gc.LevelClear();
    EXPECT_EQ(scene.save().get(keys::coins), 510) << modeName(m);
    EXPECT_EQ(scene.save().get(keys::CareerLevel), 4) << modeName(m);
    EXPECT_EQ(scene.text("clearGameTime"), "00:00") << modeName(m);
  }
}

// The time is cut to whole seconds, not rounded: 95.5 shows 01:35 and 59.99 shows 00:59. A timer
// that ran slightly below zero shows 00:00 instead of a negative time.
TEST(LevelClearTest, TheDialogShowsTheTimeLeftAndTheRoundedDistance) {
  struct Case {
    float timeLeft;
    float distanceTimer;
    const char* time;
    const char* distance;
  };
  // The expected distances follow from the timer times 10, rounded to a whole number with halves
  // going to the even one, then divided by 40. So 12.3 gives 123 and 3.075, and 0.15 gives 1.5,
  // then 2, then 0.05. Trailing zeros and an unneeded decimal point are not printed.
  const Case cases[] = {
      {95.5f, 12.3f, "01:35", "3.075 KM"},
      {0.0f, 0.0f, "00:00", "0 KM"},
      {-0.01f, 4.0f, "00:00", "1 KM"},
      {600.0f, 0.05f, "10:00", "0 KM"},   // 0.5 rounds to the even 0
      {59.99f, 0.15f, "00:59", "0.05 KM"}, // 1.5 rounds to the even 2
      {10.0f, 7.2f, "00:10", "1.8 KM"},    // not the float product 1.8000001
  };
  for (const Case& c : cases) {
    GameplayScene scene(Mode::Career);
    scene.save().set(keys::CareerLevel, 2);
    // Timers are indexed from zero, so career level 2 uses entry 1.
    scene.careerTimers[1] = c.timeLeft;
    GameControllerScript& gc = scene.load();
    scene.startPlaying();
    // The value is written again right before the clear, so the exact number from the table is
    // formatted, whatever loading and starting did to the timer.
    gc.careerLevelTimer[1] = c.timeLeft;
    gc.presentLevelTimer = c.distanceTimer;
    gc.LevelClear();
    EXPECT_EQ(scene.text("clearGameTime"), c.time) << c.timeLeft;
    EXPECT_EQ(gc.levelTime, c.time) << c.timeLeft;
    EXPECT_EQ(scene.text("clearDistance"), c.distance) << c.distanceTimer;
  }
}

TEST(LevelClearTest, OnlyTheFirstEndOfARunCounts) {
  GameplayScene scene(Mode::Career);
  scene.save().set(keys::CareerLevel, 5);
  scene.save().set(keys::coins, 0);
  GameControllerScript& gc = scene.load();
  scene.startPlaying();
  gc.LevelClear();
  // A second clear that counted would pay again and leave 1000 coins and level 7. A game over that
  // counted would replace the state and open its own dialog.
  gc.LevelClear();
  gc.gameOver();
  EXPECT_EQ(scene.save().get(keys::coins), 500);
  EXPECT_EQ(scene.save().get(keys::CareerLevel), 6);
  EXPECT_EQ(gc.currentState, GameState::isLevelClear);
  EXPECT_FALSE(scene.shown("gameOverDialogue"));
}

TEST(LevelClearTest, ALevelClearOutsideGamePlayOpensAndPaysNothing) {
  // A run that has not started, is paused or is already lost cannot be cleared. The state is
  // written directly, and the last check makes sure the refused call leaves it alone.
  for (GameState st : {GameState::isWaitForStart, GameState::isPause, GameState::isGameOver}) {
    GameplayScene scene(Mode::Career);
    scene.save().set(keys::CareerLevel, 5);
    scene.save().set(keys::coins, 0);
    GameControllerScript& gc = scene.load();
    gc.currentState = st;
    gc.LevelClear();
    EXPECT_EQ(scene.save().get(keys::coins), 0);
    EXPECT_EQ(scene.save().get(keys::CareerLevel), 5);
    EXPECT_FALSE(scene.shown("levelClearDialogue"));
    EXPECT_EQ(gc.currentState, st);
  }
}

TEST(LevelClearTest, TheCelebrationOpensTheDialogEightSecondsLaterOnGameTime) {
  GameplayScene scene(Mode::Career);
  scene.save().set(keys::CareerLevel, 2);
  GameControllerScript& gc = scene.load();
  scene.startPlaying();
  // The celebration runs as a routine of the controller, so it proceeds only as the fixture
  // advances time. Its effect starts at once, the panel follows after about 3 seconds and the
  // dialog after about 8.
  gc.startRoutine(gc.Congratulations_LevelClear());
  EXPECT_TRUE(gc._congratsPSEffects->isPlaying());
  scene.f.advance(2.9);
  EXPECT_FALSE(scene.shown("congratulationsPanel"));
  scene.f.advance(0.2);
  EXPECT_TRUE(scene.shown("congratulationsPanel"));
  EXPECT_FALSE(scene.shown("levelClearDialogue"));
  // A pause in the middle holds the celebration; resuming lets it finish.
  gc.pauseGame();
  // Ten seconds would be more than enough to finish, but with the game speed at zero they do not
  // count towards the eight.
  scene.f.advance(10.0);
  EXPECT_FALSE(scene.shown("levelClearDialogue"));
  gc.pauseElements(2);
  // Counting only unpaused time, this reaches 2.9 + 0.2 + 4.8 = 7.9 seconds, just short of the
  // dialog. The next 0.3 go past the limit.
  scene.f.advance(4.8);
  EXPECT_FALSE(scene.shown("levelClearDialogue"));
  scene.f.advance(0.3);
  EXPECT_TRUE(scene.shown("levelClearDialogue"));
  EXPECT_EQ(gc.currentState, GameState::isLevelClear);
}

struct MenuCase {
  Mode mode;
  int levelBefore;  // the saved level when the level was played
  int action;
  // The clear before the button has already raised the saved level, so this is the result of both
  // steps: Career 5 becomes 6, and Restart then brings it back to 5.
  int levelAfter;
  int scene;
};

TEST(LevelClearMenuTest, NextRestartAndMenuFromTheDialog) {
  // Buttons are 2 for next, 1 for restart and 0 for the menu. The decision rests on the level
  // after the clear: Career 15 has become 16, the cap, so Next goes to the menu, and Restart
  // leaves it at 16 instead of returning to 15.
  const MenuCase cases[] = {
      // Next at the cap goes to the menu, below it reloads the level.
      {Mode::Career, 16, 2, 16, kMenuScene},
      {Mode::Career, 15, 2, 16, kMenuScene},
      {Mode::Career, 5, 2, 6, kGameplayScene},
      {Mode::OilTanker, 16, 2, 17, kMenuScene},
      {Mode::OilTanker, 3, 2, 4, kGameplayScene},
      // Restart takes the increment back while there was one to take.
      {Mode::Career, 5, 1, 5, kGameplayScene},
      {Mode::Career, 15, 1, 16, kGameplayScene},
      {Mode::OilTanker, 15, 1, 15, kGameplayScene},
      {Mode::OilTanker, 16, 1, 17, kGameplayScene},
      {Mode::Career, 5, 0, 6, kMenuScene},
  };
  for (const MenuCase& c : cases) {
    GameplayScene scene(c.mode);
    const IntKey levelKey = c.mode == Mode::Career ? keys::CareerLevel : keys::OilTankerLevel;
    scene.save().set(levelKey, c.levelBefore);
    GameControllerScript& gc = scene.load();
    scene.startPlaying();
    gc.LevelClear();
    // An unusual speed is set first, so the 1 expected below must come from the button and cannot
    // be left over from normal play.
    scene.f.engine().time().setTimeScale(0.5f);
    gc.levelClearMenu(c.action);
    const std::string where =
        std::string(modeName(c.mode)) + " level " + std::to_string(c.levelBefore) + ", button " + std::to_string(c.action);
    EXPECT_EQ(speed(scene), 1.0f) << where;
    EXPECT_TRUE(scene.shown("StartLoadingPanel")) << where;
    EXPECT_EQ(scene.save().get(levelKey), c.levelAfter) << where;
    scene.f.step(3);
    EXPECT_EQ(scene.activeScene(), c.scene) << where;
  }
}

TEST(LevelClearMenuTest, NextInOpenWorldLoadsNoScene) {
  GameplayScene scene(Mode::OpenWorld);
  GameControllerScript& gc = scene.load();
  // A reloaded gameplay scene would have the same scene number. The handle tells the difference,
  // because it becomes empty once the controller it refers to is destroyed.
  Handle<GameControllerScript> first = &gc;
  scene.startPlaying();
  gc.LevelClear();
  gc.levelClearMenu(2);
  scene.f.step(3);
  EXPECT_TRUE(first);
  EXPECT_EQ(scene.activeScene(), kGameplayScene);
}

TEST(GameOverTest, GameOverShowsTheRunAndStoresTheScore) {
  GameplayScene scene(Mode::Career);
  scene.save().set(keys::CareerLevel, 5);
  scene.save().set(keys::Score, 42);
  scene.save().set(keys::coins, 100);
  GameControllerScript& gc = scene.load();
  scene.startPlaying();
  // The failed dialog scales the distance differently from the clear dialog: 12.3 gives 123 and
  // then 1.23 KM here, against 3.075 KM after a clear.
  gc.presentLevelTimer = 12.3f;
  gc.gameOver();
  EXPECT_EQ(gc.currentState, GameState::isGameOver);
  EXPECT_TRUE(scene.shown("gameOverDialogue"));
  EXPECT_FALSE(scene.shown("control0"));
  EXPECT_EQ(scene.text("failedGameTime"), "");
  EXPECT_EQ(scene.text("failedReward"), "000");
  EXPECT_EQ(scene.text("failedDistance"), "1.23 KM");
  // The total on this dialog is the saved score, not the coins, which is why the two start with
  // different values, 42 and 100.
  EXPECT_EQ(scene.text("failedTotalReward"), "42");
  EXPECT_TRUE(scene.save().has(keys::Score));
  EXPECT_EQ(scene.save().get(keys::Score), 42);
  EXPECT_EQ(scene.save().get(keys::coins), 100);
  EXPECT_EQ(scene.save().get(keys::CareerLevel), 5);
  // The run is over: a late level clear changes nothing.
  gc.LevelClear();
  EXPECT_EQ(scene.save().get(keys::coins), 100);
  EXPECT_FALSE(scene.shown("levelClearDialogue"));
}

TEST(GameOverTest, AFreshInstallStoresAScoreOfZero) {
  // No score is saved beforehand. The game over must create the key itself, and the dialog shows
  // the missing score as 0.
  GameplayScene scene(Mode::Career);
  scene.save().set(keys::CareerLevel, 2);
  GameControllerScript& gc = scene.load();
  scene.startPlaying();
  gc.gameOver();
  EXPECT_TRUE(scene.save().has(keys::Score));
  EXPECT_EQ(scene.text("failedTotalReward"), "0");
}

TEST(GameOverTest, GameOverOutsideGamePlayDoesNothing) {
  GameplayScene scene(Mode::Career);
  scene.save().set(keys::CareerLevel, 2);
  GameControllerScript& gc = scene.load();
  gc.currentState = GameState::isWaitForStart;
  gc.gameOver();
  EXPECT_EQ(gc.currentState, GameState::isWaitForStart);
  EXPECT_FALSE(scene.shown("gameOverDialogue"));
  // A refused game over must not write the score either, so the key is still absent.
  EXPECT_FALSE(scene.save().has(keys::Score));
}

TEST(GameOverTest, RetryReloadsTheLevelAndMenuLoadsTheMenu) {
  struct Case {
    int action;
    int scene;
    bool loads;
  };
  // Action 5 has no button. It must load nothing, so the speed stays at 0.5 and the original
  // controller survives.
  for (Case c : {Case{1, kGameplayScene, true}, Case{0, kMenuScene, true}, Case{5, kGameplayScene, false}}) {
    GameplayScene scene(Mode::Career);
    scene.save().set(keys::CareerLevel, 2);
    GameControllerScript& gc = scene.load();
    // Retry and the unknown action both end in the gameplay scene. Only this handle shows whether
    // the scene was loaded anew or never left.
    Handle<GameControllerScript> first = &gc;
    scene.startPlaying();
    gc.gameOver();
    scene.f.engine().time().setTimeScale(0.5f);
    gc.gameOverMenu(c.action);
    EXPECT_EQ(speed(scene), c.loads ? 1.0f : 0.5f) << c.action;
    scene.f.step(2);
    EXPECT_EQ(scene.activeScene(), c.scene) << c.action;
    EXPECT_EQ(first.isEmpty(), c.loads) << c.action;
    EXPECT_EQ(scene.save().get(keys::CareerLevel), 2) << c.action;
  }
}

}  // namespace
}  // namespace lh::test
