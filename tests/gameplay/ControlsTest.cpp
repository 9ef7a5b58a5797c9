// Input choice, engine button, cut-scene skip, camera blends, obstacle mode,
// reverse parking and walking on foot.
#include <gtest/gtest.h>

#include "environment/TypeWriterEffect.h"
#include "gameplay/GameplayScene.h"
#include "gameplay/LightController.h"
#include "operations/AvoidCollisionController.h"
#include "operations/PlaylandSwing.h"
#include "platform/render/MeshRenderer.h"
#include "vehicle/VehicleTypes.h"

namespace lh::test {
namespace {

using GameState = GameControllerScript::GameState;

// One row drives both table tests below. A null stored means the control key must be absent from
// the save store after the choice, not merely empty.
struct ChoiceCase {
  const char* choice;
  const char* stored;  // nullptr: nothing stored
  const char* marker;
  InputType input;
};

// The first row and the last two all end in touch buttons, so the stored column is what tells a
// real choice from the fallback. An empty or unknown name still selects buttons but writes
// nothing, which keeps a bad name out of the save.
const ChoiceCase kChoices[] = {
    {"Buttons", "Buttons", "buttonsSelected", InputType::TouchButtons},
    {"Steering", "Steering", "steeringSelected", InputType::SteeringWheel},
    {"Tilt", "Tilt", "tiltSelected", InputType::Tilt},
    {"", nullptr, "buttonsSelected", InputType::TouchButtons},
    {"Wheel", nullptr, "buttonsSelected", InputType::TouchButtons},
};

// A new scene is built for each row because the last two rows need a save store that holds no
// control key.
TEST(ControlChoiceTest, ThePauseDialogChoiceResumesAndMarksTheChoice) {
  for (const ChoiceCase& c : kChoices) {
    GameplayScene scene;
    GameControllerScript& gc = scene.load();
    scene.startPlaying();
    gc.pauseGame();
    // One frame passes while paused, so the choice arrives in a later frame than the pause, as it
    // would from a player.
    scene.f.step();
    gc.PauseselectControls(c.choice);
    EXPECT_EQ(scene.f.engine().time().timeScale(), 1.0f) << c.choice;
    EXPECT_FALSE(gc.IsAlreadyPaused) << c.choice;
    EXPECT_EQ(gc.currentState, GameState::isGamePlay) << c.choice;
    // Choosing a control lets time run again but leaves the dialogue open; hiding it is not part
    // of this call.
    EXPECT_TRUE(scene.shown("pauseDialogue")) << c.choice;
    // All three markers are compared, so a row fails both when its own marker is missing and when
    // another one is lit beside it.
    for (const char* marker : {"buttonsSelected", "steeringSelected", "tiltSelected"})
      EXPECT_EQ(scene.shown(marker), std::string(marker) == c.marker) << c.choice << " " << marker;
    EXPECT_EQ(scene.save().has(keys::Control), c.stored != nullptr) << c.choice;
    EXPECT_EQ(scene.vehicles().inputType, c.input) << c.choice;
    if (c.stored) {
      EXPECT_EQ(scene.save().get(keys::Control), c.stored);
    }
    // Two more frames run to catch a pause that is applied again by a later update.
    scene.f.step(2);
    EXPECT_EQ(scene.f.engine().time().timeScale(), 1.0f) << c.choice;
  }
}

TEST(ControlChoiceTest, SwitchToPlayModeStoresOnlyTheKnownNames) {
  for (const ChoiceCase& c : kChoices) {
    GameplayScene scene;
    GameControllerScript& gc = scene.load();
    // The dialogue starts hidden, so it is opened by hand; otherwise the check that it is hidden
    // would pass even if the call did nothing.
    scene.child("controlDialogue").setActive(true);
    gc.typeOfControl = c.choice;
    // Starting from tilt makes the rows that expect touch buttons or the wheel prove that the
    // input type was really written, including in the fallback rows.
    scene.vehicles().setInputType(InputType::Tilt);
    gc.switchToPlayMode();
    EXPECT_EQ(scene.vehicles().inputType, c.input) << c.choice;
    EXPECT_EQ(gc.currentState, GameState::isWaitForStart) << c.choice;
    EXPECT_FALSE(scene.shown("controlDialogue")) << c.choice;
    EXPECT_EQ(scene.save().has(keys::Control), c.stored != nullptr) << c.choice;
  }
}

TEST(ControlChoiceTest, TheControlDialogOpensOnlyFromTheObjectiveState) {
  // Only the first element spells out std::pair. It fixes the element type of the braced list, and
  // the plain braces after it convert to that type.
  for (auto [from, opens] : {std::pair{GameState::isObjective, true}, {GameState::isWaitForStart, false},
                             {GameState::isGamePlay, false}}) {
    GameplayScene scene;
    GameControllerScript& gc = scene.load();
    gc.currentState = from;
    gc.controlSelectionFunction();
    // A refused call must leave the state exactly as it was, so the expected value in those rows
    // is the starting state itself.
    EXPECT_EQ(gc.currentState, opens ? GameState::isControlSelection : from);
    EXPECT_EQ(scene.shown("controlDialogue"), opens);
  }
}

// GameplayScene clears CutscenesHandler::instance and this test creates no handler, so the choice
// goes straight to the engine button instead of waiting for a scene to finish.
TEST(ControlChoiceTest, ChoosingWithoutACutSceneShowsTheEngineButton) {
  GameplayScene scene;
  scene.save().set(keys::CareerLevel, 1);
  GameControllerScript& gc = scene.load();
  gc.controlSelectionFunction();
  gc.selectControls("Steering");
  EXPECT_EQ(gc.typeOfControl, "Steering");
  EXPECT_FALSE(scene.shown("controlDialogue"));
  EXPECT_FALSE(scene.shown("canvasController"));
  EXPECT_TRUE(scene.shown("cameraObj"));
  EXPECT_TRUE(scene.shown("engineStart"));
  EXPECT_EQ(gc.currentState, GameState::isWaitForStart);
  EXPECT_EQ(scene.save().get(keys::Control), "Steering");
}

TEST(ControlChoiceTest, ChoosingWithACutScenePlaysItAndWaits) {
  GameplayScene scene;
  GameControllerScript& gc = scene.load();
  GameObject& handler = scene.f.object("Cutscenes");
  // The handler and its scene are off while the fields are filled in, so no start-up code can see
  // a half-wired handler. The instance is also set by hand, because no frame is stepped before the
  // choice.
  GameObject& cut = scene.f.object("StartingCut", &handler);
  cut.setActive(false);
  handler.setActive(false);
  auto& ch = handler.addComponent<CutscenesHandler>();
  ch.currentStarting = &cut;
  CutscenesHandler::instance = &ch;
  handler.setActive(true);
  // This opens the dialogue only from isObjective, so the test depends on load() leaving the
  // controller in that state.
  gc.controlSelectionFunction();
  gc.selectControls("Tilt");
  EXPECT_TRUE(cut.activeSelf());
  EXPECT_FALSE(scene.shown("cameraObj"));
  EXPECT_FALSE(scene.shown("engineStart"));
  // The state does not advance while the scene plays. The engine button and driving camera stay
  // hidden too, so the engine cannot be started early.
  EXPECT_EQ(gc.currentState, GameState::isControlSelection);
}

TEST(ControlsTest, ControlsShowAndHideTogetherWithTheMap) {
  GameplayScene scene;
  GameControllerScript& gc = scene.load();
  // Both controls are built active, so hiding comes first; that way each half of the test has to
  // change something.
  gc.ControlsDeActive();
  EXPECT_FALSE(scene.shown("control0"));
  EXPECT_FALSE(scene.shown("control1"));
  EXPECT_FALSE(gc._miniMapUI->interactable);
  gc.ControlsActive();
  EXPECT_TRUE(scene.shown("control0"));
  EXPECT_TRUE(scene.shown("control1"));
  EXPECT_FLOAT_EQ(gc._miniMapUI->alpha(), 1.0f);
  EXPECT_TRUE(gc._miniMapUI->interactable);
}

TEST(SkipCutSceneTest, TheFirstSkipHandsOverToTheEngineButtonAndASecondDoesNothing) {
  GameplayScene scene;
  scene.save().set(keys::CareerLevel, 2);
  GameControllerScript& gc = scene.load();
  // The level and vehicle must exist before the skip, because playerRef is dereferenced on the
  // next line.
  scene.instantiateLevel();
  // Truck and camera are switched off by hand, so finding them active afterwards shows that the
  // skip turned them on.
  gc.playerRef->setActive(false);
  scene.child("cameraObj").setActive(false);
  gc.skipCutScene();
  EXPECT_TRUE(GameControllerScript::skipCheck);
  EXPECT_TRUE(scene.shown("engineStart"));
  EXPECT_TRUE(scene.shown("loadingOnFootPanel"));
  EXPECT_TRUE(scene.shown("cameraObj"));
  EXPECT_TRUE(gc.playerRef->activeSelf());
  EXPECT_FALSE(scene.shown("controlDialogue"));
  EXPECT_EQ(gc.currentState, GameState::isWaitForStart);

  // The results of the first skip are undone while skipCheck stays true. If the second call did
  // any of its work again, a panel would reappear or the state would leave isObjective.
  scene.child("engineStart").setActive(false);
  scene.child("loadingOnFootPanel").setActive(false);
  gc.currentState = GameState::isObjective;
  gc.skipCutScene();
  EXPECT_FALSE(scene.shown("engineStart"));
  EXPECT_FALSE(scene.shown("loadingOnFootPanel"));
  EXPECT_EQ(gc.currentState, GameState::isObjective);
}

TEST(SkipCutSceneTest, TheFairgroundLevelShowsItsFerrisPictureOnTheSkip) {
  // Level 9 is the one that shows the picture; its neighbour 8 shows that the skip does not enable
  // it for just any level.
  for (int level : {9, 8}) {
    GameplayScene scene(Mode::OilTanker);
    scene.save().set(keys::OilTankerLevel, level);
    GameControllerScript& gc = scene.load();
    scene.instantiateLevel();
    GameObject& fair = scene.f.object("Fair");
    // The object stays inactive throughout, so the instance is assigned directly below rather than
    // left to the component's start-up.
    fair.setActive(false);
    auto& swing = fair.addComponent<PlaylandSwing>();
    auto& picture = scene.f.object("Ferris").addComponent<MeshRenderer>();
    // The picture starts disabled, so only the skip can account for it being enabled at level 9.
    picture.setEnabled(false);
    swing.ferrisImages.push_back(&picture);
    PlaylandSwing::instance = &swing;
    gc.skipCutScene();
    EXPECT_EQ(picture.enabled(), level == 9) << level;
  }
}

TEST(SkipCutSceneTest, TheSkipEndsTheCaptionTypedOnTheController) {
  GameplayScene scene;
  scene.save().set(keys::CareerLevel, 2);
  GameControllerScript& gc = scene.load();
  scene.instantiateLevel();
  gc.gameObject().addComponent<TypeWriterEffect>();
  gc.skipCutScene();
  // The check waits one frame, so a removal that is carried out at the end of the frame still
  // counts.
  scene.f.step();
  EXPECT_EQ(gc.gameObject().getComponent<TypeWriterEffect>(), nullptr);
  EXPECT_TRUE(GameControllerScript::skipCheck);
}

TEST(EngineButtonTest, TheEngineStartsOnlyWhileTheButtonWaits) {
  for (GameState from : {GameState::isObjective, GameState::isPause, GameState::isGamePlay}) {
    GameplayScene scene;
    GameControllerScript& gc = scene.load();
    gc.currentState = from;
    // The canvas is built active, so it is hidden first; a toggle that wrongly went ahead would
    // show it again.
    scene.child("canvasController").setActive(false);
    gc.toggleEngine();
    EXPECT_EQ(gc.currentState, from);
    EXPECT_FALSE(scene.shown("canvasController"));
  }
}

TEST(EngineButtonTest, TheEngineOffButtonWorksOnlyWhilePlaying) {
  for (auto [state, stops] : {std::pair{GameState::isGamePlay, true}, {GameState::isPause, false},
                              {GameState::isWaitForStart, false}}) {
    GameplayScene scene;
    scene.save().set(keys::CareerLevel, 2);
    GameControllerScript& gc = scene.load();
    scene.instantiateLevel();
    VehicleController* truck = scene.playerVehicle();
    ASSERT_NE(truck, nullptr);
    // The engine is started on the truck itself rather than through toggleEngine, so each row can
    // begin with a running engine whatever state it then sets.
    truck->StartEngine();
    gc.currentState = state;
    gc.toggleEngineOff();
    EXPECT_EQ(truck->engineRunning, !stops) << static_cast<int>(state);
  }
}

// The order matters: the level brings the vehicle, switchToPlayMode moves the state to
// isWaitForStart, and only from there does toggleEngine enter play.
TEST(EngineButtonTest, StartingTheEngineEntersPlayAndShowsTheControls) {
  GameplayScene scene;
  scene.save().set(keys::CareerLevel, 2);
  GameControllerScript& gc = scene.load();
  scene.instantiateLevel();
  gc.switchToPlayMode();
  // Both objects are set to the opposite of what is expected, so the toggle has to change each of
  // them.
  scene.child("engineStart").setActive(true);
  scene.child("canvasController").setActive(false);
  gc.toggleEngine();
  EXPECT_EQ(gc.currentState, GameState::isGamePlay);
  EXPECT_TRUE(scene.shown("canvasController"));
  EXPECT_FALSE(scene.shown("engineStart"));
  EXPECT_FLOAT_EQ(gc._miniMapUI->alpha(), 1.0f);
  ASSERT_TRUE(gc.playerRef);
  VehicleController* truck = scene.playerVehicle();
  ASSERT_NE(truck, nullptr);
  EXPECT_TRUE(truck->engineRunning);
  EXPECT_TRUE(gc.mobileInputSystem->enabled());
  gc.toggleEngineOff();
  EXPECT_FALSE(truck->engineRunning);
  EXPECT_NE(&truck->transform(), &gc.playerRef->transform()) << "the vehicle's body is a child of its template's root";
  EXPECT_EQ(gc._miniMap->target.get(), &truck->transform()) << "the map follows what moves, not the root";
}

TEST(TrafficTest, TrafficStartsOneAndAHalfSecondsAfterTheEngineOnlyAbove2048MB) {
  struct Case {
    int memoryMB;
    bool levelTraffic;
    bool starts;
  };
  // Both conditions are needed. 2048 lies on the limit and is refused, 2049 is just above it and
  // starts, and the last row has ample memory but a level without traffic.
  for (Case c : {Case{2048, true, false}, Case{2049, true, true}, Case{1024, true, false}, Case{8192, false, false}}) {
    GameplayScene scene(Mode::Career, LevelOptions{.isTrafficOn = c.levelTraffic});
    // The memory size is overridden before load(), so the controller sees it whether it reads the
    // value at start-up or later.
    scene.f.engine().device().overrideSystemMemoryMB(c.memoryMB);
    scene.save().set(keys::CareerLevel, 2);
    GameControllerScript& gc = scene.load();
    scene.instantiateLevel();
    gc.switchToPlayMode();
    gc.toggleEngine();
    // The two steps bracket the delay: at 1.4 s nothing may have started, and at 1.6 s the 1.5 s
    // wait is over.
    scene.f.advance(1.4);
    EXPECT_FALSE(scene.trafficStarted()) << c.memoryMB << " MB";
    scene.f.advance(0.2);
    EXPECT_EQ(scene.trafficStarted(), c.starts) << c.memoryMB << " MB, level traffic " << c.levelTraffic;
  }
}

TEST(CameraBlendTest, EachBlendOperationSetsItsDefaultBlendStyle) {
  GameplayScene scene;
  GameControllerScript& gc = scene.load();
  struct Case {
    void (GameControllerScript::*op)();
    BlendStyle style;
  };
  // Neighbouring rows use different styles, so from the second row on an operation that did
  // nothing would still show the style of the row before it.
  const Case cases[] = {
      {&GameControllerScript::Blend_HardIn, BlendStyle::HardIn},
      {&GameControllerScript::Blend_Cut, BlendStyle::Cut},
      {&GameControllerScript::Blend_HardOut, BlendStyle::HardOut},
      {&GameControllerScript::Blend_EaseIn, BlendStyle::EaseIn},
  };
  for (const Case& c : cases) {
    (gc.*c.op)();
    EXPECT_EQ(gc._cameraBlender->defaultBlend, c.style) << static_cast<int>(c.style);
  }
}

TEST(ObstacleModeTest, TheObstacleCameraTakesOverAfterASecondAndGivesBack) {
  GameplayScene scene;
  GameControllerScript& gc = scene.load();
  GameObject& obstacle = scene.f.object("Obstacle");
  // The obstacle stays inactive for the whole test and is reached only through the instance set
  // below.
  obstacle.setActive(false);
  auto& avoid = obstacle.addComponent<AvoidCollisionController>();
  GameObject& obstacleCam = scene.f.object("ObstacleCam");
  avoid.currentCam = &obstacleCam;
  AvoidCollisionController::instance = &avoid;
  // The switch is a routine, so nothing after its wait happens until time is advanced. The checks
  // at 0.9 s and 1.1 s enclose its one second delay.
  gc.startRoutine(gc.SwitchToObstacleMode());
  scene.f.advance(0.9);
  EXPECT_TRUE(scene.shown("cameraObj"));
  scene.f.advance(0.2);
  EXPECT_FALSE(scene.shown("cameraObj"));
  EXPECT_FALSE(scene.shown("canvasController"));
  EXPECT_TRUE(scene.shown("avoidCollisionPanel"));
  EXPECT_EQ(gc._cameraBlender->defaultBlend, BlendStyle::HardIn);
  gc.startRoutine(gc.SwitchToGameplay());
  // The way back has a short delay of its own: the obstacle camera is still on at 0.05 s and off
  // by 0.15 s. Blending is HardIn on entry and HardOut on return.
  scene.f.advance(0.05);
  EXPECT_TRUE(obstacleCam.activeSelf());
  scene.f.advance(0.1);
  EXPECT_FALSE(obstacleCam.activeSelf());
  EXPECT_TRUE(scene.shown("cameraObj"));
  EXPECT_TRUE(scene.shown("canvasController"));
  EXPECT_FALSE(scene.shown("avoidCollisionPanel"));
  EXPECT_EQ(gc._cameraBlender->defaultBlend, BlendStyle::HardOut);
}

TEST(ObstacleModeTest, LeavingTheObstacleGivesTheTruckBackToThePlayer) {
  GameplayScene scene;
  scene.save().set(keys::CareerLevel, 2);
  GameControllerScript& gc = scene.load();
  scene.instantiateLevel();
  VehicleController* truck = scene.vehicles().activeVehicle();
  ASSERT_NE(truck, nullptr);
  // The registry's active vehicle and the one found under playerRef must be the same object, or
  // the checks below would look at a truck the routine never touches.
  EXPECT_EQ(truck, scene.playerVehicle());
  // The truck is held in two ways, by freezing it and by clearing its control flag, and the
  // routine has to undo both.
  truck->freeze();
  truck->canControl = false;
  gc.startRoutine(gc.SwitchToGameplay());
  // 0.15 s is past the short delay that the previous test encloses.
  scene.f.advance(0.15);
  EXPECT_TRUE(truck->canControl);
  const Rigidbody* body = truck->body();
  ASSERT_NE(body, nullptr);
  EXPECT_FALSE(body->isKinematic());
}

TEST(ReverseParkingTest, OnlyAValueAboveZeroPointNineNineFinishes) {
  struct Case {
    float value;
    bool finishes;
  };
  // The limit is strict: 0.99f must not finish. As a double, 0.99f is slightly more than 0.99, so
  // this row holds only if the comparison is made in float.
  for (Case c : {Case{0.5f, false}, Case{0.99f, false}, Case{0.991f, true}, Case{1.0f, true}}) {
    GameplayScene scene;
    scene.save().set(keys::CareerLevel, 1);
    GameControllerScript& gc = scene.load();
    scene.startPlaying();
    gc.ReverseAnimationPlay();
    EXPECT_TRUE(gc._reverseParking);
    EXPECT_TRUE(scene.shown("reverseParkingPanel"));
    // IncrementSlider judges the slider's current value, so the value is set first, and only after
    // ReverseAnimationPlay has raised _reverseParking.
    gc._reverseParkingSlider->setValue(c.value);
    gc.IncrementSlider();
    EXPECT_EQ(gc._reverseParking, !c.finishes) << c.value;
    EXPECT_EQ(scene.shown("reverseSlider"), !c.finishes) << c.value;
    // Every row waits equally long. For a finished one that is enough for the clear dialogue to
    // appear; for the others it shows that the dialogue does not turn up late.
    scene.f.advance(8.2);
    EXPECT_EQ(scene.shown("levelClearDialogue"), c.finishes) << c.value;
  }
}

TEST(ReverseParkingTest, TheSliderDoesNothingBeforeTheFinaleStarts) {
  GameplayScene scene;
  GameControllerScript& gc = scene.load();
  // The slider is full but _reverseParking was never raised, so even a finishing value has to be
  // ignored and the slider stays visible.
  gc._reverseParkingSlider->setValue(1.0f);
  gc.IncrementSlider();
  EXPECT_TRUE(scene.shown("reverseSlider"));
}

// Adds a truck light rig to a loaded gameplay scene, so that the controller's buttons have a
// LightController to reach.
class LightButtonsTest : public ::testing::Test {
 protected:
  LightButtonsTest() {
    // Vehicle types are registered before the rig gets its component. The LightController statics
    // are cleared here because GameplayScene does not reset them, and they would carry over from
    // an earlier test.
    registerVehicleTypes(scene.f.engine().types());
    LightController::instance.reset();
    LightController::isLightOn = false;
    gc = &scene.load();
    GameObject& truck = scene.f.object("LightsRig");
    truck.setActive(false);
    lights = &truck.addComponent<LightController>();
    // Each pair joins a pointer to a LightController field with an object name, so one loop
    // creates the lamp under the truck and stores it in that field.
    for (auto [field, name] : {std::pair{&LightController::leftInd, "LeftLamp"}, {&LightController::rightInd, "RightLamp"},
                               {&LightController::frontLights, "FrontLamps"}})
      lights->*field = &scene.f.object(name, &truck);
    lights->hornClip = "horn";
    lights->windShieldClip = "wiper";
    // The rig is switched on only once its lamps and clips are set. The constructor never assigns
    // LightController::instance, so the tests depend on activation and this frame to do it.
    truck.setActive(true);
    scene.f.step();
  }
  GameplayScene scene;
  GameControllerScript* gc = nullptr;
  LightController* lights = nullptr;
};

TEST_F(LightButtonsTest, IndicatorAndHeadlightButtonsReachTheTrucksLights) {
  using Ind = LightController::IndState;
  struct Case {
    void (*press)(GameControllerScript&);
    Ind state;
  };
  // The lambdas capture nothing, so they convert to the plain function pointer that press holds.
  const Case cases[] = {
      {[](GameControllerScript& g) { g.LeftInd(); }, Ind::LeftInd},
      {[](GameControllerScript& g) { g.RightInd(); }, Ind::RightInd},
      {[](GameControllerScript& g) { g.DoubleInd(); }, Ind::DoubleInd},
  };
  GameControllerScript& controller = *gc;
  // No button is released between rows, so each press must replace the indicator state before it
  // instead of needing the lamps off first.
  for (const Case& c : cases) {
    c.press(controller);
    EXPECT_EQ(lights->indicatorState, c.state) << static_cast<int>(c.state);
  }
  // The light flag was cleared in the fixture, so the first press turns it on and the second turns
  // it off.
  gc->HeadLights();
  EXPECT_TRUE(LightController::isLightOn);
  gc->HeadLights();
  EXPECT_FALSE(LightController::isLightOn);
}

TEST_F(LightButtonsTest, SoundButtonsPlayTheirSoundAndOthersNothing) {
  // The unknown numbers come first, while neither source exists, so the two checks below show that
  // they created none. After that 3 brings the horn and 2 the wiper.
  gc->playSound(9);
  gc->playSound(-1);
  EXPECT_FALSE(lights->hornSource);
  EXPECT_FALSE(lights->windShieldSource);
  gc->playSound(3);
  EXPECT_TRUE(lights->hornSource);
  gc->playSound(2);
  EXPECT_TRUE(lights->windShieldSource);
}

TEST(LightButtonsWithoutTruckTest, AButtonWithNoLightControllerIsReported) {
  GameplayScene scene;
  // Clearing the instance drops any controller from an earlier test. The press must then log an
  // error and return.
  LightController::instance.reset();
  GameControllerScript& gc = scene.load();
  gc.LeftInd();
  EXPECT_TRUE(scene.f.log.contains(LogLevel::Error, "light controller"));
}

TEST(OnFootTest, ALevelThatStartsOnFootHandsTheSkipToTheWalker) {
  // The on-foot flag has to be passed to the constructor, because the level templates are defined
  // there and copy it.
  GameplayScene scene(Mode::Career, LevelOptions{.isOnFootOn = true});
  scene.save().set(keys::CareerLevel, 2);
  GameControllerScript& gc = scene.load();
  scene.instantiateLevel();
  gc.skipCutScene();
  for (const char* on : {"_onFootParent", "_onFootCharacter", "_onFootCam", "_onFootCanvas"})
    EXPECT_TRUE(scene.shown(on)) << on;
  // The walker's canvas object is active but fully transparent at this point, so the active flag
  // alone does not mean it can be seen.
  EXPECT_FLOAT_EQ(gc._onFootCanvas->alpha(), 0.0f);
  // The skip shows the driving rig again after the walker's switch hid it, but
  // the blender stays off, so the driving camera does not run while walking.
  EXPECT_TRUE(scene.shown("cameraObj"));
  EXPECT_FALSE(scene.shown("cameraBlender"));
  EXPECT_EQ(gc._cameraBlender->defaultBlend, BlendStyle::Cut);
  // The engine button is held back while walking and appears only after the switch to the vehicle
  // below, although the state is isWaitForStart both before and after.
  EXPECT_FALSE(scene.shown("engineStart"));
  // skipCutScene shows the truck again after the walker's switch hid it.
  EXPECT_TRUE(gc.playerRef->activeSelf());
  EXPECT_EQ(gc.currentState, GameState::isWaitForStart);

  gc.SwitchToVehicleFunc();
  EXPECT_FALSE(scene.shown("_onFootParent"));
  EXPECT_FALSE(scene.shown("_onFootCanvas"));
  EXPECT_TRUE(scene.shown("cameraObj"));
  EXPECT_TRUE(scene.shown("cameraBlender"));
  EXPECT_TRUE(scene.shown("engineStart"));
  EXPECT_TRUE(gc.playerRef->activeSelf());
  EXPECT_EQ(gc.currentState, GameState::isWaitForStart);
}

TEST(OnFootTest, TheSwitchButtonShowsOnlyInsideTheEntryVolume) {
  GameplayScene scene;
  GameControllerScript& gc = scene.load();
  // The trigger handlers are called directly, so no walker or physics contact is needed to test
  // the button.
  gc.InsideVehicleTrigger();
  EXPECT_TRUE(scene.shown("_onFootSwitchButton"));
  gc.OutsideVehicleTrigger();
  EXPECT_FALSE(scene.shown("_onFootSwitchButton"));
}

}  // namespace
}  // namespace lh::test
