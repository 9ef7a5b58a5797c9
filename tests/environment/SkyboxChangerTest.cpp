/*
 * Runs the weather through a cut-down gameplay scene and watches its effects: animator states, sun
 * intensity, button presses, driver messages and ambient colour. Most effects come with a delay or
 * a fade, so the tests advance the clock to just before and just after the expected moment. Random
 * choices are predicted with a second generator on the same seed. The changer and the gameplay
 * controller are reached through static instances, which the fixture resets and fills before each
 * test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "environment/EnvironmentTypes.h"
#include "environment/SkyboxChanger.h"
#include "gameplay/GameControllerScript.h"
#include "openworld/DriverMessagesScene.h"
#include "platform/Random.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/camera/CameraTypes.h"
#include "platform/fx/EnvironmentSettings.h"
#include "platform/fx/FxSystem.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

// Distinct colours, so an ambient value shows which look was applied; kScene means none.
const Color kDay{1.0f, 0.9f, 0.8f, 1.0f};
const Color kEvening{0.8f, 0.5f, 0.3f, 1.0f};
const Color kNight{0.1f, 0.1f, 0.3f, 1.0f};
const Color kScene{0.4f, 0.4f, 0.45f, 1.0f};

// A gameplay scene reduced to what the weather touches: the controller's memory
// figure and truck, the driver messages, the sun, the animators and the buttons.
class SkyboxChangerTest : public ::testing::Test {
 protected:
  // Both static instances are cleared first, because they would otherwise carry over from the
  // previous test. The controller's instance is then set by hand, as its object stays inactive.
  // The final step lets the new components start before a test acts on them.
  SkyboxChangerTest() {
    Engine& e = f.engine();
    registerEnvironmentTypes(e.types());
    registerAnimationTypes(e.types());
    registerCameraTypes(e.types());
    registerFxTypes(e.types());
    SkyboxChanger::instance.reset();
    GameControllerScript::instance.reset();

    // Kept inactive: only its fields matter here, not its scene set-up.
    GameObject& gameplay = f.object("Gameplay");
    gameplay.setActive(false);
    controller = &gameplay.addComponent<GameControllerScript>();
    // Above the 2048 limit, so it rains unless a test lowers it.
    controller->_deviceMemory = 4096;
    controller->playerRef = f.object("Truck");
    // Starts as true so that a test can see stopRain clear it.
    controller->counterCheck = true;
    GameControllerScript::instance = *controller;

    sun = &f.object("Sun").addComponent<Light>();
    rain = &animator("Rain");
    drops = &animator("Drops");
    thunder = &f.object("Thunder").addComponent<FeedbackPlayer>();
    headlight = &f.object("HeadlightButton").addComponent<Button>();
    // Presses are counted because the headlight button is a toggle to the outside: what matters is
    // how often it was clicked, not a state.
    headlight->addClickListener([this] { ++presses; });
    wipersOff = &f.object("WipersOff");
    // Hidden at first, so finding it active later shows that the rain turned it on.
    wipersOff->setActive(false);

    GameObject& host = f.object("Sky");
    sky = &host.addComponent<SkyboxChanger>();
    sky->DaySkybox = look("Day", kDay);
    sky->EveningSkybox = look("Evening", kEvening);
    sky->NightSkybox = look("Night", kNight);
    sky->rainAnimator = rain;
    sky->rainDropsAnimator = drops;
    sky->directionalLight = sun;
    sky->thunderFeedBack = thunder;
    sky->FrontLightButton = headlight;
    sky->WipersOffButton = wipersOff;
    EnvironmentSettings::of(e).ambientColor = kScene;
    f.step();
  }

  // A minimal controller with the two rain states and the integer Value. Idle comes first and
  // serves as the state in which nothing has happened; the names must match those the changer
  // plays.
  Animator& animator(const std::string& name) {
    auto& a = f.object(name).addComponent<Animator>();
    AnimatorController c;
    c.name = name;
    c.parameters = {AnimatorParameterDef{"Value", ParameterType::Int, 0.0f, 0, false}};
    AnimatorStateDef idle, start, stop;
    idle.name = "Idle";
    start.name = "StartTheRain";
    stop.name = "StopTheRain";
    c.states = {idle, start, stop};
    a.setController(std::make_shared<const AnimatorController>(std::move(c)));
    return a;
  }
  SkyBoxData& look(const std::string& name, Color ambient) {
    auto& d = f.object(name).addComponent<SkyBoxData>();
    d.ambientColorToSet = ambient;
    return d;
  }
  Color ambient() { return EnvironmentSettings::of(f.engine()).ambientColor; }

  Fixture f;
  // Built from f, so it must be declared after it.
  DriverMessagesScene messages{f};
  GameControllerScript* controller = nullptr;
  Light* sun = nullptr;
  Animator* rain = nullptr;
  Animator* drops = nullptr;
  FeedbackPlayer* thunder = nullptr;
  Button* headlight = nullptr;
  GameObject* wipersOff = nullptr;
  SkyboxChanger* sky = nullptr;
  int presses = 0;
};

TEST_F(SkyboxChangerTest, TheLastOneCreatedIsTheInstance) {
  EXPECT_EQ(SkyboxChanger::instance.get(), sky);
  auto& second = f.object("Sky2").addComponent<SkyboxChanger>();
  EXPECT_EQ(SkyboxChanger::instance.get(), &second);
}

// The immediate effects are checked before time moves; the press and the fade follow on the clock.
TEST_F(SkyboxChangerTest, StartingTheRainDarkensTheSkyWarnsAndSwitchesTheHeadlightsOn) {
  sky->startRain();
  EXPECT_TRUE(sky->isRaining);
  EXPECT_EQ(rain->currentStateName(), "StartTheRain");
  EXPECT_EQ(drops->getInteger("Value"), 1);
  EXPECT_TRUE(wipersOff->activeSelf());
  EXPECT_EQ(messages.bannerText->text, "Be careful! Rain is about to start.");
  EXPECT_TRUE(sky->isInvoking("playThunderStorm"));
  EXPECT_EQ(presses, 0) << "the headlights follow a second later";

  // 1.1 seconds is just past the one-second delay of the press, and early in the ten-second fade
  // from 1.0 to 0.2.
  f.advance(1.1);
  EXPECT_EQ(presses, 1);
  EXPECT_LT(sun->intensity, 1.0f);
  EXPECT_GT(sun->intensity, 0.2f) << "the sun fades over ten seconds";
  // 1.1 + 9.0 = 10.1 seconds, so the fade has ended. The press count must still be 1, as the click
  // is not repeated.
  f.advance(9.0);
  EXPECT_FLOAT_EQ(sun->intensity, 0.2f);
  EXPECT_EQ(presses, 1);
}

TEST_F(SkyboxChangerTest, StoppingTheRainBrightensTheSunAndPressesTheHeadlightsOnceAfterFiveSeconds) {
  sky->startRain();
  // Long enough for the sun to reach 0.2, so the brightening below starts from a known value.
  f.advance(12.0);
  ASSERT_EQ(presses, 1);

  sky->stopRain();
  EXPECT_FALSE(sky->isRaining);
  EXPECT_EQ(rain->currentStateName(), "StopTheRain");
  EXPECT_EQ(drops->getInteger("Value"), 0);
  EXPECT_EQ(messages.bannerText->text, "Rain will stop soon.");
  EXPECT_FALSE(sky->isInvoking("playThunderStorm"));
  EXPECT_FALSE(controller->counterCheck) << "the level may start the rain again";

  // 4.9 and then 5.1 seconds after the stop bracket the five-second delay of the second press.
  f.advance(4.9);
  EXPECT_EQ(presses, 1);
  EXPECT_GT(sun->intensity, 0.2f);
  EXPECT_LT(sun->intensity, 1.0f);
  f.advance(0.2);
  EXPECT_EQ(presses, 2);
  f.advance(10.0);
  EXPECT_FLOAT_EQ(sun->intensity, 1.0f);
  EXPECT_EQ(presses, 2);
}

// The limit itself counts as too little memory: 2048 stays dry and 2049 rains. Both starting and
// stopping are tested, since each has to respect the limit.
TEST_F(SkyboxChangerTest, DevicesAtOrBelow2048MegabytesNeverRain) {
  const struct {
    int memory;
    bool rains;
  } cases[] = {{1024, false}, {2048, false}, {2049, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.memory);
    controller->_deviceMemory = c.memory;
    // The fixture is shared by the rows, so whatever the checks read is put back by hand before
    // each one.
    messages.bannerText->text.clear();
    sky->isRaining = false;
    rain->play("Idle");
    wipersOff->setActive(false);
    presses = 0;

    sky->startRain();
    f.advance(1.5);
    EXPECT_EQ(sky->isRaining, c.rains);
    EXPECT_EQ(rain->currentStateName(), c.rains ? "StartTheRain" : "Idle");
    EXPECT_EQ(wipersOff->activeSelf(), c.rains);
    EXPECT_EQ(messages.bannerText->text, c.rains ? "Be careful! Rain is about to start." : "");
    EXPECT_EQ(presses, c.rains ? 1 : 0);

    // Set again so that the check below can tell a stop that ran, which clears it, from one that
    // returned early.
    controller->counterCheck = true;
    sky->stopRain();
    f.advance(5.5);
    EXPECT_EQ(controller->counterCheck, !c.rains) << "a low-memory stop leaves everything alone";
    // One press from the start and one from the stop, or none at all on a low-memory device.
    EXPECT_EQ(presses, c.rains ? 2 : 0);
  }
}

// startRain has no guard against rain that is already falling: each call brings its own press a
// second later, so two calls give 2.
TEST_F(SkyboxChangerTest, ASecondStartRestartsTheRainAndPressesTheHeadlightsAgain) {
  sky->startRain();
  f.advance(2.0);
  sky->startRain();
  f.advance(2.0);
  EXPECT_EQ(presses, 2);
  EXPECT_TRUE(sky->isInvoking("playThunderStorm"));
}

// A missing truck is an accepted state: no click, and no error in the log either. The waits of 2
// and 6 seconds outlast both press delays.
TEST_F(SkyboxChangerTest, WithoutATruckTheHeadlightsAreLeftAlone) {
  controller->playerRef.reset();
  sky->startRain();
  f.advance(2.0);
  sky->stopRain();
  f.advance(6.0);
  EXPECT_EQ(presses, 0);
  EXPECT_EQ(f.log.count(LogLevel::Error), 0);
}

// Without the controller there is no memory figure to test, so the start is abandoned before
// isRaining is set.
TEST_F(SkyboxChangerTest, WithoutAGameplayControllerTheRainIsReportedAndSkipped) {
  GameControllerScript::instance.reset();
  sky->startRain();
  EXPECT_FALSE(sky->isRaining);
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "SkyboxChanger on 'Sky': no gameplay controller"));
}

TEST_F(SkyboxChangerTest, ThunderPlaysTheFeedbackWithinFourSecondsOfTheRain) {
  sky->startRain();
  bool played = false;
  // 245 frames: four seconds at 60 frames a second and five frames to spare. The loop polls every
  // frame because the feedback might start and finish between wider checks.
  for (int frame = 0; frame < 4 * 60 + 5 && !played; ++frame) {
    f.step();
    played = thunder->isPlaying();
  }
  EXPECT_TRUE(played);
}

// The key counts for one frame only, so a step has to follow each press.
TEST_F(SkyboxChangerTest, TheRAndTKeysStartAndStopTheRain) {
  f.engine().device().pressKeyThisFrame("r");
  f.step();
  EXPECT_TRUE(sky->isRaining);
  f.engine().device().pressKeyThisFrame("t");
  f.step();
  EXPECT_FALSE(sky->isRaining);
}

// Wetness is worked out from the moment of the last change and the level at that moment, which is
// why it can be asked for a future time without stepping the engine. It rises by 1/20 a second in
// rain and falls by 1/60 a second afterwards, held between 0 and 1.
TEST_F(SkyboxChangerTest, TheRoadsSoakInTwentySecondsOfRainAndDryInAMinuteFromWhereTheyGotTo) {
  const double start = f.now();
  EXPECT_EQ(sky->roadWetness(start + 100), 0.0f) << "dry before any rain";
  sky->startRain();
  const double t0 = f.now();
  // 5 / 20 = 0.25; at 40 seconds the sum would be 2 and is capped at 1.
  EXPECT_NEAR(sky->roadWetness(t0 + 5), 0.25f, 1e-3f);
  EXPECT_EQ(sky->roadWetness(t0 + 40), 1.0f) << "soaked through, no wetter";
  EXPECT_EQ(sky->roadWetness(t0 - 5), 0.0f) << "a time before the change reads the change";
  // Stopped half-way through soaking: it dries from a half, in half a minute.
  f.advance(10);
  sky->stopRain();
  const double t1 = f.now();
  // t1 - t0 is about 10 seconds, so the road is about half wet. Measured times are used instead of
  // 10, because the clock moves in whole frames.
  EXPECT_NEAR(sky->roadWetness(t1), static_cast<float>((t1 - t0) / 20.0), 1e-3f);
  // 15 / 60 = 0.25 has dried off, leaving about a quarter; by 60 seconds it would be negative and
  // is held at 0.
  EXPECT_NEAR(sky->roadWetness(t1 + 15), static_cast<float>((t1 - t0) / 20.0 - 0.25), 1e-3f);
  EXPECT_EQ(sky->roadWetness(t1 + 60), 0.0f);
  // Rain again before it dried: it soaks on from what is left.
  f.advance(6);
  sky->startRain();
  const double t2 = f.now();
  // About 0.5 - 6 / 60 = 0.4 is left. Two more seconds of rain add 2 / 20 = 0.1, giving about 0.5
  // rather than the 0.1 of a fresh start.
  const float left = static_cast<float>((t1 - t0) / 20.0 - (t2 - t1) / 60.0);
  EXPECT_NEAR(sky->roadWetness(t2 + 2), left + 0.1f, 1e-3f);
}

TEST_F(SkyboxChangerTest, EachTimeOfDaySetsOnlyItsAmbientColour) {
  const struct {
    void (*mode)(SkyboxChanger&);
    Color expected;
  } cases[] = {{[](SkyboxChanger& s) { s.setDayMode(); }, kDay},
               {[](SkyboxChanger& s) { s.setEveningMode(); }, kEvening},
               {[](SkyboxChanger& s) { s.setNightMode(); }, kNight}};
  for (const auto& c : cases) {
    c.mode(*sky);
    EXPECT_EQ(ambient(), c.expected);
    // The sun must keep its full intensity; only rain dims it.
    EXPECT_FLOAT_EQ(sun->intensity, 1.0f);
  }
}

TEST_F(SkyboxChangerTest, RandomModeMapsZeroToDayOneToNightAndTwoToEvening) {
  // Indexed by the draw, and not in time-of-day order: 1 is night and 2 is evening.
  const Color byDraw[] = {kDay, kNight, kEvening};
  bool seen[3] = {false, false, false};
  for (std::uint64_t seed = 1; seed < 40; ++seed) {
    // A twin generator with the engine's seed foretells the draw. This holds only while
    // showRandomMode takes range(0, 3) as its first draw; another draw ahead of it would shift the
    // results.
    Random expected(seed);
    const int draw = expected.range(0, 3);
    seen[draw] = true;
    f.engine().random().seed(seed);
    sky->showRandomMode();
    EXPECT_EQ(ambient(), byDraw[draw]) << "seed " << seed;
  }
  // Guards against seeds that happen to miss a value, which would leave part of the mapping
  // untested.
  EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

TEST_F(SkyboxChangerTest, RandomRainFollowsAFourWithNightAndAZeroAlone) {
  bool seen[7] = {};
  for (std::uint64_t seed = 1; seed < 80; ++seed) {
    Random expected(seed);
    // Rolls run from 0 to 6, as the upper bound is exclusive. Two of the seven bring rain, and
    // only 4 also sets the night colour.
    const int roll = expected.range(0, 7);
    seen[roll] = true;
    EnvironmentSettings::of(f.engine()).ambientColor = kScene;
    // Removes a start left pending by an earlier seed, which would otherwise make a dry roll look
    // like rain. No time passes in the loop, so that start cannot have fired.
    sky->cancelInvoke();
    f.engine().random().seed(seed);
    sky->startRainRandomly();
    SCOPED_TRACE(roll);
    EXPECT_EQ(sky->isInvoking("startRain"), roll == 0 || roll == 4);
    EXPECT_EQ(ambient(), roll == 4 ? kNight : kScene);
    EXPECT_FALSE(sky->isRaining) << "the rain waits five seconds";
  }
  // Only the two rolls with an effect have to turn up for the test to mean something.
  EXPECT_TRUE(seen[0] && seen[4]);
}

TEST_F(SkyboxChangerTest, RandomRainStartsFiveSecondsLater) {
  // Searches for a seed whose first roll is 0, which brings the rain without the night.
  std::uint64_t seed = 1;
  while (Random(seed).range(0, 7) != 0) ++seed;
  f.engine().random().seed(seed);
  sky->startRainRandomly();
  // 4.9 and 5.1 seconds bracket the delay.
  f.advance(4.9);
  EXPECT_FALSE(sky->isRaining);
  f.advance(0.2);
  EXPECT_TRUE(sky->isRaining);
}

TEST_F(SkyboxChangerTest, TheWiperHintIsADriverMessage) {
  sky->showWiperMsg();
  EXPECT_EQ(messages.bannerText->text, "Use wipers for clear view.");
}

}  // namespace
}  // namespace lh::test
