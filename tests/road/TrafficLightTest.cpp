// The traffic light's cycle, its lamps, its screen copies and the stop line it holds.
#include <gtest/gtest.h>

#include "gameplay/GameplayTypes.h"
#include "platform/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/traffic/TrafficLane.h"
#include "platform/traffic/TrafficSystem.h"
#include "road/RoadTypes.h"
#include "road/TrafficLight.h"
#include "support/Fixture.h"

namespace lh::test {

// The driving-school controller as the light sees it: its three screen lamps.
class DS_GameController : public Behaviour {
  LH_COMPONENT(DS_GameController)

 public:
  Handle<GameObject> redLight;
  Handle<GameObject> yellowLight;
  Handle<GameObject> greenLight;

  // The fields are registered under the same names as the members.
  // StartsWithTheSceneColourShownEverywhere then checks that the light ends up holding these very
  // objects.
  static void reflect(TypeBuilder<DS_GameController>& t) {
    t.field("redLight", &DS_GameController::redLight)
        .field("yellowLight", &DS_GameController::yellowLight)
        .field("greenLight", &DS_GameController::greenLight);
  }
};

namespace {

using Color = TrafficLight::LightColor;

// Builds the pole and, if asked, the screen. The pointers stay null for the parts a test leaves
// out, and expectShowing() skips the screen or the stop when its pointer is null.
class TrafficLightTest : public ::testing::Test {
 protected:
  Fixture f;
  DS_GameController* ds = nullptr;
  GameObject* pole = nullptr;
  TrafficLight* light = nullptr;
  TrafficStop* stop = nullptr;
  GameObject* lamps[3] = {};

  void SetUp() override {
    registerRoadTypes(f.engine().types());
    registerGameplayTypes(f.engine().types());
    registerTrafficTypes(f.engine().types());
    // The stand-in takes the registered name over from the real controller.
    f.engine().types().add<DS_GameController>();
    // The instance is static and outlives a test's engine, so it is cleared before a new light
    // wakes.
    TrafficLight::instance.reset();
  }

  // Call this before build(): the light wakes and runs its first frame there, and without a
  // controller it logs a warning and keeps its screen handles empty.
  void screen() {
    GameObject& hud = f.object("DSCanvas");
    ds = &hud.addComponent<DS_GameController>();
    ds->redLight = &f.object("RedOnScreen", &hud);
    ds->yellowLight = &f.object("YellowOnScreen", &hud);
    ds->greenLight = &f.object("GreenOnScreen", &hud);
  }

  // The light is built inactive so that its settings are in place when it wakes, as content would have them.
  TrafficLight& build(Color initial, bool withStop = true) {
    pole = &f.object("TrafficLight");
    pole->setActive(false);
    const char* names[3] = {"Red", "Yellow", "Green"};
    // The order red, yellow, green must match the numeric values of LightColor, since
    // expectShowing() turns a colour into an index of this array.
    for (int i = 0; i < 3; ++i) lamps[i] = &f.object(names[i], pole);
    light = &pole->addComponent<TrafficLight>();
    light->redLight = &lamps[0]->addComponent<MeshRenderer>();
    light->yellowLight = &lamps[1]->addComponent<MeshRenderer>();
    light->greenLight = &lamps[2]->addComponent<MeshRenderer>();
    light->currentColor = initial;
    if (withStop) stop = &pole->addComponent<TrafficStop>();
    pole->setActive(true);
    // One frame lets the light start and show its initial colour.
    f.step();
    return *light;
  }

  // Which of red, yellow, green is lit on the pole and on the screen must agree.
  void expectShowing(Color c) {
    const int on = static_cast<int>(c);
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(lamps[i]->activeSelf(), i == on);
    }
    if (ds) {
      EXPECT_EQ(ds->redLight->activeSelf(), c == Color::Red);
      EXPECT_EQ(ds->yellowLight->activeSelf(), c == Color::Yellow);
      EXPECT_EQ(ds->greenLight->activeSelf(), c == Color::Green);
    }
    if (stop) {
      // Yellow does not hold the traffic: the stop line is closed on red alone.
      EXPECT_EQ(stop->isRed, c == Color::Red);
    }
  }
};

TEST_F(TrafficLightTest, StartsWithTheSceneColourShownEverywhere) {
  screen();
  build(Color::Green);
  EXPECT_EQ(TrafficLight::instance.get(), light);
  EXPECT_EQ(light->redLightOncanvas.get(), ds->redLight.get());
  EXPECT_EQ(light->greenLightOncanvas.get(), ds->greenLight.get());
  expectShowing(Color::Green);
}

TEST_F(TrafficLightTest, DefaultDurationsAreFiveTwoFive) {
  // This light belongs to no object and never wakes, so the values read are the plain member
  // defaults.
  TrafficLight standalone;
  EXPECT_FLOAT_EQ(standalone.redLightDuration, 5.0f);
  EXPECT_FLOAT_EQ(standalone.yellowLightDuration, 2.0f);
  EXPECT_FLOAT_EQ(standalone.greenLightDuration, 5.0f);
  EXPECT_EQ(standalone.currentColor, Color::Red);
}

// A duration of 0 means "keep the light's default". The sequence lists the three colours that
// follow the initial one, so its last entry is the initial colour again.
struct CycleCase {
  const char* name;
  Color initial;
  float red, yellow, green;
  // the colour after each phase, which lasts the initial colour's duration and so on
  Color sequence[3];
};

// The fixture already derives from Test, so the parameter is added through WithParamInterface.
class TrafficLightCycleTest : public TrafficLightTest, public ::testing::WithParamInterface<CycleCase> {};

float durationOf(const TrafficLight& l, Color c) {
  switch (c) {
    case Color::Red: return l.redLightDuration;
    case Color::Yellow: return l.yellowLightDuration;
    case Color::Green: return l.greenLightDuration;
  }
  return 0.0f;
}

TEST_P(TrafficLightCycleTest, EachColourLastsItsDurationThenTheNextComes) {
  const CycleCase& c = GetParam();
  screen();
  build(c.initial);
  // The light has already run a frame when these are set, so the test also requires that a
  // duration changed during a phase still counts for that phase. In scene_durations the first
  // green must last 7 seconds, not the default 5.
  if (c.red > 0) light->redLightDuration = c.red;
  if (c.yellow > 0) light->yellowLightDuration = c.yellow;
  if (c.green > 0) light->greenLightDuration = c.green;
  Color now = c.initial;
  for (Color next : c.sequence) {
    const float d = durationOf(*light, now);
    // The colour is read shortly before the change and again 0.15 seconds later. For yellow_first
    // the first round reads at 1.9 seconds, still yellow, and at 2.05 seconds, already red.
    f.advance(d - 0.1);
    EXPECT_EQ(light->currentColor, now);
    f.advance(0.15);
    EXPECT_EQ(light->currentColor, next);
    expectShowing(next);
    now = next;
  }
}

// The numbers stand in the order red, yellow, green whatever the starting colour. The last case
// therefore runs green for 7 seconds, yellow for 1 and red for 3.
INSTANTIATE_TEST_SUITE_P(
    Cycles, TrafficLightCycleTest,
    ::testing::Values(CycleCase{"yellow_first", Color::Yellow, 0, 0, 0, {Color::Red, Color::Green, Color::Yellow}},
                      CycleCase{"red_first", Color::Red, 0, 0, 0, {Color::Green, Color::Yellow, Color::Red}},
                      CycleCase{"scene_durations", Color::Green, 3, 1, 7, {Color::Yellow, Color::Red, Color::Green}}),
    [](const ::testing::TestParamInfo<CycleCase>& p) { return std::string(p.param.name); });

TEST_F(TrafficLightTest, WithoutADrivingSchoolScreenThePoleStillCycles) {
  build(Color::Red);
  EXPECT_TRUE(f.log.contains(LogLevel::Warning, "no DS_GameController"));
  EXPECT_FALSE(light->redLightOncanvas);
  expectShowing(Color::Red);
  // Just past the default red of 5 seconds.
  f.advance(5.1);
  expectShowing(Color::Green);
}

// The stop sits on another object and is assigned before the light wakes. The pole is put together
// by hand because build() would add a stop to it. No lamps are assigned, so the stop must follow
// the colour without them.
TEST_F(TrafficLightTest, AStopSetOnTheLightIsDrivenInsteadOfOneOnItsObject) {
  GameObject& line = f.object("StopLine");
  TrafficStop& remote = line.addComponent<TrafficStop>();
  pole = &f.object("TrafficLight");
  pole->setActive(false);
  TrafficLight& l = pole->addComponent<TrafficLight>();
  l.trafficStop = &remote;
  l.currentColor = Color::Yellow;
  pole->setActive(true);
  f.step();
  EXPECT_FALSE(remote.isRed);
  // Yellow lasts 2 seconds by default, so the light has just turned red.
  f.advance(2.1);
  EXPECT_TRUE(remote.isRed);
}

}  // namespace
}  // namespace lh::test
