#include <gtest/gtest.h>

#include <string>

#include "openworld/OpenWorldTypes.h"
#include "openworld/Passenger.h"
#include "openworld/SightTargets.h"
#include "platform/Random.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

class SightTargetsTest : public ::testing::Test {
 protected:
  SightTargetsTest() {
    Engine& e = f.engine();
    registerPhysicsTypes(e.types());
    registerOpenWorldTypes(e.types());
    installPhysics(e);
  }

  // A walker at the origin facing +z that has somewhere to go.
  Passenger& passenger() {
    GameObject& go = f.object("Passenger");
    go.setTag("Passenger");
    go.addComponent<Rigidbody>().setKinematic(true);
    go.addComponent<BoxCollider>().setCenter(Vec3(0.0f, 0.9f, 0.0f));
    Passenger& p = go.addComponent<Passenger>();
    GameObject& far = f.object("Far");
    far.transform().setPosition(Vec3(0.0f, 0.0f, 500.0f));
    p.targetWaypoints.emplace_back(far.transform());
    p.movementSpeed = 0.0f;  // stays where it looks from
    return p;
  }

  // What the sight test answers when it always casts its ray.
  bool castSight(const Passenger& p) {
    const Vec3 origin = p.transform().position() + Vec3(0.0f, Passenger::kEyeHeight, 0.0f);
    auto hit = f.engine().module<PhysicsWorld>()->raycast(origin, p.transform().forward(), Passenger::kSightDistance,
                                                          kAllLayers, false, p.gameObject().getComponent<Rigidbody>());
    if (!hit || !hit->collider) return false;
    auto tagged = [](const GameObject& go) { return go.compareTag("Player") || go.compareTag("TrafficCar"); };
    return tagged(hit->collider->gameObject()) || (hit->rigidbody && tagged(hit->rigidbody->gameObject()));
  }

  Fixture f;
};

// Vehicles of every make-up strewn round the walker: its answer must be the
// plain ray's every time, whether the ray was cast or found needless.
TEST_F(SightTargetsTest, AnswersAsTheRayWouldForVehiclesAllAround) {
  Passenger& p = passenger();
  Random rnd(7);
  std::vector<GameObject*> vehicles;
  for (int i = 0; i < 12; ++i) {
    GameObject& v = f.object("Vehicle" + std::to_string(i));
    v.setTag(i % 3 == 0 ? "Player" : "TrafficCar");
    auto& body = v.addComponent<Rigidbody>();
    body.setKinematic(true);
    body.setUseGravity(false);
    if (i % 2 == 0) {
      auto& box = v.addComponent<BoxCollider>();
      box.setSize(Vec3(1.9f, 1.5f, 4.5f));
      box.setCenter(Vec3(0.0f, 0.75f, 4.0f));  // well ahead of the origin, as a long bonnet
      v.transform().setLocalScale(Vec3(1.0f, 1.0f, 1.5f));
    } else {
      // A long rig whose box sits on a child, off the vehicle's own origin.
      GameObject& cargo = f.object("Cargo", &v);
      cargo.transform().setLocalPosition(Vec3(0.0f, 1.0f, -6.0f));
      cargo.transform().setLocalScale(Vec3(1.0f, 1.0f, 2.0f));
      cargo.addComponent<BoxCollider>().setSize(Vec3(2.4f, 2.5f, 4.0f));
      GameObject& cab = f.object("Cab", &v);
      cab.addComponent<SphereCollider>().setRadius(1.2f);
    }
    vehicles.push_back(&v);
  }
  int seen = 0, checked = 0;
  for (int round = 0; round < 400; ++round) {
    for (GameObject* v : vehicles) {
      v->transform().setPosition(Vec3(rnd.range(-14.0f, 14.0f), rnd.range(0.0f, 2.0f), rnd.range(-10.0f, 18.0f)));
      v->transform().setEulerAngles(Vec3(0.0f, rnd.range(0.0f, 360.0f), 0.0f));
    }
    f.step();
    // Moved after the step too, as traffic moves its cars: the physics
    // still holds them where they were.
    if (round % 2) vehicles[static_cast<std::size_t>(round) % vehicles.size()]->transform().setPosition(Vec3(0, 0, 300));
    const bool plain = castSight(p);
    ASSERT_EQ(p.IsPlayerInSight(), plain) << "round " << round;
    seen += plain ? 1 : 0;
    ++checked;
  }
  EXPECT_GT(seen, 10) << "the vehicles stood in the way now and then";
  EXPECT_LT(seen, checked - 10);
}

TEST_F(SightTargetsTest, OnlyTaggedVehiclesNearTheRayCount) {
  Passenger& p = passenger();
  GameObject& car = f.object("Car");
  car.setTag("TrafficCar");
  car.addComponent<BoxCollider>().setSize(Vec3(2.0f, 1.5f, 4.5f));
  GameObject& wall = f.object("Wall");
  wall.addComponent<BoxCollider>();
  wall.transform().setPosition(Vec3(0.0f, 2.0f, 30.0f));
  car.transform().setPosition(Vec3(0.0f, 2.0f, 60.0f));
  f.step(3);
  SightTargets* targets = f.engine().module<SightTargets>();
  ASSERT_NE(targets, nullptr) << "the walker made it";
  EXPECT_EQ(targets->targetCount(), 1u);
  const Vec3 eye(0.0f, 2.0f, 0.0f), end(0.0f, 2.0f, 4.0f);
  EXPECT_FALSE(targets->mayMeet(eye, end)) << "the car is 60 m off";
  f.step(3);  // the car's older spheres leave with the steps

  car.transform().setPosition(Vec3(0.0f, 2.0f, 7.0f));
  EXPECT_TRUE(targets->mayMeet(eye, end)) << "its near end is 4.75 m off, within the slack";
  EXPECT_FALSE(p.IsPlayerInSight()) << "but the ray itself falls short of it";

  car.setTag("Untagged");
  f.step(3);
  EXPECT_EQ(targets->targetCount(), 0u);
  EXPECT_FALSE(targets->mayMeet(eye, end));
}

// Physics moves a kinematic body in the step after it was set: until then
// the ray still meets a car where it stood, and so must the walker.
TEST_F(SightTargetsTest, ACarMovedAwaySinceTheLastStepStillStopsTheWalker) {
  Passenger& p = passenger();
  GameObject& car = f.object("Car");
  car.setTag("TrafficCar");
  car.addComponent<Rigidbody>().setKinematic(true);
  car.addComponent<BoxCollider>().setSize(Vec3(2.0f, 1.5f, 4.5f));
  car.transform().setPosition(Vec3(0.0f, 2.0f, 4.0f));
  f.step(3);
  ASSERT_TRUE(p.IsPlayerInSight());
  car.transform().setPosition(Vec3(0.0f, 2.0f, 200.0f));
  ASSERT_TRUE(castSight(p)) << "the physics still holds the car in the way";
  EXPECT_TRUE(p.IsPlayerInSight());
}

}  // namespace
}  // namespace lh::test
