// The barrier opens for the player's truck and closes behind it.
#include <gtest/gtest.h>

#include <memory>

#include "gameplay/GameplayTypes.h"
#include "platform/GameObject.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "road/BarrierGate.h"
#include "road/RoadTypes.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

// Moves a kinematic body in and out of a trigger box and reads the animator's current state name
// to see how the gate reacted. SetUp puts the animator on one object and the trigger with its
// BarrierGate on another, joined only by the gate reference. Each test then calls truck(), which
// parks the vehicle well away, and moves it by setting its position and stepping the engine.
class BarrierGateTest : public ::testing::Test {
 protected:
  Fixture f{Time::kFixedDeltaTime};
  Animator* gate = nullptr;
  BarrierGate* barrier = nullptr;

  void SetUp() override {
    Engine& e = f.engine();
    installPhysics(e);
    installAnimation(e);
    registerPhysicsTypes(e.types());
    registerAnimationTypes(e.types());
    registerRoadTypes(e.types());
    registerGameplayTypes(e.types());
    GameObject& arm = f.object("BarrierArm");
    gate = &arm.addComponent<Animator>();
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "Barrier";
    // The states carry nothing but names, which must match the strings the tests compare. "Closed"
    // is listed first and is the one found before any vehicle arrives.
    for (const char* s : {"Closed", "OpenBarrier", "CloseBarrier"}) {
      AnimatorStateDef d;
      d.name = s;
      controller->states.push_back(d);
    }
    gate->setController(controller);
    GameObject& volume = f.object("BarrierVolume");
    auto& box = volume.addComponent<BoxCollider>();
    box.setTrigger(true);
    box.setSize(Vec3(6, 4, 6));
    barrier = &volume.addComponent<BarrierGate>();
    barrier->gate = gate;
    f.step();
  }

  GameObject& truck(const char* tag) {
    GameObject& t = f.object("Truck");
    t.setTag(tag);
    t.transform().setPosition(Vec3(0, 0, 30));
    auto& rb = t.addComponent<Rigidbody>();
    rb.setKinematic(true);
    rb.setUseGravity(false);
    // The collider sits on a child while the tag and the Rigidbody are on the root, so the tag has
    // to be found from the body, not from the collider's own object.
    f.object("Body", &t).addComponent<BoxCollider>().setSize(Vec3(2, 2, 6));
    // Steps once at z = 30, so the truck is simulated outside the volume before a test moves it
    // in.
    f.step();
    return t;
  }
};

TEST_F(BarrierGateTest, OpensForThePlayerAndClosesBehindIt) {
  GameObject& t = truck("Player");
  EXPECT_EQ(gate->currentStateName(), "Closed");
  t.transform().setPosition(Vec3(0, 0, 0));
  f.step(2);
  EXPECT_EQ(gate->currentStateName(), "OpenBarrier");
  t.transform().setPosition(Vec3(0, 0, -30));
  f.step(2);
  EXPECT_EQ(gate->currentStateName(), "CloseBarrier");
}

TEST_F(BarrierGateTest, StaysShutForOtherVehicles) {
  // Same move as in the opening test; only the tag differs.
  GameObject& t = truck("TrafficCar");
  t.transform().setPosition(Vec3(0, 0, 0));
  f.step(2);
  EXPECT_EQ(gate->currentStateName(), "Closed");
}

TEST_F(BarrierGateTest, AMissingGateIsLoggedNotFatal) {
  // Cleared after SetUp has stepped, so the reference goes missing on a component that is already
  // running.
  barrier->gate.reset();
  GameObject& t = truck("Player");
  t.transform().setPosition(Vec3(0, 0, 0));
  f.step(2);
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "gate is not set"));
}

}  // namespace
}  // namespace lh::test
