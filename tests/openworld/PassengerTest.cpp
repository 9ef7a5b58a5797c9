/*
 * Runs passengers through an engine with physics and animation, stepping it frame by frame and
 * reading position, flags, animator and log afterwards. The fixture registers types, installs both
 * modules and defines the walker's animation; its helpers then build a passenger with waypoints
 * and obstacles in its way. Walking tests let the engine drive the passenger, and the truck test
 * adds a real collision. The last test skips the simulation and calls the collision handler
 * directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/SharedTypes.h"
#include "openworld/OpenWorldTypes.h"
#include "openworld/Passenger.h"
#include "openworld/PassengerCollisionHandler.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

// One bool switches both ways between the two states, so IsWalking alone tells whether the walker
// should be walking. The animator finds this definition by the name Walker.
const char* kWalker = R"({
  "name": "Walker",
  "parameters": [{"name": "IsWalking", "type": "bool"}],
  "defaultState": "Idle",
  "states": [{"name": "Idle"}, {"name": "Walk", "loop": true}],
  "transitions": [
    {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "IsWalking", "mode": "if"}]},
    {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "IsWalking", "mode": "ifNot"}]}
  ]
})";

// Degrees between the passenger's facing and the horizontal way to a point.
float degreesOff(const Transform& t, Vec3 to) {
  // Height is dropped from both vectors, so a waypoint above or below the walker's level adds no
  // angle. The point must differ horizontally from the position, or normalizing a zero vector
  // yields NaN.
  Vec3 want = to - t.position();
  want.y = 0.0f;
  Vec3 fwd = t.forward();
  fwd.y = 0.0f;
  const float c = glm::dot(glm::normalize(want), glm::normalize(fwd));
  // Rounding can push the dot product of two unit vectors slightly past 1, where acos returns NaN.
  return glm::degrees(std::acos(std::clamp(c, -1.0f, 1.0f)));
}

class PassengerTest : public ::testing::Test {
 protected:
  // The order matters: the animation module must be installed before it can be fetched to take the
  // walker's definition.
  PassengerTest() {
    Engine& e = f.engine();
    registerPhysicsTypes(e.types());
    registerAnimationTypes(e.types());
    registerOpenWorldTypes(e.types());
    registerSharedTypes(e.types());
    installPhysics(e);
    installAnimation(e);
    e.module<AnimationSystem>()->defineFromJson(kWalker, "walker.json");
  }

  // A walker at the origin facing +z: a kinematic body with its walking
  // collider, the animator, and two body parts with bodies of their own.
  Passenger& passenger(std::vector<Vec3> waypoints) {
    GameObject& go = f.object("Passenger");
    go.setTag("Passenger");
    auto& body = go.addComponent<Rigidbody>();
    body.setKinematic(true);
    ownBody = &body;
    auto& box = go.addComponent<BoxCollider>();
    walkingBox = &box;
    box.setCenter(Vec3(0.0f, 1.0f, 0.0f));
    box.setSize(Vec3(0.5f, 2.0f, 0.5f));
    go.addComponent<Animator>().controller = "Walker";
    for (const char* name : {"Spine", "Head"}) {
      GameObject& part = f.object(name, &go);
      part.transform().setLocalPosition(Vec3(0.0f, std::string(name) == "Head" ? 1.7f : 1.1f, 0.0f));
      part.addComponent<Rigidbody>().setKinematic(true);
      part.addComponent<SphereCollider>().setRadius(0.2f);
    }
    // Passenger is added last so that the animator and the body part colliders already exist when
    // it is created. The first test reads the collected parts without taking a single step.
    Passenger& p = go.addComponent<Passenger>();
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
      GameObject& w = f.object("Waypoint" + std::to_string(i));
      w.transform().setPosition(waypoints[i]);
      p.targetWaypoints.emplace_back(w.transform());
    }
    return p;
  }

  // A box whose near face is `distance` ahead of the passenger at eye height.
  GameObject& obstacle(const std::string& tag, float distance, bool trigger = false) {
    GameObject& go = f.object("Obstacle" + tag + std::to_string(distance));
    go.setTag(tag);
    // The box is one unit deep, so its centre lies half a unit behind the near face: a distance of
    // 3.9 puts the centre at 4.4.
    go.transform().setPosition(Vec3(0.0f, 2.0f, distance + 0.5f));
    auto& box = go.addComponent<BoxCollider>();
    box.setTrigger(trigger);
    return go;
  }

  Fixture f;
  // Both pointers refer to the passenger built most recently and are valid until that object is
  // destroyed.
  Rigidbody* ownBody = nullptr;
  BoxCollider* walkingBox = nullptr;
};

TEST_F(PassengerTest, WhenCreatedBodyPartsBecomeTriggersAndTheWalkerWalks) {
  Passenger& p = passenger({{0, 0, 10}});
  ASSERT_EQ(p.ragdolParts.size(), 2u) << "the walking collider is not a part";
  for (const auto& part : p.ragdolParts) EXPECT_TRUE(part->isTrigger()) << part->gameObject().name();
  EXPECT_FALSE(walkingBox->isTrigger());
  ASSERT_TRUE(p._animator);
  EXPECT_TRUE(p._animator->getBool("IsWalking"));
  EXPECT_TRUE(p.idle);
}

TEST_F(PassengerTest, SightRayStopsForPlayerAndTrafficWithinFourUnitsOnly) {
  // The cars at 3.9 and 4.1 lie on either side of the four unit reach. In the wall case the player
  // is within reach too, but the ray ends at the nearer, untagged box.
  const struct {
    const char* what;
    std::vector<std::pair<std::string, float>> obstacles;  // tag, distance
    bool trigger;
    bool stops;
  } cases[] = {
      {"traffic car at 3.9", {{"TrafficCar", 3.9f}}, false, true},
      {"traffic car at 4.1", {{"TrafficCar", 4.1f}}, false, false},
      {"player at 1", {{"Player", 1.0f}}, false, true},
      {"wall in front of the player", {{"Untagged", 1.0f}, {"Player", 2.5f}}, false, false},
      {"player's trigger volume", {{"Player", 2.0f}}, true, false},
      {"nothing", {}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture& fx = f;
    std::vector<GameObject*> made;
    for (const auto& [tag, d] : c.obstacles) made.push_back(&obstacle(tag, d, c.trigger));
    Passenger& p = passenger({});
    // The passenger has no waypoint yet, so it neither moves nor looks during these settling
    // steps. The waypoint added afterwards makes the next step the first one that counts.
    fx.step(3);  // colliders reach the physics world
    fx.log.clear();
    p.targetWaypoints.emplace_back(fx.object("Far").transform());
    p.targetWaypoints.back()->setPosition(Vec3(0, 0, 50));
    // Creation leaves idle true. Clearing it means that a true value after the step can come only
    // from stopping.
    p.idle = false;

    fx.step();
    const float moved = p.transform().position().z;
    EXPECT_EQ(p.idle, c.stops);
    EXPECT_EQ(p._animator->getBool("IsWalking"), !c.stops);
    EXPECT_EQ(fx.log.contains(LogLevel::Info, "Player in sight. Stopping movement."), c.stops);
    if (c.stops) {
      EXPECT_EQ(moved, 0.0f);
    } else {
      // The passenger keeps its default speed of 3 units per second, which at 60 frames per second
      // gives 0.05 units for the single step.
      EXPECT_NEAR(moved, 3.0f / 60.0f, 1e-4f);
    }
    // The rows share one engine, so each row removes its own objects; a leftover obstacle would
    // stand in the next passenger's way.
    fx.engine().destroy(p.gameObject());
    for (GameObject* g : made) fx.engine().destroy(*g);
    fx.engine().destroy(*fx.engine().find("Far"));
    fx.step();
  }
}

TEST_F(PassengerTest, StandingLogsEveryFrameAndWalksOnOnceTheWayIsClear) {
  GameObject& car = obstacle("TrafficCar", 2.0f);
  Passenger& p = passenger({{0, 0, 50}});
  f.step(10);
  EXPECT_TRUE(p.idle);
  EXPECT_EQ(p.transform().position().z, 0.0f);
  // Lines are counted because a plain search of the log would already succeed with a single line.
  int lines = 0;
  for (const auto& l : f.log.lines()) lines += l.text == "Player in sight. Stopping movement." ? 1 : 0;
  EXPECT_GE(lines, 9) << "one line on every standing frame";

  f.engine().destroy(car);
  f.step(5);
  EXPECT_FALSE(p.idle);
  EXPECT_TRUE(p._animator->getBool("IsWalking"));
  EXPECT_GT(p.transform().position().z, 0.0f);
}

TEST_F(PassengerTest, WalksTheLoopSnappingToEachNextWaypointAndTurningGraduallyAtTheWrap) {
  // The walker starts at the origin, so the three legs are 3 units long and take about one second
  // apiece. The limit of 480 frames leaves ample room.
  const std::vector<Vec3> loop{{0, 0, 3}, {3, 0, 3}, {3, 0, 0}};
  Passenger& p = passenger(loop);
  const float step = 3.0f / 60.0f;
  int arrivals = 0;
  bool wrapped = false;
  Vec3 last = p.transform().position();
  for (int frame = 0; frame < 60 * 8 && !wrapped; ++frame) {
    // When the index changes during the step, this older value names the waypoint that was just
    // reached.
    const int before = p.currentWaypointIndex;
    f.step();
    EXPECT_LE(glm::length(p.transform().position() - last), step + 1e-4f);
    last = p.transform().position();
    if (p.currentWaypointIndex == before) continue;
    ++arrivals;
    EXPECT_LT(glm::length(p.transform().position() - loop[static_cast<std::size_t>(before)]), 0.1f);
    if (before + 1 < static_cast<int>(loop.size())) {
      EXPECT_EQ(p.currentWaypointIndex, before + 1);
      EXPECT_LT(degreesOff(p.transform(), loop[static_cast<std::size_t>(before + 1)]), 0.5f) << "faces it at once";
    } else {
      EXPECT_EQ(p.currentWaypointIndex, 0) << "the walk loops";
      // The walker arrives facing -z, while the first waypoint lies diagonally behind it, about
      // 135 degrees away. Had it snapped round, the angle would be near zero.
      EXPECT_GT(degreesOff(p.transform(), loop[0]), 90.0f) << "no snap at the wrap";
      wrapped = true;
    }
  }
  ASSERT_TRUE(wrapped);
  EXPECT_EQ(arrivals, 3);

  // Heading back to the first waypoint: the facing closes in frame by frame.
  float off = degreesOff(p.transform(), loop[0]);
  int frames = 0;
  for (; frames < 120 && p.currentWaypointIndex == 0; ++frames) {
    f.step();
    // Leave before measuring: on arrival the passenger turns to the next waypoint at once, so the
    // angle to the first one would jump. This keeps the last angle of the approach in off.
    if (p.currentWaypointIndex != 0) break;
    const float now = degreesOff(p.transform(), loop[0]);
    EXPECT_LE(now, off + 1e-3f);
    off = now;
  }
  EXPECT_EQ(p.currentWaypointIndex, 1) << "it walked back to the first waypoint";
  EXPECT_LT(off, 5.0f) << "facing it by the time it arrived";
  // The way from (3, 0, 0) to (0, 0, 3) is about 4.24 units, or 1.41 seconds and roughly 85
  // frames. The tolerance of nearly five frames covers arriving slightly short of the waypoint.
  EXPECT_NEAR(frames / 60.0f, std::sqrt(18.0f) / 3.0f, 0.08f) << "straight there at walking speed";
}

TEST_F(PassengerTest, WithoutWaypointsOrWithAnIndexOutsideThemItDoesNothingAtAll) {
  // With a car this close the sight test would log a line, so a silent log proves that it did not
  // run.
  obstacle("TrafficCar", 1.0f);
  const struct {
    const char* what;
    std::vector<Vec3> waypoints;
    int index;
  } cases[] = {{"no waypoints", {}, 0}, {"index past the end", {{0, 0, 5}}, 1}, {"negative index", {{0, 0, 5}}, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Passenger& p = passenger(c.waypoints);
    p.currentWaypointIndex = c.index;
    f.log.clear();
    f.step(5);
    EXPECT_EQ(p.transform().position(), Vec3(0.0f));
    EXPECT_FALSE(f.log.contains("Player in sight")) << "not even the sight test";
    EXPECT_EQ(f.log.count(LogLevel::Error), 0);
    f.engine().destroy(p.gameObject());
    f.step();
  }
}

TEST_F(PassengerTest, ATruckWithTheHandlerKnocksThePassengerIntoARagdollThatKeepsWalking) {
  Passenger& p = passenger({{0, 0, 50}});
  GameObject& truck = f.object("Truck");
  truck.setTag("Player");
  // The truck starts behind the walker, with its front at z = -2.5, and its top at 1.75 is below
  // eye height. The forward sight ray therefore does not find it.
  truck.transform().setPosition(Vec3(0.0f, 1.0f, -4.0f));
  auto& body = truck.addComponent<Rigidbody>();
  // There is no ground in this scene, so gravity would make the truck drop beneath the walker.
  body.setUseGravity(false);
  body.setMass(1000.0f);
  truck.addComponent<BoxCollider>().setSize(Vec3(2.0f, 1.5f, 3.0f));
  truck.addComponent<PassengerCollisionHandler>();
  f.step(2);
  body.setVelocity(Vec3(0.0f, 0.0f, 12.0f));

  for (int frame = 0; frame < 120 && walkingBox->enabled(); ++frame) f.step();
  ASSERT_FALSE(walkingBox->enabled()) << "the truck never knocked the passenger over";
  // As the ray cannot have seen the truck, this line comes from the collision.
  EXPECT_TRUE(f.log.contains(LogLevel::Info, "Player in sight. Stopping movement."));
  EXPECT_FALSE(ownBody->useGravity());
  EXPECT_FALSE(p._animator->enabled());
  // The knock reverses the state set at creation: the parts turn from kinematic triggers into
  // solid bodies that physics moves.
  for (const auto& part : p.ragdolParts) {
    EXPECT_FALSE(part->isTrigger()) << part->gameObject().name();
    ASSERT_NE(part->attachedRigidbody(), nullptr);
    EXPECT_FALSE(part->attachedRigidbody()->isKinematic()) << part->gameObject().name();
  }

  // The walking logic is not stopped by the ragdoll.
  f.engine().destroy(truck);
  f.step();
  const float z = p.transform().position().z;
  f.step(10);
  EXPECT_GT(p.transform().position().z, z);
}

TEST_F(PassengerTest, TheHandlerReactsOnlyToPassengersTaggedPassenger) {
  const struct {
    const char* tag;
    bool hasPassenger;
    bool ragdoll;
  } cases[] = {{"Passenger", true, true}, {"Civilian", true, false}, {"Passenger", false, false}};
  GameObject& truck = f.object("Truck");
  auto& handler = truck.addComponent<PassengerCollisionHandler>();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + (c.hasPassenger ? " with" : " without"));
    GameObject& other = f.object("Other");
    other.setTag(c.tag);
    auto& box = other.addComponent<BoxCollider>();
    // This passenger has no animator, rigidbody or body parts, so the handler's call has to cope
    // without them. The last row has the tag but no Passenger, which must leave the box enabled.
    Passenger* p = c.hasPassenger ? &other.addComponent<Passenger>() : nullptr;
    Collision hit;
    hit.collider = &box;
    hit.gameObject = &other;
    // The call is made by hand with just the collider and object filled in, so the outcome depends
    // on tag and component and not on physics.
    handler.onCollisionEnter(hit);
    EXPECT_EQ(!box.enabled(), c.ragdoll);
    if (p) {
      // True for both tags: a passenger is created idle, and being knocked over leaves it so.
      EXPECT_TRUE(p->idle);
    }
    f.engine().destroy(other);
    f.step();
  }
}

}  // namespace
}  // namespace lh::test
