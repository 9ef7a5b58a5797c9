/*
 * Drives a cruise controller through its button methods and checks the flags, pedals, icons, panel
 * and truck that it changes. The fixture lays down a ground slab, touch controls, a hidden panel
 * and four hidden paths; cruise() wires a controller to them, while truck() and autoSteer() add
 * the two partners that some tests go without. Save values have to be written before cruise(),
 * because the controller picks its path as it starts. Timed checks move simulated time with f.step
 * and f.advance, so the results do not depend on the real clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/SaveKeys.h"
#include "gameplay/GameplayTypes.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Ui.h"
#include "platform/vehicle/MobileInput.h"
#include "platform/vehicle/VehicleBuilder.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleRegistry.h"
#include "road/RoadTypes.h"
#include "support/Fixture.h"
#include "vehicle/CarEngine.h"
#include "vehicle/CruiseController.h"
#include "vehicle/VehicleTypes.h"

namespace lh::test {

namespace {

const Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Shared scene for the suites below. A test gets the controls, panel and paths for free, but has
// to call cruise(), truck() and autoSteer() itself, so it can leave one out and check what the
// controller does without it.
class CruiseControllerTest : public ::testing::Test {
 protected:
  CruiseControllerTest() : f(Time::kFixedDeltaTime) {
    Engine& e = f.engine();
    installVehicle(e);
    registerPhysicsTypes(e.types());
    registerVehicleControllerTypes(e.types());
    registerUiTypes(e.types());
    registerVehicleTypes(e.types());
    registerRoadTypes(e.types());
    registerGameplayTypes(e.types());
    // The instances are static and outlive a single test, so a handle left by the previous test's
    // engine is dropped before new components are made.
    CarEngine::instance.reset();
    CruiseController::instance.reset();
    // Career level 1 has a path in this scene, so tests that don't care about paths start without
    // an error in the log. The path tests overwrite these values.
    e.save().set(keys::Mode, keys::kCareer);
    e.save().set(keys::CareerLevel, 1);

    GameObject& ground = f.object("Ground");
    // The slab is 1 high and centred at -0.5, which puts its top face at y = 0. The truck's
    // starting height is measured from there.
    ground.transform().setPosition(Vec3(0, -0.5f, 0));
    ground.addComponent<BoxCollider>().setSize(Vec3(4000, 1, 4000));

    GameObject& ui = f.object("Controls");
    input = &ui.addComponent<MobileInput>();
    // Builds one control under the parent object and returns its canvas group. A null slot means
    // the control has no touch button, as with the steering wheel; otherwise the button is also
    // stored in the MobileInput field that the slot points to.
    auto control = [&](const char* name, Handle<TouchButton>* slot) {
      GameObject& go = f.object(name, &ui);
      if (slot) *slot = Handle<TouchButton>(go.addComponent<TouchButton>());
      return &go.addComponent<CanvasGroup>();
    };
    accelGroup = control("Accelerator", &input->accelerator);
    rightGroup = control("Right", &input->right);
    leftGroup = control("Left", &input->left);
    steeringGroup = control("SteeringWheel", nullptr);
    // The returned group is dropped, so expectControls says nothing about how the brake looks.
    control("Brake", &input->brake);

    panel = &f.object("CruisePanel");
    // Starts hidden, so a later activeSelf() of true can only come from the panel being opened.
    panel->setActive(false);
    // The order matters: PathCase::activePath and the wiring in cruise() both address these
    // objects by index. They start hidden so that a test can tell which one the controller showed.
    for (const char* n : {"CareerPath1", "CareerPath2", "OilPath1", "EditorPath"}) {
      GameObject& p = f.object(n);
      p.setActive(false);
      paths.push_back(&p);
    }
  }

  // Settings are filled while the object is inactive, as instantiation does.
  CruiseController& cruise() {
    // Activating the object after the wiring lets the start-up code see complete settings, and the
    // single step lets it run before the test goes on. Call this after any save values or devices
    // the test wants to change.
    GameObject& go = f.object("Cruise");
    go.setActive(false);
    CruiseController& c = go.addComponent<CruiseController>();
    c.accelCanvasGroup = *accelGroup;
    c.rightButtonCanvasGroup = *rightGroup;
    c.leftButtonCanvasGroup = *leftGroup;
    c.steeringCanvasGroup = *steeringGroup;
    c.cruiseSubPanel = *panel;
    c.cruiseButtonIcon = f.object("CruiseIcon").addComponent<Image>();
    c.cruiseIgnitionIcon = f.object("IgnitionIcon").addComponent<Image>();
    c.cruiseSpeedText = f.object("SpeedText").addComponent<Text>();
    c.waypointPath_Career = {paths[0]->transform(), paths[1]->transform()};
    c.waypointPath_OilTanker = {paths[2]->transform()};
    // Preset to the fourth path, which is what remains when neither career nor tanker levels
    // supply one.
    c.currentPath = paths[3]->transform();
    go.setActive(true);
    f.step();
    return c;
  }

  // Builds a truck slightly above the ground and lets it come to rest, so that later speed and
  // hold checks are not disturbed by the drop.
  VehicleController& truck() {
    GameObject& t = buildTruck(f.engine(), "Truck", Pose{Vec3(0, 1.1f, 0), kIdentity});
    VehicleController* vc = t.getComponent<VehicleController>();
    // A gtest ASSERT can't be used in a function that returns a value; a thrown exception fails
    // the test just as well and avoids a null dereference.
    if (!vc) throw std::runtime_error("no controller");
    f.step(50);  // settle on the suspension
    return *vc;
  }

  CarEngine& autoSteer() { return f.object("AutoSteer").addComponent<CarEngine>(); }

  // Checks look and touch together: a dimmed group is at alpha 0.75 and takes no input, a normal
  // one is at 1 and does. The object's name is added to the message because the caller loops over
  // several groups.
  static void expectGroup(const CanvasGroup& g, bool dimmed) {
    EXPECT_FLOAT_EQ(g.alpha(), dimmed ? 0.75f : 1.0f) << g.gameObject().name();
    EXPECT_EQ(g.interactable, !dimmed) << g.gameObject().name();
    EXPECT_EQ(g.blocksRaycasts, !dimmed) << g.gameObject().name();
  }
  void expectControls(bool dimmed) {
    for (const CanvasGroup* g : {accelGroup, rightGroup, leftGroup, steeringGroup}) expectGroup(*g, dimmed);
  }

  // Declared first, so it is built before the pointers below are filled and destroyed after them.
  // Those pointers are plain, non-owning references to objects made through it.
  Fixture f;
  MobileInput* input = nullptr;
  CanvasGroup* accelGroup = nullptr;
  CanvasGroup* rightGroup = nullptr;
  CanvasGroup* leftGroup = nullptr;
  CanvasGroup* steeringGroup = nullptr;
  GameObject* panel = nullptr;
  std::vector<GameObject*> paths;
};

TEST_F(CruiseControllerTest, PublishesItselfAndFindsTheAcceleratorWhenCreated) {
  CruiseController& c = cruise();
  EXPECT_EQ(CruiseController::instance.get(), &c);
  // The test never assigns accelerator, so a match shows that the controller found the button
  // through the MobileInput.
  EXPECT_EQ(c.accelerator.get(), input->accelerator.get());
  EXPECT_FLOAT_EQ(c.cruiseSpeed, 60.0f);
  EXPECT_FALSE(c.isCruiseControl);
  EXPECT_FALSE(c.isCruiseBtnPressed);
}

// One saved state and the path it should lead to. Both level numbers are set in each case, so a
// mode that read the other mode's level would show up.
struct PathCase {
  std::string mode;
  int careerLevel;
  int oilTankerLevel;
  int activePath;  // index into the fixture's paths
  bool error;
};

class CruisePathTest : public CruiseControllerTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(CruisePathTest, ChoosesAndShowsTheLevelsPathWhenItStarts) {
  const PathCase& p = GetParam();
  f.engine().save().set(keys::Mode, p.mode);
  f.engine().save().set(keys::CareerLevel, p.careerLevel);
  f.engine().save().set(keys::OilTankerLevel, p.oilTankerLevel);
  CruiseController& c = cruise();
  EXPECT_EQ(c.currentPath.get(), &paths[static_cast<std::size_t>(p.activePath)]->transform());
  // Checks the hidden paths as well as the shown one, so showing the right path while leaving a
  // second one visible also fails.
  for (std::size_t i = 0; i < paths.size(); ++i)
    EXPECT_EQ(paths[i]->activeSelf(), static_cast<int>(i) == p.activePath) << paths[i]->name();
  // Compares whether there was an error at all, not how many, so the cases without an expected
  // error also fail on an unrelated one.
  EXPECT_EQ(f.log.count(LogLevel::Error) > 0, p.error);
}

// Levels count from 1 while the lists count from 0: Career level 2 is index 1, and OilTanker level
// 1 is index 2 because the tanker path follows two career paths. Career 1 with tanker level 9
// still gives index 0, so the tanker level is ignored there. Career 3 is past the two career
// paths, and tanker level 0 is before the first.
INSTANTIATE_TEST_SUITE_P(Modes, CruisePathTest,
                         ::testing::Values(PathCase{"Career", 2, 1, 1, false}, PathCase{"Career", 1, 9, 0, false},
                                           PathCase{"OilTanker", 2, 1, 2, false},
                                           PathCase{"OpenWorld", 2, 1, 3, false},
                                           PathCase{"Free", 1, 1, 3, false},
                                           // A level beyond the paths keeps the editor's path, with an error.
                                           PathCase{"Career", 3, 1, 3, true},
                                           PathCase{"OilTanker", 1, 0, 3, true}));

struct SpeedCase {
  const char* name;
  float maxSpeed;
  float start;
  int ups;
  int downs;
  float expected;
};

class CruiseSpeedTest : public CruiseControllerTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(CruiseSpeedTest, StepsByFiveWithinItsBounds) {
  const SpeedCase& s = GetParam();
  VehicleController& v = truck();
  CruiseController& c = cruise();
  c.maxSpeed = s.maxSpeed;
  c.cruiseSpeed = s.start;
  // All ups run before the downs. OddTopNoWayDown relies on this: its one up goes from 95 to 100,
  // and both downs are then tried from 100.
  for (int i = 0; i < s.ups; ++i) c.SpeedUp();
  for (int i = 0; i < s.downs; ++i) c.SpeedDown();
  EXPECT_FLOAT_EQ(c.cruiseSpeed, s.expected);
  // UpThenDown ends on its starting 60, so the truck and text are compared just for cases where
  // the speed really moved.
  if (s.ups + s.downs > 0 && s.expected != s.start) {
    EXPECT_FLOAT_EQ(v.maxSpeed, s.expected);
    EXPECT_EQ(c.cruiseSpeedText->text, formatFloat(s.expected));
  }
}

// With steps of 5, going from 60 to 100 takes 40 / 5 = 8 presses and going down to 10 takes 50 / 5
// = 10, so the ninth up and the eleventh down must change nothing. The last argument turns the
// name field into the test's suffix, which gtest limits to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Presses, CruiseSpeedTest,
                         ::testing::Values(SpeedCase{"UpEight", 100, 60, 8, 0, 100},
                                           SpeedCase{"UpNineStopsAtTop", 100, 60, 9, 0, 100},
                                           SpeedCase{"DownTen", 100, 60, 0, 10, 10},
                                           SpeedCase{"DownElevenStopsAtBottom", 100, 60, 0, 11, 10},
                                           SpeedCase{"UpThenDown", 100, 60, 1, 1, 60},
                                           // 95 is below a top of 98, so one more step passes it...
                                           SpeedCase{"OddTopPassedOnce", 98, 95, 1, 0, 100},
                                           SpeedCase{"OddTopNoFurtherUp", 98, 95, 3, 0, 100},
                                           // ...and from 100 neither button moves any more.
                                           SpeedCase{"OddTopNoWayDown", 98, 95, 1, 2, 100}),
                         [](const ::testing::TestParamInfo<SpeedCase>& p) { return std::string(p.param.name); });

TEST_F(CruiseControllerTest, SpeedTextUsesTheShortestForm) {
  truck();
  CruiseController& c = cruise();
  c.SpeedUp();
  EXPECT_EQ(c.cruiseSpeedText->text, "65");
  // A half value shows that the fraction is kept: 62.5 - 5 gives "57.5", while the whole 65 above
  // is written without a decimal point.
  c.cruiseSpeed = 62.5f;
  c.SpeedDown();
  EXPECT_EQ(c.cruiseSpeedText->text, "57.5");
}

TEST_F(CruiseControllerTest, CruiseButtonStartsTheDriveFromAStandstillOnThePath) {
  VehicleController& v = truck();
  v.StartEngine();
  CarEngine& steer = autoSteer();
  CruiseController& c = cruise();
  c.SpeedDown();  // 55, applied when the panel opens

  c.CruiseButtonPressed();
  EXPECT_TRUE(c.isCruiseBtnPressed);
  EXPECT_TRUE(c.isCruiseControl);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_TRUE(input->accelerator->pressed);
  expectControls(true);
  EXPECT_EQ(c.cruiseIgnitionIcon->color, kGreen);
  EXPECT_EQ(c.cruiseButtonIcon->color, kGreen);
  EXPECT_TRUE(steer.isAutoSteer);
  EXPECT_FLOAT_EQ(v.maxSpeed, 55.0f);
  EXPECT_EQ(c.cruiseSpeedText->text, "55");

  // Held still for a tenth of a second, then driven with the accelerator held.
  EXPECT_FALSE(v.canControl);
  EXPECT_TRUE(v.body()->isKinematic());
  // The hold lasts 0.1 seconds, so it is probed on both sides: at 0.06 the body is still
  // kinematic, at 0.12 it has been released.
  f.advance(0.06);
  EXPECT_TRUE(v.body()->isKinematic());
  f.advance(0.06);
  EXPECT_FALSE(v.body()->isKinematic());
  EXPECT_TRUE(v.canControl);
  f.advance(3.0);
  // A low bar on purpose: it proves that the held accelerator moves the truck, without tying the
  // test to exact engine figures.
  EXPECT_GT(v.forwardSpeedKmh(), 5.0f);
  EXPECT_EQ(f.log.count(LogLevel::Error), 0);
}

TEST_F(CruiseControllerTest, TheTrailerIsHeldStillWithTheTruck) {
  VehicleController& v = truck();
  GameObject& trailer = buildTrailer(f.engine(), v.gameObject());
  Rigidbody& trailerBody = *trailer.getComponent<Rigidbody>();
  // A second settling period, since the trailer was added after the truck had already come to
  // rest.
  f.step(50);
  v.StartEngine();
  autoSteer();
  CruiseController& c = cruise();
  c.CruiseButtonPressed();
  EXPECT_TRUE(v.body()->isKinematic());
  EXPECT_TRUE(trailerBody.isKinematic()) << "the pair stops as one";
  f.advance(0.12);
  EXPECT_FALSE(v.body()->isKinematic());
  EXPECT_FALSE(trailerBody.isKinematic());
  f.advance(3.0);
  EXPECT_GT(v.forwardSpeedKmh(), 5.0f);
}

TEST_F(CruiseControllerTest, HandingTheTruckBackHoldsTheAcceleratorOnlyUnderCruise) {
  VehicleController& v = truck();
  v.StartEngine();
  autoSteer();
  CruiseController& c = cruise();
  // Released first, so that the static call would visibly change it if it ignored the cruise
  // state.
  input->accelerator->pressed = false;
  CruiseController::HoldAcceleratorAgain();
  EXPECT_FALSE(input->accelerator->pressed) << "cruise control is off";
  input->brake->pressed = true;  // a finger still on the brake as the pedals lock
  c.CruiseButtonPressed();
  EXPECT_FALSE(input->brake->pressed) << "switching on lets go of the brake";
  input->accelerator->pressed = false;  // a machine froze the truck and let go of it
  CruiseController::HoldAcceleratorAgain();
  EXPECT_TRUE(input->accelerator->pressed);
}

TEST_F(CruiseControllerTest, SecondPressEndsCruiseAndTheTopSpeedStays) {
  VehicleController& v = truck();
  CarEngine& steer = autoSteer();
  CruiseController& c = cruise();
  c.CruiseButtonPressed();
  c.SpeedUp();
  c.SpeedUp();  // 70
  // Longer than the 0.1 second hold, so the truck is free again before the second press. Otherwise
  // the last two checks could see the hold from switching on.
  f.advance(0.2);

  c.CruiseButtonPressed();
  EXPECT_FALSE(c.isCruiseBtnPressed);
  EXPECT_FALSE(c.isCruiseControl);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FALSE(input->accelerator->pressed);
  expectControls(false);
  EXPECT_EQ(c.cruiseIgnitionIcon->color, kRed);
  EXPECT_EQ(c.cruiseButtonIcon->color, kWhite);
  EXPECT_FALSE(steer.isAutoSteer);
  EXPECT_FLOAT_EQ(v.maxSpeed, 70.0f);
  // Switching off does not hold the truck.
  EXPECT_TRUE(v.canControl);
  EXPECT_FALSE(v.body()->isKinematic());
}

TEST_F(CruiseControllerTest, IgnitionTogglesCruiseAloneAndIgnitionOffClearsBoth) {
  truck();
  CarEngine& steer = autoSteer();
  CruiseController& c = cruise();
  // The two flags are separate: isCruiseBtnPressed follows the panel and isCruiseControl the
  // driving. This button sets both, the ignition flips just the second, and IgnitionOff clears
  // both.
  c.CruiseButtonPressed();  // panel and cruise on
  c.CruiseIgnition();       // cruise off, panel stays
  EXPECT_TRUE(c.isCruiseBtnPressed);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_FALSE(c.isCruiseControl);
  EXPECT_FALSE(input->accelerator->pressed);
  c.CruiseIgnition();  // cruise on again
  EXPECT_TRUE(c.isCruiseControl);
  expectControls(true);

  c.IgnitionOff();
  EXPECT_FALSE(c.isCruiseControl);
  EXPECT_FALSE(c.isCruiseBtnPressed);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FALSE(input->accelerator->pressed);
  EXPECT_FALSE(steer.isAutoSteer);
  expectControls(false);
  EXPECT_EQ(c.cruiseIgnitionIcon->color, kRed);
  EXPECT_EQ(c.cruiseButtonIcon->color, kWhite);
}

TEST_F(CruiseControllerTest, TheEndOfTheAutoSteersPathSwitchesBothOff) {
  truck();
  CarEngine& steer = autoSteer();
  CruiseController& c = cruise();
  c.CruiseButtonPressed();
  ASSERT_TRUE(steer.isAutoSteer);
  GameObject& last = f.object("LastWaypoint");
  // Placed exactly on the auto-steer, so the distance is zero. With a single node, index 0 is also
  // the last one, and the check therefore ends the path.
  last.transform().setPosition(steer.transform().position());
  steer.nodes = {last.transform()};
  steer.currentNode = 0;
  steer.CheckWaypointDistance();
  EXPECT_FALSE(c.isCruiseControl);
  EXPECT_FALSE(c.isCruiseBtnPressed);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FALSE(steer.isAutoSteer);
}

TEST_F(CruiseControllerTest, WithoutAutoSteerOrTruckItStillHoldsTheAcceleratorAndReports) {
  CruiseController& c = cruise();
  c.CruiseButtonPressed();
  EXPECT_TRUE(c.isCruiseControl);
  EXPECT_TRUE(input->accelerator->pressed);
  expectControls(true);
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "has no auto-steer (CarEngine)"));
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "no player vehicle"));
  // With no truck the top speed and text are left alone.
  EXPECT_EQ(c.cruiseSpeedText->text, "");
}

}  // namespace
}  // namespace lh::test
