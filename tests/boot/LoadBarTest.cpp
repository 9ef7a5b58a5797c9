/*
 * Exercises the loading panel in its kinds: the menu bar that fills in physics steps, the gameplay
 * start-up, and the on-foot hand-over. Helpers build each panel hidden, the test sets its flags
 * and references, and activating the object starts the job. Timed checks then sit just before and
 * just after each expected moment. The gameplay jobs work through a GameControllerScript, the
 * current LevelController and the current CutscenesHandler. Those last two are reached through
 * static instances, which have to be cleared or replaced between tests.
 */
#include <gtest/gtest.h>

#include <map>

#include "boot/BootTypes.h"
#include "boot/LoadBar.h"
#include "gameplay/CutscenesHandler.h"
#include "gameplay/GameControllerScript.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/LevelController.h"
#include "objectives/ObjectivesTypes.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

// Counts physics steps.
class StepCounter : public Behaviour {
  LH_COMPONENT(StepCounter)
 public:
  // Counting starts when the component is created, so a test compares against a base value taken
  // at its own starting point.
  int steps = 0;
  void fixedUpdate() override { ++steps; }
};

class LoadBarTest : public ::testing::Test {
 protected:
  // The instance handles are static and outlive each test's engine, so they are cleared here to
  // keep one test from seeing objects of the one before it.
  LoadBarTest() {
    registerBootTypes(f.engine().types());
    registerObjectivesTypes(f.engine().types());
    registerGameplayTypes(f.engine().types());
    f.registerType<GameControllerScript>();
    LoadBar::instance.reset();
    GameControllerScript::instance.reset();
    LevelController::instance.reset();
    CutscenesHandler::instance.reset();
  }

  // A hidden panel; activating it runs its job.
  LoadBar& panel(const char* name) {
    // The object is hidden before the component is added. Otherwise the job could start before the
    // caller has set the kind flags and references.
    GameObject& go = f.object(name);
    go.setActive(false);
    return go.addComponent<LoadBar>();
  }

  // Each call makes a new bar and points scroll at it, so scroll refers to the latest panel's bar.
  LoadBar& menuPanel() {
    LoadBar& bar = panel("MenuLoading");
    bar.isMainMenu = true;
    scroll = &f.object("Bar").addComponent<Scrollbar>();
    scroll->setSize(LoadBar::kEmptyBar);
    bar.scrollBar = *scroll;
    return bar;
  }

  // Steps until the bar starts filling; returns the seconds that took.
  double untilFilling(LoadBar& bar) {
    // Needs menuPanel first, since scroll is null until then. The ten-second cap ends the loop if
    // the bar never starts, and the returned time then fails a caller that checks an upper bound.
    const double from = f.now();
    while (!bar.startSlider && f.now() - from < 10.0) {
      EXPECT_FLOAT_EQ(scroll->size(), LoadBar::kEmptyBar) << "the bar waits before it fills";
      f.step();
    }
    return f.now() - from;
  }

  // The gameplay controller, never activated so its own start-up stays out of
  // the way: only the fields the panel reads are set.
  GameControllerScript& controller() {
    GameObject& go = f.object("GameController");
    go.setActive(false);
    GameControllerScript& gc = go.addComponent<GameControllerScript>();
    // Makes a named object that starts inactive, so a later activeSelf() proves that the panel
    // opened it.
    auto hidden = [&](const char* n) {
      GameObject& o = f.object(n);
      o.setActive(false);
      return Handle<GameObject>(o);
    };
    gc.controlDialogue = hidden("ControlDialogue");
    gc.engineStart = hidden("EngineStart");
    gc.canvasController = f.object("CanvasController");
    gc.cameraObj = f.object("CameraRig");
    gc._onFootCanvas = f.object("OnFootCanvas").addComponent<CanvasGroup>();
    // Starts transparent so that a later alpha of 1 can only come from the panel showing the
    // canvas.
    gc._onFootCanvas->setAlpha(0.0f);
    return gc;
  }

  // A running level whose props and checkpoints start hidden.
  LevelController& level() {
    // This object stays inactive as well, so the static instance is set by hand below. The
    // elements and checkpoints start hidden, while the container checkpoint starts active, because
    // the panel may have to hide it.
    GameObject& go = f.object("Level");
    go.setActive(false);
    LevelController& lc = go.addComponent<LevelController>();
    GameObject& elements = f.object("LevelElements");
    elements.setActive(false);
    lc._levelElements = elements.transform();
    GameObject& checkPoints = f.object("CheckPoints");
    checkPoints.setActive(false);
    lc._checkPointsManager = checkPoints;
    lc._containerCheckPoint = f.object("ContainerCheckPoint");
    LevelController::instance = lc;
    return lc;
  }

  Fixture f;
  // Belongs to the engine inside f; this is just a pointer to it.
  Scrollbar* scroll = nullptr;
};

TEST_F(LoadBarTest, MenuBarFillsInOneHundredFiftyStepsAfterItsWait) {
  LoadBar& bar = menuPanel();
  // Counts the same physics steps that drive the bar, so its growth can be checked per step and
  // not per frame.
  StepCounter& counter = f.object("Steps").addComponent<StepCounter>();
  bar.gameObject().setActive(true);
  EXPECT_EQ(LoadBar::instance.get(), &bar);

  const double waited = untilFilling(bar);
  EXPECT_GE(waited, LoadBar::kSliderDelay);
  EXPECT_LT(waited, LoadBar::kSliderDelay + 0.05);

  const int base = counter.steps;
  const double filledFrom = f.now();
  std::map<int, float> sizeAfter;
  // Frames and physics steps need not line up, so the size is stored under the number of steps
  // done, and a later frame with the same count overwrites it. at() throws if a count was skipped,
  // so this relies on no frame running two steps.
  while (counter.steps - base < 200) {
    f.step();
    sizeAfter[counter.steps - base] = scroll->size();
  }
  // Growth is 0.006 a step from 0.096: 149 steps give 0.990, still short of full, and 150 give
  // 0.996, which counts as full. The full mark therefore lies between the two.
  EXPECT_LT(sizeAfter.at(149), LoadBar::kFullBar);
  EXPECT_GE(sizeAfter.at(150), LoadBar::kFullBar);
  EXPECT_NEAR(sizeAfter.at(150), 0.096f + 150 * 0.006f, 1e-4f);
  EXPECT_FLOAT_EQ(sizeAfter.at(200), sizeAfter.at(150)) << "a full bar stops";
  EXPECT_NEAR(f.now() - filledFrom, 4.0, 0.05) << "200 steps of 0.02 s";
}

TEST_F(LoadBarTest, GrowthPerStepScalesWithGameSpeed) {
  LoadBar& bar = menuPanel();
  // Setting the flag by hand skips the wait, and the panel stays hidden, so the direct fixedUpdate
  // call is what moves the bar.
  bar.startSlider = true;
  for (float speed : {0.0f, 0.25f, 1.0f, 2.0f}) {
    // Resetting to 0.5 keeps the rounds independent: speed 0.25 should give 0.5015 and speed 2
    // should give 0.512. At speed 0 the step still runs here but must add nothing.
    scroll->setSize(0.5f);
    f.engine().time().setTimeScale(speed);
    bar.fixedUpdate();
    EXPECT_NEAR(scroll->size(), 0.5f + speed * 0.006f, 1e-6f) << "game speed " << speed;
  }
}

TEST_F(LoadBarTest, MenuBarStandsStillAtGameSpeedZero) {
  LoadBar& bar = menuPanel();
  bar.gameObject().setActive(true);
  untilFilling(bar);
  // Half a second is about 25 steps, which leaves the bar partly filled, so a bar that kept
  // growing would be noticed.
  f.advance(0.5);
  const float before = scroll->size();
  EXPECT_GT(before, LoadBar::kEmptyBar);
  f.engine().time().setTimeScale(0.0f);
  f.advance(5.0);
  EXPECT_FLOAT_EQ(scroll->size(), before);
}

TEST_F(LoadBarTest, HidingEmptiesTheBarAndTheNextActivationWaitsAgain) {
  LoadBar& bar = menuPanel();
  bar.gameObject().setActive(true);
  untilFilling(bar);
  // One second is about 50 steps, taking the bar to roughly 0.4, well away from both ends.
  f.advance(1.0);
  bar.gameObject().setActive(false);
  EXPECT_FLOAT_EQ(scroll->size(), LoadBar::kEmptyBar);
  // The flag has to be cleared along with the size, or the next activation would fill at once
  // without its wait.
  EXPECT_FALSE(bar.startSlider);

  bar.gameObject().setActive(true);
  const double waited = untilFilling(bar);
  EXPECT_GE(waited, LoadBar::kSliderDelay);
}

// The second row sets both the menu and gameplay flags but gives the panel no controller, so the
// menu kind has to be chosen before any gameplay work is tried.
TEST_F(LoadBarTest, KindFlagsAreTestedInOrder) {
  struct Case {
    bool starting, menu, gamePlay;
    bool fills;
  };
  const Case cases[] = {
      {true, true, false, false},   // a starting panel only waits
      {false, true, true, true},    // the menu kind wins over gameplay
      {false, false, false, false}, // no kind: nothing
  };
  for (const Case& c : cases) {
    LoadBar& bar = menuPanel();
    bar.isStarting = c.starting;
    bar.isMainMenu = c.menu;
    bar.isGamePlay = c.gamePlay;
    bar.textDelay = 0.5f;
    bar.gameObject().setActive(true);
    // Long enough for the menu row to get past its wait and start filling, so a false startSlider
    // in the other rows is not just a matter of too little time.
    f.advance(2.0);
    EXPECT_EQ(bar.startSlider, c.fills) << c.starting << c.menu << c.gamePlay;
    EXPECT_TRUE(bar.gameObject().activeSelf()) << "only gameplay panels hide themselves";
  }
}

TEST_F(LoadBarTest, FirstStartOpensTheControlDialogAtFourSecondsAndHidesAtFive) {
  GameControllerScript& gc = controller();
  gc.isContorlDialgueOn = true;
  gc.careerMode = true;
  // Level 1 picks the first template in the list, so levels are counted from one.
  gc.careerlevel = 1;
  GameObject& levelTemplate = f.engine().defineTemplate("CareerLevel1");
  gc.careerLevelsTemplates = {levelTemplate};

  LoadBar& bar = panel("StartLoadingPanel");
  bar.isGamePlay = true;
  bar._gameController = gc;
  bar.gameObject().setActive(true);

  // The advances add up to 3.95, 4.05, 4.55 and 5.05 seconds. They bracket the dialog at 4, then
  // land just after the level at 4.5 and the hiding of the panel at 5.
  f.advance(3.95);
  EXPECT_FALSE(gc.controlDialogue->activeSelf());
  f.advance(0.1);
  EXPECT_TRUE(gc.controlDialogue->activeSelf());
  EXPECT_TRUE(gc.canvasController->activeSelf()) << "the driving controls wait for the dialog";
  EXPECT_EQ(f.engine().find("CareerLevel1(Clone)"), nullptr);
  f.advance(0.5);
  EXPECT_NE(f.engine().find("CareerLevel1(Clone)"), nullptr) << "the level comes half a second later";
  EXPECT_TRUE(bar.gameObject().activeSelf());
  f.advance(0.5);
  EXPECT_FALSE(bar.gameObject().activeSelf());
}

// A skip in the half second between the opening coming up and the level being
// placed shows the on-foot panel while no truck exists yet: the level must still
// be placed once, by the start-up panel alone.
TEST_F(LoadBarTest, OnFootPanelShownBeforeTheTruckExistsDoesNotStartTheLevelAgain) {
  GameControllerScript& gc = controller();
  gc.isContorlDialgueOn = true;
  gc.careerMode = true;
  gc.careerlevel = 1;
  GameObject& levelTemplate = f.engine().defineTemplate("CareerLevel1");
  // Placed copies carry the tag, so counting tagged objects gives the number of times the level
  // was placed. The template itself does not count.
  levelTemplate.setTag("Level");
  gc.careerLevelsTemplates = {levelTemplate};
  LoadBar& start = panel("StartLoadingPanel");
  start.isGamePlay = true;
  start._gameController = gc;
  gc.StartLoadingPanel = start.gameObject();
  LoadBar& onFoot = panel("LoadingOnFoot");
  onFoot.isGamePlay = true;
  onFoot._gameController = gc;

  start.gameObject().setActive(true);
  // 4.2 seconds falls between the dialog at 4 and the level at 4.5, so _spawnCheck is still false
  // when the on-foot panel appears.
  f.advance(4.2);
  ASSERT_FALSE(gc._spawnCheck);
  onFoot.gameObject().setActive(true);
  // Covers both panels' full run, so a second placement by either one would have happened by now.
  f.advance(10.0);
  EXPECT_EQ(f.engine().findGameObjectsWithTag("Level").size(), 1u);
  EXPECT_TRUE(gc.isOnFootSwitched) << "the on-foot panel covers the hand-over instead";
  EXPECT_FALSE(onFoot.gameObject().activeSelf());
}

// The dialog flag is left unset, so the start goes straight on at four seconds. With a cut-scene
// it plays that; without one it shows the engine button and waits for the start. The camera rig is
// switched off in just one case, career with a cut-scene.
TEST_F(LoadBarTest, StartWithoutDialogPlaysTheCutSceneOrGoesToTheEngineButton) {
  struct Case {
    bool career;
    bool withCutScene;
    bool cameraAfter;
    bool engineStartAfter;
  };
  const Case cases[] = {
      {true, true, false, false},   // career cut-scenes supply the view
      {false, true, true, false},
      {true, false, true, true},
      {false, false, true, true},
  };
  for (const Case& c : cases) {
    Fixture local;
    registerBootTypes(local.engine().types());
    GameObject& gcObj = local.object("GameController");
    gcObj.setActive(false);
    GameControllerScript& gc = gcObj.addComponent<GameControllerScript>();
    GameObject& engineStart = local.object("EngineStart");
    engineStart.setActive(false);
    gc.engineStart = engineStart;
    gc.canvasController = local.object("CanvasController");
    gc.cameraObj = local.object("CameraRig");
    gc.careerMode = c.career;
    gc.oilTankerMode = !c.career;

    GameObject& cutScene = local.object("StartingCutScene");
    cutScene.setActive(false);
    GameObject& handlerObj = local.object("Cutscenes");
    handlerObj.setActive(false);
    CutscenesHandler& handler = handlerObj.addComponent<CutscenesHandler>();
    // When the row has no cut-scene, the handler exists but its currentStarting stays empty, and
    // that is what sends the start to the engine button.
    if (c.withCutScene) handler.currentStarting = cutScene;
    // Set by hand because the handler's object stays inactive.
    CutscenesHandler::instance = handler;

    GameObject& panelObj = local.object("StartLoadingPanel");
    panelObj.setActive(false);
    LoadBar& bar = panelObj.addComponent<LoadBar>();
    bar.isGamePlay = true;
    bar._gameController = gc;
    panelObj.setActive(true);
    // Just past the four-second mark at which the start makes its choice.
    local.advance(4.1);

    const std::string what = std::string(c.career ? "career" : "oil tanker") + (c.withCutScene ? " with" : " without") + " cut-scene";
    EXPECT_FALSE(gc.canvasController->activeSelf()) << what;
    EXPECT_EQ(cutScene.activeSelf(), c.withCutScene) << what;
    EXPECT_EQ(gc.cameraObj->activeSelf(), c.cameraAfter) << what;
    EXPECT_EQ(engineStart.activeSelf(), c.engineStartAfter) << what;
    EXPECT_EQ(gc.currentState == GameControllerScript::GameState::isWaitForStart, c.engineStartAfter) << what;
    // The handler belongs to this round's local engine, so the static handle is cleared before
    // that engine is destroyed.
    CutscenesHandler::instance.reset();
  }
}

TEST_F(LoadBarTest, FirstOnFootPanelShowsTheLevelAfterThreeSeconds) {
  for (bool containerLifter : {false, true}) {
    GameControllerScript& gc = controller();
    // Marks the truck as already placed, which lets the on-foot panel go ahead with the hand-over.
    gc._spawnCheck = true;
    // Each round builds a new level and makes it the current instance, so what the first round
    // revealed cannot satisfy the second.
    LevelController& lc = level();
    lc.containerLifter = containerLifter;
    LoadBar& bar = panel("LoadingOnFoot");
    bar.isGamePlay = true;
    bar._gameController = gc;

    bar.gameObject().setActive(true);
    EXPECT_TRUE(gc.isOnFootSwitched) << "marked at once";
    // 2.95 and then 3.05 seconds lie either side of the three-second wait. The switched flag is
    // set on activation, but the canvas, the elements and the hiding of the panel all come at the
    // end.
    f.advance(2.95);
    EXPECT_FLOAT_EQ(gc._onFootCanvas->alpha(), 0.0f);
    EXPECT_FALSE(lc._levelElements->gameObject().activeSelf());
    EXPECT_TRUE(bar.gameObject().activeSelf());
    f.advance(0.1);
    EXPECT_FLOAT_EQ(gc._onFootCanvas->alpha(), 1.0f);
    EXPECT_TRUE(lc._levelElements->gameObject().activeSelf());
    EXPECT_TRUE(lc._checkPointsManager->activeSelf());
    // This checkpoint began active, so the panel has to hide it for a container lifter level and
    // leave it showing otherwise.
    EXPECT_EQ(lc._containerCheckPoint->activeSelf(), !containerLifter);
    EXPECT_FALSE(bar.gameObject().activeSelf());
  }
}

TEST_F(LoadBarTest, SecondOnFootPanelOnlyWaitsAndHides) {
  GameControllerScript& gc = controller();
  gc._spawnCheck = true;
  LevelController& lc = level();
  LoadBar& bar = panel("LoadingOnFoot");
  bar.isGamePlay = true;
  bar._gameController = gc;
  // The first run sets isOnFootSwitched, and that makes the next activation a plain wait.
  bar.gameObject().setActive(true);
  f.advance(3.1);
  ASSERT_FALSE(bar.gameObject().activeSelf());

  // Undoes what the first run showed, so anything visible after the second run must have come from
  // it.
  lc._levelElements->gameObject().setActive(false);
  lc._checkPointsManager->setActive(false);
  gc._onFootCanvas->setAlpha(0.0f);
  bar.gameObject().setActive(true);
  f.advance(2.95);
  EXPECT_TRUE(bar.gameObject().activeSelf());
  f.advance(0.1);
  EXPECT_FALSE(bar.gameObject().activeSelf());
  EXPECT_FALSE(lc._levelElements->gameObject().activeSelf()) << "the elements are not shown again";
  EXPECT_FALSE(lc._checkPointsManager->activeSelf());
  EXPECT_FLOAT_EQ(gc._onFootCanvas->alpha(), 0.0f);
}

TEST_F(LoadBarTest, HidingMidWayStopsTheOnFootStart) {
  GameControllerScript& gc = controller();
  gc._spawnCheck = true;
  LevelController& lc = level();
  LoadBar& bar = panel("LoadingOnFoot");
  bar.isGamePlay = true;
  bar._gameController = gc;
  bar.gameObject().setActive(true);
  f.advance(1.0);
  // Hidden one second into the three-second wait. The three seconds that follow bring the total to
  // four, past the moment when the level would have been shown, so the pending work must have been
  // dropped with the panel.
  bar.gameObject().setActive(false);
  f.advance(3.0);
  EXPECT_FALSE(lc._levelElements->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(gc._onFootCanvas->alpha(), 0.0f);
}

}  // namespace
}  // namespace lh::test
