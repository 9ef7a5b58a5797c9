#include <gtest/gtest.h>

#include <algorithm>

#include "platform/PhysicsProbe.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

using Journal = std::vector<std::string>;

// One frame is exactly one fixed step here, so each step() is one physics step.
class PhysicsTriggerTest : public ::testing::Test {
 protected:
  PhysicsTriggerTest() : f(Time::kFixedDeltaTime) {
    installPhysics(f.engine());
    registerPhysicsTypes(f.engine().types());
    PhysicsProbe::journal = &journal;
  }
  ~PhysicsTriggerTest() override { PhysicsProbe::journal = nullptr; }

  Journal take() { return std::exchange(journal, {}); }

  GameObject& trigger(const std::string& name, Vec3 at = Vec3(0.0f)) {
    GameObject& go = f.object(name);
    go.transform().setPosition(at);
    auto& box = go.addComponent<BoxCollider>();
    box.size = Vec3(2.0f);
    box.isTrigger = true;
    go.addComponent<PhysicsProbe>();
    return go;
  }
  GameObject& kinematicBox(const std::string& name, Vec3 at) {
    GameObject& go = f.object(name);
    go.transform().setPosition(at);
    go.addComponent<BoxCollider>();
    auto& rb = go.addComponent<Rigidbody>();
    rb.isKinematic = true;
    go.addComponent<PhysicsProbe>();
    return go;
  }

  Journal journal;
  Fixture f;
};

TEST_F(PhysicsTriggerTest, KinematicBodyTeleportedInAndOutGetsEnterStayExitOnTheExactSteps) {
  trigger("Zone");
  GameObject& mover = kinematicBox("Mover", Vec3(10, 0, 0));
  f.step(2);
  EXPECT_TRUE(take().empty());

  mover.transform().setPosition(Vec3(0.5f, 0, 0));
  f.step();
  EXPECT_EQ(take(), (Journal{"Zone:enter:Mover", "Mover:enter:Zone", "Zone:stay:Mover", "Mover:stay:Zone"}))
      << "enter and stay both come in the step of the entry";
  f.step(2);
  EXPECT_EQ(take(), (Journal{"Zone:stay:Mover", "Mover:stay:Zone", "Zone:stay:Mover", "Mover:stay:Zone"}));

  mover.transform().setPosition(Vec3(10, 0, 0));
  f.step();
  EXPECT_EQ(take(), (Journal{"Zone:exit:Mover", "Mover:exit:Zone"}));
  f.step(3);
  EXPECT_TRUE(take().empty());
}

TEST_F(PhysicsTriggerTest, EdgesAreExactInBothDirections) {
  // The trigger spans x in [-1, 1] and the unit box is 0.5 wide each way.
  trigger("Zone");
  GameObject& mover = kinematicBox("Mover", Vec3(1.6f, 0, 0));
  f.step();
  EXPECT_TRUE(take().empty()) << "0.1 apart";
  mover.transform().setPosition(Vec3(1.4f, 0, 0));
  f.step();
  EXPECT_EQ(take().size(), 4u) << "0.1 deep";
  mover.transform().setPosition(Vec3(1.6f, 0, 0));
  f.step();
  EXPECT_EQ(take(), (Journal{"Zone:exit:Mover", "Mover:exit:Zone"})) << "left in the very step it moved out";
}

TEST_F(PhysicsTriggerTest, FallingBodyEntersWhileInside) {
  trigger("Zone");
  GameObject& ball = f.object("Ball");
  ball.transform().setPosition(Vec3(0, 3, 0));
  ball.addComponent<SphereCollider>().radius = 0.5f;
  ball.addComponent<Rigidbody>();
  ball.addComponent<PhysicsProbe>();
  bool entered = false;
  for (int i = 0; i < 60 && !entered; ++i) {
    f.step();
    for (const auto& line : take()) {
      if (line != "Ball:enter:Zone") continue;
      entered = true;
      // The sphere's bottom must have crossed the top of the zone (y = 1).
      EXPECT_LE(ball.transform().position().y - 0.5f, 1.0f);
      EXPECT_GT(ball.transform().position().y - 0.5f, 1.0f - 0.5f) << "not a step late";
    }
  }
  EXPECT_TRUE(entered);
}

enum class LeaveBy { Disable, Deactivate, Destroy };

class PhysicsTriggerLeaveTest : public PhysicsTriggerTest, public ::testing::WithParamInterface<LeaveBy> {};

TEST_P(PhysicsTriggerLeaveTest, ColliderThatStopsExistingInsideSendsNoExit) {
  trigger("Zone");
  GameObject& mover = kinematicBox("Mover", Vec3(0, 0, 0));
  f.step();
  ASSERT_EQ(take().size(), 4u);
  switch (GetParam()) {
    case LeaveBy::Disable: mover.getComponent<BoxCollider>()->setEnabled(false); break;
    case LeaveBy::Deactivate: mover.setActive(false); break;
    case LeaveBy::Destroy: f.engine().destroy(mover); break;
  }
  f.step(3);
  // A destroyed object lives to the end of its frame, so it may still stay once.
  for (const auto& line : take()) EXPECT_EQ(line.find(":exit:"), std::string::npos) << line;
  f.step();
  EXPECT_TRUE(take().empty());
  if (GetParam() == LeaveBy::Disable) {
    mover.getComponent<BoxCollider>()->setEnabled(true);
    f.step();
    EXPECT_EQ(take().size(), 4u) << "back in: a fresh enter and stay";
  }
}

INSTANTIATE_TEST_SUITE_P(AllWays, PhysicsTriggerLeaveTest,
                         ::testing::Values(LeaveBy::Disable, LeaveBy::Deactivate, LeaveBy::Destroy));

TEST_F(PhysicsTriggerTest, DisablingTheTriggerItselfSendsNoExit) {
  GameObject& zone = trigger("Zone");
  kinematicBox("Mover", Vec3(0, 0, 0));
  f.step();
  take();
  zone.getComponent<BoxCollider>()->setEnabled(false);
  f.step(2);
  EXPECT_TRUE(take().empty());
}

TEST_F(PhysicsTriggerTest, MessagesGoToTriggerObjectItsBodyAndTheOtherSidesBody) {
  // The trigger sits on a child of a kinematic holder; the other side is a
  // body whose collider is on a child.
  GameObject& holder = f.object("Holder");
  holder.addComponent<Rigidbody>().isKinematic = true;
  holder.addComponent<PhysicsProbe>();
  GameObject& sensor = f.object("Sensor", &holder);
  auto& box = sensor.addComponent<BoxCollider>();
  box.size = Vec3(2.0f);
  box.isTrigger = true;
  auto& disabledProbe = sensor.addComponent<PhysicsProbe>();
  disabledProbe.setEnabled(false);

  GameObject& cart = f.object("Cart");
  cart.transform().setPosition(Vec3(0, 0.2f, 0));
  auto& rb = cart.addComponent<Rigidbody>();
  rb.useGravity = false;
  cart.addComponent<PhysicsProbe>();
  GameObject& shape = f.object("CartShape", &cart);
  shape.addComponent<BoxCollider>();
  shape.addComponent<PhysicsProbe>();

  f.step();
  Journal j = take();
  Journal enters;
  std::copy_if(j.begin(), j.end(), std::back_inserter(enters), [](const std::string& s) { return s.find(":enter:") != std::string::npos; });
  EXPECT_EQ(enters, (Journal{"Sensor:enter:CartShape", "Holder:enter:CartShape", "Cart:enter:Sensor"}))
      << "the collider's own object under a body is not told; a disabled behaviour is";
}

TEST_F(PhysicsTriggerTest, TwoStaticCollidersNeverMeet) {
  trigger("Zone");
  GameObject& wall = f.object("Wall");
  wall.addComponent<BoxCollider>();
  wall.addComponent<PhysicsProbe>();
  GameObject& other = trigger("OtherZone", Vec3(0.5f, 0, 0));
  (void)other;
  f.step(3);
  EXPECT_TRUE(take().empty());
}

TEST_F(PhysicsTriggerTest, TriggerWithABodyMeetsAStaticTriggerOnce) {
  trigger("Zone");
  GameObject& probe = trigger("Sensor", Vec3(0.5f, 0, 0));
  probe.addComponent<Rigidbody>().isKinematic = true;
  f.step();
  Journal j = take();
  EXPECT_EQ(std::count(j.begin(), j.end(), "Zone:enter:Sensor"), 1);
  EXPECT_EQ(std::count(j.begin(), j.end(), "Sensor:enter:Zone"), 1);
}

TEST_F(PhysicsTriggerTest, IgnoredLayersSendNoTriggerMessages) {
  GameObject& zone = trigger("Zone");
  zone.setLayer(3);
  GameObject& mover = kinematicBox("Mover", Vec3(0, 0, 0));
  mover.setLayer(4);
  f.engine().module<PhysicsWorld>()->ignoreLayerCollision(3, 4);
  f.step(2);
  EXPECT_TRUE(take().empty());
  f.engine().module<PhysicsWorld>()->ignoreLayerCollision(3, 4, false);
  f.step();
  EXPECT_EQ(take().size(), 4u);
}

class Thrower : public Behaviour {
  LH_COMPONENT(Thrower)
 public:
  void onTriggerEnter(Collider&) override { throw ScriptError("boom"); }
};

TEST_F(PhysicsTriggerTest, AScriptErrorInAMessageDoesNotStopTheOthers) {
  GameObject& zone = trigger("Zone");
  zone.addComponent<Thrower>();
  kinematicBox("Mover", Vec3(0, 0, 0));
  f.step();
  Journal j = take();
  EXPECT_NE(std::find(j.begin(), j.end(), "Mover:enter:Zone"), j.end());
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "boom"));
}

}  // namespace
}  // namespace lh::test
