// Background workers: the animation each flag plays and how walkers move.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "gameplay/GameplayTypes.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "road/RoadTypes.h"
#include "road/Worker.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

// Frames last one physics step, which makes 50 steps one second of walking. Tests create a worker,
// set its flags and then step, so the flags are in place when the worker first runs.
class WorkerTest : public ::testing::Test {
 protected:
  WorkerTest() : f(Time::kFixedDeltaTime) {
    registerAnimationTypes(f.engine().types());
    installAnimation(f.engine());
    registerRoadTypes(f.engine().types());
    registerGameplayTypes(f.engine().types());
  }

  // A worker at the origin facing +z with an animator knowing every state.
  Worker& worker(const std::string& name = "Worker") {
    GameObject& go = f.object(name);
    auto& anim = go.addComponent<Animator>();
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "Worker";
    // "Default" comes first and is the state an animator stays in when no flag plays anything.
    // There is no state for _simpleWalking by name, because that flag plays "Walking".
    for (const char* s : {"Default", "Idle", "StandardIdle", "CrouchingIdle", "Arguing", "Listening", "Driving", "Walking",
                          "WalkingWithBunches", "TalkingOnCellPhone", "ListeningOnCellPhone"}) {
      AnimatorStateDef st;
      st.name = s;
      controller->states.push_back(st);
    }
    anim.setController(controller);
    return go.addComponent<Worker>();
  }

  // Just the group carries the tag; the points are its children, in the order given. The group
  // stays at the origin, and an empty list gives a tagged group without children.
  GameObject& wayPoints(std::initializer_list<Vec3> points) {
    GameObject& group = f.object("WayPoints");
    group.setTag("WayPoint");
    int i = 0;
    for (const Vec3& p : points) f.object("WP" + std::to_string(i++), &group).transform().setPosition(p);
    return group;
  }

  Fixture f;
};

TEST_F(WorkerTest, EachFlagPlaysItsState) {
  struct Case {
    bool Worker::*flag;
    const char* state;
  };
  // _walking and _traffic are absent: the first needs a waypoint group and the second plays no
  // animation. Both are covered by tests below.
  const Case cases[] = {
      {&Worker::_idle, "Idle"},
      {&Worker::_standardIdle, "StandardIdle"},
      {&Worker::_crouchingIdle, "CrouchingIdle"},
      {&Worker::_arguing, "Arguing"},
      {&Worker::_listening, "Listening"},
      {&Worker::_driving, "Driving"},
      {&Worker::_simpleWalking, "Walking"},
      {&Worker::_walkingWithBunches, "WalkingWithBunches"},
      {&Worker::TalkingOnCellPhone, "TalkingOnCellPhone"},
      {&Worker::ListeningOnCellPhone, "ListeningOnCellPhone"},
  };
  int i = 0;
  for (const Case& c : cases) {
    Worker& w = worker("Worker" + std::to_string(i++));
    w.*c.flag = true;
    f.step();
    EXPECT_EQ(w.animator->currentStateName(), c.state);
  }
}

TEST_F(WorkerTest, TheFirstFlagInOrderWinsAndNoFlagPlaysNothing) {
  Worker& both = worker("Both");
  // The flags are set in the opposite order to the expected priority, so "Arguing" wins by the
  // worker's own order of checks and not by which flag was set first.
  both._driving = true;
  both._arguing = true;
  Worker& none = worker("None");
  Worker& traffic = worker("Traffic");
  traffic._traffic = true;
  f.step();
  EXPECT_EQ(both.animator->currentStateName(), "Arguing");
  EXPECT_EQ(none.animator->currentStateName(), "Default");
  EXPECT_EQ(traffic.animator->currentStateName(), "Default");
}

TEST_F(WorkerTest, StraightWalkersMoveAtTheirSpeedAlongTheirForward) {
  struct Case {
    bool Worker::*flag;
    float expectedPerSecond;
  };
  // speed 3, trafficSpeed 1.
  const Case cases[] = {{&Worker::_simpleWalking, 3.0f}, {&Worker::_walkingWithBunches, 3.0f}, {&Worker::_traffic, 1.0f}};
  for (const Case& c : cases) {
    Worker& w = worker();
    w.*c.flag = true;
    // A yaw of 90 degrees turns the forward axis from +z to +x, so movement along world z instead
    // of the worker's forward would show up in both checks.
    w.transform().setEulerAngles(Vec3(0.0f, 90.0f, 0.0f));  // facing +x
    f.step(50);  // one second of physics steps
    EXPECT_NEAR(w.transform().position().x, c.expectedPerSecond, 1e-3f);
    EXPECT_NEAR(w.transform().position().z, 0.0f, 1e-3f);
    f.engine().destroy(w.gameObject());
    f.step();
  }
}

// The two flags each add their own movement: 3 + 3 units per second gives z = 6 after one second.
// The waypoint lies straight ahead and far away, so turning towards it does not change the
// heading.
TEST_F(WorkerTest, WalkingAndSimpleWalkingTogetherMoveAtTwiceTheSpeed) {
  wayPoints({Vec3(0.0f, 0.0f, 100.0f)});
  Worker& w = worker();
  w._walking = true;
  w._simpleWalking = true;
  f.step(50);
  EXPECT_NEAR(w.transform().position().z, 6.0f, 1e-3f);
  EXPECT_EQ(w.animator->currentStateName(), "Walking");
}

TEST_F(WorkerTest, AWanderingWorkerFacesItsWaypointTiltIncluded) {
  // From the origin the direction is (0, 3, 4) / 5 = (0, 0.6, 0.8). The step taken along that line
  // leaves the direction unchanged.
  GameObject& group = wayPoints({Vec3(0.0f, 3.0f, 4.0f)});
  Worker& w = worker();
  w._walking = true;
  f.step();
  EXPECT_EQ(w.wayPoint.get(), &group);
  ASSERT_EQ(w.wp.size(), 1u);
  EXPECT_EQ(w.currentWP.get(), group.child(0));
  // The flag is set once a waypoint has been picked; with an empty group it stays false.
  EXPECT_TRUE(w.check);
  const Vec3 fwd = w.transform().forward();
  EXPECT_NEAR(fwd.y, 0.6f, 1e-3f);
  EXPECT_NEAR(fwd.z, 0.8f, 1e-3f);
}

TEST_F(WorkerTest, AWorkerNextToItsOnlyWaypointPicksItAgainAndNeverWandersOff) {
  const Vec3 point(0.0f, 0.0f, 5.0f);
  wayPoints({point});
  Worker& w = worker();
  w._walking = true;
  float farthest = 0.0f;
  for (int i = 0; i < 300; ++i) {
    const Vec3 before = w.transform().position();
    f.step();
    const Vec3 after = w.transform().position();
    EXPECT_NEAR(glm::distance(before, after), 3.0f * Time::kFixedDeltaTime, 1e-4f) << "it never stops, step " << i;
    // At 0.06 units a step the worker covers 3.72 units in the first 62 steps, which leaves it
    // 1.28 from the point. From then on it must stay within 2 units.
    if (i > 60) farthest = std::max(farthest, glm::distance(after, point));
  }
  // Inside 2 units every step picks the same waypoint again and turns back to it before moving.
  EXPECT_LT(farthest, 2.0f);
  EXPECT_TRUE(w.check);
  EXPECT_EQ(w.currentWP.get(), f.engine().findWithTag("WayPoint")->child(0));
}

TEST_F(WorkerTest, WanderingPicksAmongAllWaypoints) {
  GameObject& group = wayPoints({Vec3(10.0f, 0.0f, 0.0f), Vec3(-10.0f, 0.0f, 0.0f), Vec3(0.0f, 0.0f, 10.0f)});
  bool seen[3] = {false, false, false};
  // The pick is random, so many fresh workers are tried. If the three points are equally likely,
  // the chance that 40 picks miss one of them is about three in ten million.
  for (int i = 0; i < 40; ++i) {
    Worker& w = worker();
    w._walking = true;
    f.step();
    for (int k = 0; k < 3; ++k) seen[k] = seen[k] || w.currentWP.get() == group.child(k);
    f.engine().destroy(w.gameObject());
  }
  EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

// A missing group is an error in the log but does not stop the worker, which keeps its heading and
// covers 3 units in a second.
TEST_F(WorkerTest, WalkingWithoutAWaypointGroupIsReportedAndWalksStraight) {
  Worker& w = worker();
  w._walking = true;
  f.step(50);
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "tagged \"WayPoint\""));
  EXPECT_NEAR(w.transform().position().z, 3.0f, 1e-3f);
}

TEST_F(WorkerTest, AnEmptyWaypointGroupIsReported) {
  wayPoints({});
  Worker& w = worker();
  w._walking = true;
  f.step(5);
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "has no waypoints"));
  EXPECT_FALSE(w.check);
}

}  // namespace
}  // namespace lh::test
