// The auto-steer: reading the waypoint path, choosing and reaching waypoints,
// steering the front wheels and braking zones.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "gameplay/GameplayTypes.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/ui/Ui.h"
#include "platform/vehicle/MobileInput.h"
#include "road/RoadTypes.h"
#include "support/Fixture.h"
#include "vehicle/CarEngine.h"
#include "vehicle/CruiseController.h"
#include "vehicle/VehicleTypes.h"

namespace lh {

namespace test {

namespace {

// Sets up a path, a cruise control wired to it and a truck that tests place by hand. A test adds
// waypoints, calls spawnTruck() and then advances past one second, because the auto-steer reads
// the path with that delay. Frames last one physics step.
class CarEngineTest : public ::testing::Test {
 protected:
  Fixture f{Time::kFixedDeltaTime};
  CruiseController* cruise = nullptr;
  GameObject* path = nullptr;
  GameObject* truck = nullptr;
  Rigidbody* body = nullptr;
  CarEngine* car = nullptr;

  void SetUp() override {
    Engine& e = f.engine();
    installPhysics(e);
    registerPhysicsTypes(e.types());
    registerRoadTypes(e.types());
    registerGameplayTypes(e.types());
    registerUiTypes(e.types());
    registerVehicleTypes(e.types());
    // Both instances are static and would otherwise still refer to the previous test's world.
    CarEngine::instance.reset();
    CruiseController::instance.reset();
    // Level 1 in either mode goes with the single entry in the path lists that cruiseControl()
    // fills.
    e.save().setInt("CareerLevel", 1);
    e.save().setInt("OilTankerLevel", 1);
    path = &f.object("Path");
    // Comes after the path is created, since the cruise control stores its transform.
    cruise = &cruiseControl();
  }

  // The cruise control with the few controls it dims and paints; the path of
  // every level is this test's path.
  CruiseController& cruiseControl() {
    GameObject& go = f.object("CruiseControl");
    go.setActive(false);
    auto& c = go.addComponent<CruiseController>();
    GameObject& accel = f.object("Accelerator");
    accel.addComponent<TouchButton>();
    c.accelCanvasGroup = accel.addComponent<CanvasGroup>();
    c.rightButtonCanvasGroup = f.object("Right").addComponent<CanvasGroup>();
    c.leftButtonCanvasGroup = f.object("Left").addComponent<CanvasGroup>();
    c.steeringCanvasGroup = f.object("Wheel").addComponent<CanvasGroup>();
    c.cruiseSubPanel = f.object("CruisePanel");
    c.cruiseButtonIcon = f.object("CruiseIcon").addComponent<Image>();
    c.cruiseIgnitionIcon = f.object("IgnitionIcon").addComponent<Image>();
    c.cruiseSpeedText = f.object("SpeedText").addComponent<Text>();
    c.waypointPath_Career = {path->transform()};
    c.waypointPath_OilTanker = {path->transform()};
    c.currentPath = path->transform();
    go.setActive(true);
    return c;
  }

  // An "active" waypoint is one whose box collider is enabled; the object itself stays active
  // either way. Without a parent the waypoint goes directly under the path.
  GameObject& waypoint(const std::string& name, Vec3 at, GameObject* parent = nullptr, bool active = true) {
    GameObject& w = f.object(name, parent ? parent : path);
    w.transform().setPosition(at);
    auto& box = w.addComponent<BoxCollider>();
    box.setTrigger(true);
    box.setEnabled(active);
    return w;
  }

  void spawnTruck(const std::string& mode, float drag = 0.05f) {
    // The mode must be saved before the car component starts, since it decides there whether to
    // read the path.
    f.engine().save().setString("Mode", mode);
    truck = &f.object("Truck");
    truck->setTag("Player");
    body = &truck->addComponent<Rigidbody>();
    // Kinematic and without gravity, the truck stays where a test puts it, so distances to
    // waypoints are exact.
    body->setKinematic(true);
    body->setUseGravity(false);
    body->setDrag(drag);
    truck->addComponent<BoxCollider>().setSize(Vec3(2.0f, 2.0f, 6.0f));
    car = &truck->addComponent<CarEngine>();
    // The wheels sit 2 units ahead of the truck's centre and 1 unit to either side. They are
    // assigned before the first step, so the car has them when it starts.
    auto wheel = [&](const char* name, float x) {
      GameObject& w = f.object(name, truck);
      w.transform().setLocalPosition(Vec3(x, 0.0f, 2.0f));
      return &w.addComponent<WheelCollider>();
    };
    car->wheelFL = wheel("FL", -1.0f);
    car->wheelFR = wheel("FR", 1.0f);
  }

  std::vector<std::string> nodeNames() const {
    std::vector<std::string> out;
    // A node whose object is gone shows up as text in the failure message instead of being
    // dereferenced.
    for (const auto& n : car->nodes) out.push_back(n ? n->gameObject().name() : "<gone>");
    return out;
  }
};

TEST_F(CarEngineTest, CareerReadsThePathDepthFirstOneSecondAfterStart) {
  GameObject& a = waypoint("A", Vec3(0, 0, 10));
  waypoint("A1", Vec3(0, 0, 20), &a);
  waypoint("B", Vec3(0, 0, 30));
  spawnTruck("Career", 0.07f);
  f.step();
  EXPECT_EQ(CarEngine::instance.get(), car);
  EXPECT_EQ(car->path.get(), &path->transform());
  EXPECT_EQ(car->player.get(), &truck->transform());
  EXPECT_FLOAT_EQ(car->currentDrag, 0.07f);
  // After one frame the path is known but its nodes are not read yet; that happens a second after
  // the start.
  EXPECT_TRUE(car->nodes.empty());
  f.advance(1.05);
  // Depth first means that a child comes right after its parent, so A1 stands before B.
  EXPECT_EQ(nodeNames(), (std::vector<std::string>{"A", "A1", "B"}));
  EXPECT_EQ(f.log.count(LogLevel::Error) + f.log.count(LogLevel::Warning), 0);
}

struct ModeCase {
  const char* mode;
  bool reads;
};

class CarEngineModeTest : public CarEngineTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(CarEngineModeTest, OnlyCareerAndOilTankerReadThePath) {
  waypoint("A", Vec3(0, 0, 10));
  spawnTruck(GetParam().mode);
  // Longer than the one-second delay, so an empty list means that the mode does not read the path
  // and not that it is still waiting.
  f.advance(1.5);
  EXPECT_EQ(static_cast<bool>(car->path), GetParam().reads);
  EXPECT_EQ(car->nodes.size(), GetParam().reads ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Modes, CarEngineModeTest,
                         ::testing::Values(ModeCase{"Career", true}, ModeCase{"OilTanker", true},
                                           ModeCase{"DrivingSchool", false}, ModeCase{"OpenWorld", false},
                                           ModeCase{"Free", false}));

TEST_F(CarEngineTest, TheFirstActiveWaypointInPathOrderIsChosenNotTheNearest) {
  const struct {
    const char* name;
    std::vector<bool> active;
    int expected;
  } cases[] = {
      {"none active", {false, false, false}, -1},
      {"first active", {true, true, true}, 0},
      {"nearest inactive, a far one active", {false, true, true}, 1},
      {"only the last", {false, false, true}, 2},
  };
  spawnTruck("Career");
  // Just one frame runs, so the delayed reading never fills the node list and the test can supply
  // its own. Waypoints from earlier cases remain in the scene but are no longer in the list.
  f.step();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    car->nodes.clear();
    for (std::size_t i = 0; i < c.active.size(); ++i) {
      GameObject& w = waypoint("W" + std::to_string(i), Vec3(0, 0, 10.0f * static_cast<float>(i + 1)), nullptr, c.active[i]);
      car->nodes.emplace_back(&w.transform());
    }
    // The result is an index into the nodes, or -1 if none is active. With {false, true, true} the
    // inactive first node is passed over and 1 is returned.
    EXPECT_EQ(car->GetClosestWaypointIndex(), c.expected);
  }
}

TEST_F(CarEngineTest, AWaypointWithoutABoxColliderDoesNotCount) {
  spawnTruck("Career");
  GameObject& sphereOnly = f.object("S", path);
  sphereOnly.addComponent<SphereCollider>();
  waypoint("B", Vec3(0, 0, 40));
  f.advance(1.05);
  // The sphere still becomes a node, so indexes count it; it is just never chosen. Both objects
  // are added after the truck and still make it into the delayed reading.
  ASSERT_EQ(car->nodes.size(), 2u);
  EXPECT_EQ(car->GetClosestWaypointIndex(), 1);
}

TEST_F(CarEngineTest, SwitchingOnJoinsThePathWhereTheTruckStands) {
  waypoint("A", Vec3(0, 0, 10), nullptr, false);
  waypoint("B", Vec3(0, 0, 40));
  waypoint("C", Vec3(0, 0, 80));
  waypoint("D", Vec3(0, 0, 120));
  spawnTruck("Career");
  f.advance(1.05);
  // The waypoints stand at z = 10, 40, 80 and 120, with the first inactive. At 78 the one at 80 is
  // 2 units away, within reaching distance, so the next is taken; at 90 it lies behind, with the
  // same result. At 60 the truck is midway between 40 and 80, and the one ahead is chosen.
  const struct {
    float z;
    int expected;
    const char* why;
  } cases[] = {
      {0.0f, 1, "the first active one ahead; the inactive one is never chosen"},
      {-100.0f, 1, "far before the path"},
      {60.0f, 2, "the nearest is ahead"},
      {78.0f, 3, "the nearest is about to be reached"},
      {90.0f, 3, "the nearest is behind"},
      {130.0f, 3, "past the end: the last one"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    truck->transform().setPosition(Vec3(0, 0, c.z));
    // Zero is not an expected result in the table, so a call that chose nothing would be noticed.
    car->currentNode = 0;
    car->SetClosestWaypointIndex(false);
    EXPECT_EQ(car->currentNode, 0) << "switching off chooses nothing";
    car->SetClosestWaypointIndex(true);
    EXPECT_EQ(car->currentNode, c.expected);
    EXPECT_EQ(truck->transform().position(), Vec3(0, 0, c.z)) << "the truck is not moved";
  }
}

TEST_F(CarEngineTest, SwitchingOnWithoutAnActiveWaypointLeavesTheTruckAndWarns) {
  waypoint("A", Vec3(0, 0, 10), nullptr, false);
  spawnTruck("Career");
  f.advance(1.05);
  truck->transform().setPosition(Vec3(5, 0, 5));
  car->currentNode = 0;
  // Switching on with nothing to steer to must leave the current node and the position alone and
  // say so in the log.
  car->SetClosestWaypointIndex(true);
  EXPECT_EQ(car->currentNode, 0);
  EXPECT_EQ(truck->transform().position(), Vec3(5, 0, 5));
  EXPECT_TRUE(f.log.contains("no active waypoint"));
}

TEST_F(CarEngineTest, AWaypointCloserThanFiveUnitsIsPassed) {
  const struct {
    float distance;
    // The limit is strict: at 4.9 units the waypoint counts as passed, at exactly 5 it does not.
    int expected;
  } cases[] = {{4.9f, 1}, {5.0f, 0}, {0.0f, 1}, {12.0f, 0}};
  waypoint("A", Vec3(0, 0, 50));
  waypoint("B", Vec3(0, 0, 100));
  spawnTruck("Career");
  f.advance(1.05);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.distance);
    car->currentNode = 0;
    truck->transform().setPosition(Vec3(0, 0, 50.0f - c.distance));
    car->CheckWaypointDistance();
    EXPECT_EQ(car->currentNode, c.expected);
  }
  EXPECT_FALSE(cruise->isCruiseBtnPressed) << "passing a waypoint short of the end leaves cruise control alone";
}

// The lone waypoint is 3 units ahead, closer than 5, so the next frames pass it and the node index
// reaches the end of the list. That presses the cruise button again, which switches cruise and
// auto-steer off. The last steps matter because a further press would switch cruise back on.
TEST_F(CarEngineTest, ThePathsEndPressesTheCruiseButtonOnce) {
  waypoint("A", Vec3(0, 0, 50));
  spawnTruck("Career");
  f.advance(1.05);
  truck->transform().setPosition(Vec3(0, 0, 47));
  cruise->CruiseButtonPressed();
  ASSERT_TRUE(car->isAutoSteer);
  EXPECT_EQ(car->currentNode, 0);
  EXPECT_EQ(truck->transform().position(), Vec3(0, 0, 47)) << "switching on leaves the truck where it is";
  f.step(3);
  EXPECT_EQ(car->currentNode, 1);
  EXPECT_FALSE(cruise->isCruiseBtnPressed) << "the end pressed the button a second time";
  EXPECT_FALSE(cruise->isCruiseControl);
  EXPECT_FALSE(car->isAutoSteer);
  f.step(3);
  EXPECT_FALSE(cruise->isCruiseBtnPressed) << "and only once";
}

TEST_F(CarEngineTest, SteeringEasesBothFrontWheelsTowardsTheWaypoint) {
  waypoint("A", Vec3(10, 0, 10));
  spawnTruck("Career");
  f.advance(1.05);
  // The full angle is the sideways share of the distance times 45 degrees: 10 / 14.14 * 45 =
  // 31.82.
  const float target = 10.0f / std::sqrt(200.0f) * 45.0f;
  car->wheelFL->steerAngle = 5.0f;
  car->ApplySteer();
  // One call closes a hundredth of the gap, from 0.02 * 0.5. Starting at 5 degrees it gives 5 +
  // 26.82 * 0.01 = 5.27.
  const float expected = 5.0f + (target - 5.0f) * 0.02f * 0.5f;
  EXPECT_NEAR(car->wheelFL->steerAngle, expected, 1e-5f);
  // The right wheel was not preset to 5, so equal angles mean that it takes over the left wheel's
  // result and is not eased from its own.
  EXPECT_FLOAT_EQ(car->wheelFR->steerAngle, car->wheelFL->steerAngle);

  // A waypoint to the left steers negative.
  car->nodes[0]->setPosition(Vec3(-10, 0, 10));
  car->wheelFL->steerAngle = 0.0f;
  car->ApplySteer();
  EXPECT_NEAR(car->wheelFL->steerAngle, -target * 0.01f, 1e-5f);
}

TEST_F(CarEngineTest, NothingSteersWhileCruiseIsOff) {
  // This waypoint lies at the truck's own position, so switching on goes past it and picks A. A is
  // to the right, hence the positive angle below.
  waypoint("Start", Vec3(0, 0, 0));
  waypoint("A", Vec3(10, 0, 10));
  spawnTruck("Career");
  f.advance(1.5);
  EXPECT_FLOAT_EQ(car->wheelFL->steerAngle, 0.0f);
  cruise->CruiseButtonPressed();
  f.step(5);
  EXPECT_GT(car->wheelFL->steerAngle, 0.0f);
}

// The zone covers z from 25 to 35. The truck is 6 units long, so it is clear of the zone at 0 and
// at 60 and inside it at 30.
class BrakeZoneTest : public CarEngineTest {
 protected:
  void SetUp() override {
    CarEngineTest::SetUp();
    GameObject& zone = f.object("BrakeZone");
    zone.setTag("BrakePoint");
    zone.transform().setPosition(Vec3(0, 0, 30));
    auto& box = zone.addComponent<BoxCollider>();
    box.setTrigger(true);
    box.setSize(Vec3(10, 10, 10));
    spawnTruck("Career", 0.05f);
    f.step();
  }
  // Moves the truck in one jump, then runs two frames in which physics can report that it entered
  // or left the zone.
  void driveTo(float z) {
    truck->transform().setPosition(Vec3(0, 0, z));
    f.step(2);
  }
};

TEST_F(BrakeZoneTest, InsideAZoneWithCruiseOnTheDragIsRaisedAndRestoredOnLeaving) {
  // Cruise has to be on before the truck drives in, because the drag is raised on entry.
  cruise->CruiseButtonPressed();
  driveTo(30);
  EXPECT_TRUE(car->isBrakePoint);
  EXPECT_FLOAT_EQ(body->drag(), CarEngine::kBrakeDrag);
  driveTo(60);
  EXPECT_FALSE(car->isBrakePoint);
  EXPECT_FLOAT_EQ(body->drag(), 0.05f);
}

TEST_F(BrakeZoneTest, LeavingRestoresTheDragEvenAfterCruiseWentOffInside) {
  cruise->CruiseButtonPressed();
  driveTo(30);
  ASSERT_FLOAT_EQ(body->drag(), CarEngine::kBrakeDrag);
  cruise->CruiseButtonPressed();
  f.step(2);
  // Switching cruise off inside the zone does not bring the old drag back; leaving the zone does,
  // whatever the state of cruise at that moment.
  EXPECT_FLOAT_EQ(body->drag(), CarEngine::kBrakeDrag);
  driveTo(60);
  EXPECT_FALSE(car->isBrakePoint);
  EXPECT_FLOAT_EQ(body->drag(), 0.05f);
}

TEST_F(BrakeZoneTest, EnteringWithCruiseOffSetsNothing) {
  driveTo(30);
  EXPECT_FALSE(car->isBrakePoint);
  EXPECT_FLOAT_EQ(body->drag(), 0.05f);
  // The truck is already inside when cruise comes on. There is no new entry, so the zone stays
  // without effect.
  cruise->CruiseButtonPressed();
  f.step(2);
  EXPECT_FALSE(car->isBrakePoint);
}

}  // namespace
}  // namespace test
}  // namespace lh
