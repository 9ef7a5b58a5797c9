/*
 * Drives the traffic system over small road networks built in code and checks spacing, braking,
 * merging and error reports. The fixture installs the system and runs frames one fixed step long,
 * so 50 steps make one second. A test builds lanes, sets carCount or places cars itself, calls
 * startTraffic and then steps, reading lane, distance and speed from the cars. Two further tests
 * leave the cars out and check the lane geometry alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "platform/Random.h"
#include "platform/traffic/TrafficSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

class TrafficTest : public ::testing::Test {
 protected:
  // A frame as long as the fixed step keeps the two in line, so step counts in the tests can be
  // read as simulated time.
  TrafficTest() : f(Time::kFixedDeltaTime) {
    installTraffic(f.engine());
    registerPhysicsTypes(f.engine().types());
    registerTrafficTypes(f.engine().types());
    traffic = f.engine().module<TrafficSystem>();
  }

  // A square loop of four lanes, side metres long, driven anticlockwise.
  std::vector<TrafficLane*> loop(float side) {
    const Vec3 corners[4] = {{0, 0, 0}, {side, 0, 0}, {side, 0, side}, {0, 0, side}};
    std::vector<TrafficLane*> lanes;
    for (int i = 0; i < 4; ++i) {
      GameObject& go = f.object("Lane" + std::to_string(i));
      // Waypoints as children, with a midpoint to show polylines work.
      const Vec3 a = corners[i], b = corners[(i + 1) % 4];
      for (const Vec3& p : {a, (a + b) * 0.5f, b}) f.object("P", &go).transform().setPosition(p);
      lanes.push_back(&go.addComponent<TrafficLane>());
    }
    // Linked in a second pass because a handle needs its lane to exist already. The modulo joins
    // lane 3 back to lane 0 and closes the loop.
    for (int i = 0; i < 4; ++i) lanes[i]->next = {Handle<TrafficLane>(lanes[(i + 1) % 4])};
    return lanes;
  }

  Fixture f;
  TrafficSystem* traffic = nullptr;
};

TEST_F(TrafficTest, ThirtyCarsOnASmallLoopRunTwoMinutesWithoutCollisionsOrStalls) {
  std::vector<TrafficLane*> lanes = loop(100.0f);
  GameObject& lightObj = f.object("Light");
  auto& light = lightObj.addComponent<TrafficStop>();
  // Lane 2 covers 200 to 300 m of the 400 m loop, so the stop line is at 250 m measured round it.
  light.lane = Handle<TrafficLane>(lanes[2]);
  light.distance = 50.0f;
  traffic->carCount = 30;
  f.step(20);
  traffic->startTraffic();
  std::vector<TrafficCar*> cars = traffic->cars();
  ASSERT_EQ(cars.size(), 30u);
  for (TrafficCar* c : cars) EXPECT_TRUE(c->compareTag("TrafficCar"));

  // Turns lane and distance into one position round the loop: 30 m along lane 2 gives 230. A car
  // on none of the four lanes gives -1.
  auto along = [&](const TrafficCar& c) {
    for (int i = 0; i < 4; ++i)
      if (c.lane.get() == lanes[i]) return 100.0f * static_cast<float>(i) + c.distance;
    return -1.0f;
  };
  float closest = 1e9f;
  bool sawQueueAtRed = false;
  // Two minutes at 50 steps a second; 1000 steps are one 20 s phase of the light.
  const int steps = 120 * 50;
  for (int s = 0; s < steps; ++s) {
    // Red for 20 s in every 40.
    light.isRed = (s / 1000) % 2 == 1;
    f.step();
    std::vector<float> pos;
    for (TrafficCar* c : cars) pos.push_back(along(*c));
    // Sorted afresh each step, so neighbours in the list are neighbours on the road whatever order
    // the cars were created in.
    std::sort(pos.begin(), pos.end());
    for (std::size_t i = 0; i < pos.size(); ++i) {
      // The last car's neighbour is the first one, a lap further on. With the last at 390 and the
      // first at 5, the distance is 405 - 390 = 15 m, or 10.5 m bumper to bumper after the 4.5 m
      // car length is taken off.
      const float next = i + 1 < pos.size() ? pos[i + 1] : pos[0] + 400.0f;
      closest = std::min(closest, next - pos[i] - 4.5f);
    }
    // True on the last step of a red phase, when the cars have had the full 20 s to brake and
    // settle. That happens at steps 1999, 3999 and 5999.
    if (light.isRed && s % 1000 == 999) {
      // The first car before the line waits there, stopped.
      const TrafficCar* first = nullptr;
      // Picks the car furthest along that is still short of the line. Cars already past it when
      // the light changed are left out.
      for (TrafficCar* c : cars)
        if (c->lane.get() == lanes[2] && c->distance < 50.0f && (!first || c->distance > first->distance)) first = c;
      ASSERT_TRUE(first);
      EXPECT_LT(first->speed, 0.05f);
      // The distance is measured to the car's centre, so half its length, 2.25 m, is added to get
      // the front bumper.
      EXPECT_LE(first->distance + 2.25f, 50.0f + 0.01f);
      EXPECT_GT(first->distance + 2.25f, 45.0f) << "stops at the line, not long before it";
      sawQueueAtRed = true;
    }
  }
  EXPECT_GT(closest, 0.4f) << "no two cars ever overlap";
  EXPECT_TRUE(sawQueueAtRed);
  // Checked per car, because one stuck car could hide behind a good average.
  for (TrafficCar* c : cars) EXPECT_GT(c->odometer, 150.0f) << c->gameObject().name() << " stalled";
  EXPECT_FALSE(f.log.contains(LogLevel::Error, ""));
}

TEST_F(TrafficTest, CarsOnlyMoveOnceStartedAndKeepTheirDistanceBehindAStoppedCar) {
  std::vector<TrafficLane*> lanes = loop(60.0f);
  traffic->carCount = 2;
  f.step(100);
  EXPECT_TRUE(traffic->cars().empty()) << "nothing before the start";
  traffic->startTraffic();
  auto cars = traffic->cars();
  ASSERT_EQ(cars.size(), 2u);
  const Vec3 before = cars[0]->transform().position();
  f.step(200);
  EXPECT_GT(glm::length(cars[0]->transform().position() - before), 10.0f);
  // Hold the second car still: the first catches up and waits behind it.
  cars[1]->maxSpeed = 0.0f;
  // One minute, ample time for the first car to come round the 240 m loop and settle behind the
  // blocked one.
  f.step(3000);
  const float gap = traffic->gapAhead(*cars[0]);
  EXPECT_LT(cars[0]->speed, 0.5f);
  EXPECT_GT(gap, 1.5f);
  EXPECT_LT(gap, 4.0f) << "queues at about its minimum gap";
  // Asked again after the car ahead is gone (destroyed at the end of a frame,
  // after that frame's step): the road ahead is free, nothing stale is read.
  f.engine().destroy(cars[1]->gameObject());
  f.step(1);
  // A free road is reported as a huge number. The loop leads back to this same car, so the value
  // also shows that it does not count itself as the car ahead.
  EXPECT_GT(traffic->gapAhead(*cars[0]), 1e8f);
  (void)lanes;
}

TEST_F(TrafficTest, CarsBrakeForABodyInTheirWay) {
  loop(200.0f);
  traffic->carCount = 1;
  GameObject& truck = f.object("Truck");
  truck.transform().setPosition(Vec3(120, 0, 0));
  truck.addComponent<BoxCollider>().setSize(Vec3(2.5f, 3.0f, 8.0f));
  // Kinematic, so gravity and contacts leave the truck where it stands and the numbers below stay
  // fixed.
  truck.addComponent<Rigidbody>().setKinematic(true);
  traffic->startTraffic();
  TrafficCar* car = traffic->cars().at(0);
  f.step(50 * 60);
  EXPECT_LT(car->speed, 0.1f);
  // The truck's near side is at x = 118.75; the car's front is 2.25 ahead of its centre.
  const float front = car->transform().position().x + 2.25f;
  EXPECT_LT(front, 118.75f - 1.5f);
  EXPECT_GT(front, 118.75f - 6.0f) << "waits close behind, not far off";
}

TEST_F(TrafficTest, ACarMovedByCodeLeavesTheTraffic) {
  loop(100.0f);
  traffic->carCount = 4;
  traffic->startTraffic();
  f.step(100);
  TrafficCar* crashed = traffic->cars().at(1);
  // Nothing tells the traffic system about this; it has to notice by itself that the car is no
  // longer where it was driven.
  crashed->transform().setPosition(Vec3(0, 2, 0));  // what a crash volume does
  f.step(100);
  EXPECT_EQ(traffic->cars().size(), 3u);
  EXPECT_EQ(crashed->transform().position(), Vec3(0, 2, 0)) << "left where it was put";
}

TEST_F(TrafficTest, AtAJoinTheCarNearerToItGoesFirstAndTheOtherFollows) {
  // Builds a lane from points instead of child objects. The object is left unmoved, so the local
  // points are world positions too.
  auto lane = [&](const std::string& name, Vec3 a, Vec3 b) -> TrafficLane& {
    GameObject& go = f.object(name);
    auto& l = go.addComponent<TrafficLane>();
    l.points = {a, b};
    return l;
  };
  TrafficLane& west = lane("West", {-60, 0, 0}, {0, 0, 0});
  TrafficLane& south = lane("South", {0, 0, -60}, {0, 0, 0});
  TrafficLane& east = lane("East", {0, 0, 0}, {400, 0, 0});
  west.next = {Handle<TrafficLane>(&east)};
  south.next = {Handle<TrafficLane>(&east)};
  // Leads back to West so that East does not count as a dead end, which would be logged as an
  // error.
  east.next = {Handle<TrafficLane>(&west)};
  auto car = [&](const std::string& name, TrafficLane& on, float distance) -> TrafficCar& {
    auto& c = f.object(name).addComponent<TrafficCar>();
    c.lane = Handle<TrafficLane>(&on);
    c.distance = distance;
    return c;
  };
  // The southern one a little nearer the join but slow off the mark: the
  // quick western one would be there first if it did not give way.
  TrafficCar& fromWest = car("FromWest", west, 35.0f);
  TrafficCar& fromSouth = car("FromSouth", south, 36.0f);
  fromWest.acceleration = 4.0f;
  fromWest.maxSpeed = 90.0f;
  fromSouth.acceleration = 0.5f;
  // No cars are spawned, so the count of 2 below shows that startTraffic takes on cars already
  // placed on lanes.
  traffic->carCount = 0;
  traffic->startTraffic();
  ASSERT_EQ(traffic->cars().size(), 2u);
  const TrafficCar* firstOnEast = nullptr;
  float closest = 1e9f;
  for (int i = 0; i < 50 * 30; ++i) {
    f.step();
    const bool w = fromWest.lane.get() == &east, s = fromSouth.lane.get() == &east;
    // Recorded once, at the first arrival. If both arrived in the same step, the southern car
    // would be named.
    if (!firstOnEast && (w || s)) firstOnEast = s ? &fromSouth : &fromWest;
    // Distances can be compared only while both cars are on East. If that never happened, closest
    // would keep its starting 1e9, which the assertion after the loop catches.
    if (w && s) closest = std::min(closest, std::abs(fromWest.distance - fromSouth.distance) - 4.5f);
  }
  EXPECT_EQ(firstOnEast, &fromSouth);
  ASSERT_LT(closest, 1e8f) << "both reached the joined lane";
  EXPECT_GT(closest, 0.4f) << "the second one merged in behind, not into the first";
  EXPECT_FALSE(f.log.contains(LogLevel::Error, ""));
}

TEST_F(TrafficTest, ALaneRunsThroughItsWaypointsElseItsPointsElseItsChildren) {
  GameObject& go = f.object("Lane");
  go.transform().setPosition(Vec3(100, 0, 0));
  go.transform().setEulerAngles(Vec3(0, 90, 0));  // the lane's +z runs along the world's +x
  f.object("Child", &go).transform().setPosition(Vec3(0, 0, 500));
  f.object("Child", &go).transform().setPosition(Vec3(0, 0, 600));
  auto& lane = go.addComponent<TrafficLane>();
  ASSERT_TRUE(lane.build());
  EXPECT_FLOAT_EQ(lane.length(), 100.0f) << "the children, without points or waypoints";

  lane.points = {Vec3(0, 0, 0), Vec3(0, 0, 10), Vec3(0, 0, 30)};
  ASSERT_TRUE(lane.build());
  ASSERT_EQ(lane.path().size(), 3u);
  // The last point is 30 m along local +z. The 90 degree turn makes that world +x, so from the
  // lane's origin at x = 100 it lands on 130.
  EXPECT_LT(glm::distance(lane.path()[2], Vec3(130, 0, 0)), 1e-3f) << "points are in the lane's own space";
  EXPECT_FLOAT_EQ(lane.length(), 30.0f);

  GameObject& a = f.object("A");
  GameObject& b = f.object("B");
  b.transform().setPosition(Vec3(0, 0, 7));
  // The points from the step before are still set, so a length of 7 instead of 30 proves which
  // source is preferred.
  lane.waypoints = {a.transform(), b.transform()};
  ASSERT_TRUE(lane.build());
  EXPECT_FLOAT_EQ(lane.length(), 7.0f) << "waypoints win over points";
}

// A car's place and heading come from one search of the lane's path: it
// must find the very points the plain look-ups give, at the ends, on the
// joints, on zero-length segments and off the lane alike.
TEST_F(TrafficTest, PointsAroundADistanceAreThePlainLookUps) {
  // Exact comparison, with no tolerance, because both routes should do the same arithmetic. NaN is
  // matched by hand since it never equals itself.
  auto same = [](const Vec3& a, const Vec3& b) {
    for (int k = 0; k < 3; ++k)
      if (!(a[k] == b[k] || (std::isnan(a[k]) && std::isnan(b[k])))) return false;
    return true;
  };
  const std::vector<std::vector<Vec3>> paths = {
      {{0, 0, 0}, {0, 0, 10}},
      {{0, 0, 0}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {3, 0, 1}, {3, 0.5f, 40}, {3, 0.5f, 40}},
      {{5, 0, 5}, {5, 0, 5.5f}, {6, 0, 6}, {6.2f, 0, 6.1f}, {30, 0, 6.1f}, {30, 0, 7}, {-4, 0, 7}},
  };
  // A fixed seed repeats the same distances on each run, so a failure can be reproduced.
  Random rnd(11);
  for (std::size_t k = 0; k < paths.size(); ++k) {
    auto& lane = f.object("Lane" + std::to_string(k)).addComponent<TrafficLane>();
    lane.points = paths[k];
    ASSERT_TRUE(lane.build());
    std::vector<float> ds = {0.0f, -0.0f, -1.5f, -7.0f, lane.length(), lane.length() + 1.5f, lane.length() + 30.0f,
                             std::nanf(""), 1e30f, -1e30f};
    for (const Vec3& p : paths[k]) {
      const float at = lane.project(p);
      // The offsets of 1.5 match the first reach below: for a joint at 1 m, d = 2.5 puts the point
      // behind exactly on the joint. The tiny offsets fall just to either side of it.
      for (float off : {0.0f, 1.5f, -1.5f, 1e-6f, -1e-6f}) ds.push_back(at + off);
    }
    for (int i = 0; i < 300; ++i) ds.push_back(rnd.range(-3.0f, lane.length() + 3.0f));
    for (const float d : ds) {
      // A reach of 0 makes the three points coincide, while 25 often runs past an end of the lane.
      for (const float reach : {1.5f, 0.0f, 0.7f, 25.0f}) {
        const TrafficLane::Around a = lane.pointsAround(d, reach);
        ASSERT_TRUE(same(a.at, lane.pointAt(d))) << "lane " << k << " at " << d;
        ASSERT_TRUE(same(a.behind, lane.pointAt(d - reach))) << "lane " << k << " behind " << d << " by " << reach;
        ASSERT_TRUE(same(a.ahead, lane.pointAt(d + reach))) << "lane " << k << " ahead of " << d << " by " << reach;
      }
    }
  }
}

TEST_F(TrafficTest, BadRoadContentIsReportedNotFatal) {
  GameObject& deadEnd = f.object("DeadEnd");
  f.object("A", &deadEnd).transform().setPosition(Vec3(0, 0, 0));
  f.object("B", &deadEnd).transform().setPosition(Vec3(0, 0, 80));
  deadEnd.addComponent<TrafficLane>();
  GameObject& stub = f.object("Stub");
  stub.addComponent<TrafficLane>();
  GameObject& stop = f.object("LooseStop");
  stop.addComponent<TrafficStop>();
  traffic->carCount = 3;
  traffic->startTraffic();
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "traffic lane 'DeadEnd' leads nowhere"));
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "traffic lane 'Stub' has fewer than two waypoints"));
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "traffic stop 'LooseStop' is on no lane"));
  f.step(50 * 60);
  // The lane is 80 m long and has no successor, so a car must not run beyond its end even after a
  // minute.
  for (TrafficCar* c : traffic->cars()) EXPECT_LE(c->distance, 80.0f);
}

}  // namespace
}  // namespace lh::test
