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
    box.setSize(Vec3(2.0f));
    box.setTrigger(true);
    go.addComponent<PhysicsProbe>();
    return go;
  }
  GameObject& kinematicBox(const std::string& name, Vec3 at) {
    GameObject& go = f.object(name);
    go.transform().setPosition(at);
    go.addComponent<BoxCollider>();
    auto& rb = go.addComponent<Rigidbody>();
    rb.setKinematic(true);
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

// A trigger carried by a body that stands still must still see what moves
// into it, and keep seeing it while both stand still.
TEST_F(PhysicsTriggerTest, AStillBodysTriggerSeesWhatMovesIntoIt) {
  GameObject& holder = kinematicBox("Holder", Vec3(0, 0, 0));
  GameObject& zone = f.object("Zone", &holder);
  zone.transform().setLocalPosition(Vec3(0, 0, 5));
  auto& box = zone.addComponent<BoxCollider>();
  box.setSize(Vec3(2.0f));
  box.setTrigger(true);
  zone.addComponent<PhysicsProbe>();
  GameObject& mover = kinematicBox("Mover", Vec3(10, 0, 5));
  f.step(2);
  EXPECT_TRUE(take().empty());

  mover.transform().setPosition(Vec3(0.8f, 0, 5));
  f.step();
  EXPECT_EQ(take(), (Journal{"Zone:enter:Mover", "Holder:enter:Mover", "Mover:enter:Zone", "Zone:stay:Mover",
                             "Holder:stay:Mover", "Mover:stay:Zone"}));
  f.step(3);
  EXPECT_EQ(take().size(), 9u) << "both still: stays every step";
  box.setSize(Vec3(0.2f));  // shrinks away from the mover, nothing moved
  f.step();
  EXPECT_EQ(take(), (Journal{"Zone:exit:Mover", "Holder:exit:Mover", "Mover:exit:Zone"}));
}

// Two triggers of one body, ten metres apart: each hears only what its own
// volume meets.
TEST_F(PhysicsTriggerTest, EachTriggerOfABodyHearsOnlyItsOwnVolume) {
  GameObject& holder = kinematicBox("Holder", Vec3(0, 0, 0));
  for (const auto& [name, z] : {std::pair{"Front", 5.0f}, std::pair{"Back", -5.0f}}) {
    GameObject& zone = f.object(name, &holder);
    zone.transform().setLocalPosition(Vec3(0, 0, z));
    auto& box = zone.addComponent<BoxCollider>();
    box.setSize(Vec3(2.0f));
    box.setTrigger(true);
    zone.addComponent<PhysicsProbe>();
  }
  GameObject& mover = kinematicBox("Mover", Vec3(10, 0, 0));
  f.step();
  take();
  mover.transform().setPosition(Vec3(0, 0, 5.8f));
  f.step();
  const Journal front = take();
  EXPECT_EQ(std::count(front.begin(), front.end(), "Front:enter:Mover"), 1);
  EXPECT_EQ(std::count(front.begin(), front.end(), "Back:enter:Mover"), 0);
  mover.transform().setPosition(Vec3(0, 0, -5.8f));
  f.step();
  const Journal back = take();
  EXPECT_EQ(std::count(back.begin(), back.end(), "Front:exit:Mover"), 1);
  EXPECT_EQ(std::count(back.begin(), back.end(), "Back:enter:Mover"), 1);
  EXPECT_EQ(std::count(back.begin(), back.end(), "Front:stay:Mover"), 0);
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
  ball.addComponent<SphereCollider>().setRadius(0.5f);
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
  holder.addComponent<Rigidbody>().setKinematic(true);
  holder.addComponent<PhysicsProbe>();
  GameObject& sensor = f.object("Sensor", &holder);
  auto& box = sensor.addComponent<BoxCollider>();
  box.setSize(Vec3(2.0f));
  box.setTrigger(true);
  auto& disabledProbe = sensor.addComponent<PhysicsProbe>();
  disabledProbe.setEnabled(false);

  GameObject& cart = f.object("Cart");
  cart.transform().setPosition(Vec3(0, 0.2f, 0));
  auto& rb = cart.addComponent<Rigidbody>();
  rb.setUseGravity(false);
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

// Told because its base class defines the callbacks, though it defines none itself.
class InheritedProbe final : public PhysicsProbe {
  LH_COMPONENT(InheritedProbe)
};

TEST_F(PhysicsTriggerTest, ABehaviourWithCallbacksFromItsBaseClassIsTold) {
  trigger("Zone");
  GameObject& mover = f.object("Mover");
  mover.transform().setPosition(Vec3(10, 0, 0));
  mover.addComponent<BoxCollider>();
  mover.addComponent<Rigidbody>().setKinematic(true);
  mover.addComponent<InheritedProbe>();
  f.step();
  mover.transform().setPosition(Vec3(0.5f, 0, 0));
  f.step();
  EXPECT_EQ(take(), (Journal{"Zone:enter:Mover", "Mover:enter:Zone", "Zone:stay:Mover", "Mover:stay:Zone"}));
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
  probe.addComponent<Rigidbody>().setKinematic(true);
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

// A pair that stood still keeps its answer only until something it depends on
// changes, though neither side is moved itself: a parent's move, a setter
// that resizes or shifts a shape, a body turned by its parent.
TEST_F(PhysicsTriggerTest, AStillPairHearsEveryChangeOfEitherSide) {
  struct Case {
    const char* what;
    float moverX;       // the unit box body's x; the 2 m trigger sits at the origin
    bool sphereMover;   // a 0.5 m ball instead of the box
    void (*change)(GameObject& zoneParent, GameObject& zone, GameObject& moverParent, GameObject& mover);
    const char* expect;
  } const cases[] = {
      // Each starts 0.05 m from the trigger's face, in or out, where the
      // boxes round the two sides overlap either way.
      {"the trigger's parent shifts it off", 1.45f, false,
       [](GameObject& p, GameObject&, GameObject&, GameObject&) { p.transform().setPosition(Vec3(-0.1f, 0, 0)); },
       "Zone:exit:Mover"},
      {"the body's parent carries it in", 1.55f, false,
       [](GameObject&, GameObject&, GameObject& p, GameObject&) { p.transform().setPosition(Vec3(1.45f, 0, 0)); },
       "Zone:enter:Mover"},
      {"the body's parent turns its corner in", 1.55f, false,
       [](GameObject&, GameObject&, GameObject& p, GameObject&) {
         p.transform().setRotation(glm::angleAxis(glm::radians(45.0f), Vec3(0, 1, 0)));
       },
       "Zone:enter:Mover"},
      {"the trigger shrinks", 1.45f, false,
       [](GameObject&, GameObject& z, GameObject&, GameObject&) {
         if (auto* box = z.getComponent<BoxCollider>()) box->setSize(Vec3(1.8f));
       },
       "Zone:exit:Mover"},
      {"the trigger's centre shifts onto the body", 1.55f, false,
       [](GameObject&, GameObject& z, GameObject&, GameObject&) {
         if (auto* box = z.getComponent<BoxCollider>()) box->setCenter(Vec3(0.1f, 0, 0));
       },
       "Zone:enter:Mover"},
      {"the body's box shrinks", 1.45f, false,
       [](GameObject&, GameObject&, GameObject&, GameObject& m) {
         if (auto* box = m.getComponent<BoxCollider>()) box->setSize(Vec3(0.8f));
       },
       "Zone:exit:Mover"},
      {"the body's ball grows", 1.55f, true,
       [](GameObject&, GameObject&, GameObject&, GameObject& m) {
         if (auto* ball = m.getComponent<SphereCollider>()) ball->setRadius(0.6f);
       },
       "Zone:enter:Mover"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& zoneParent = f.object("ZoneParent");
    GameObject& zone = trigger("Zone");
    zone.setParent(&zoneParent);
    GameObject& moverParent = f.object("MoverParent");
    moverParent.transform().setPosition(Vec3(c.moverX, 0, 0));
    GameObject& mover = f.object("Mover");
    mover.setParent(&moverParent, false);
    if (c.sphereMover)
      mover.addComponent<SphereCollider>().setRadius(0.5f);
    else
      mover.addComponent<BoxCollider>();
    mover.addComponent<Rigidbody>().setKinematic(true);
    mover.addComponent<PhysicsProbe>();
    f.step(3);
    const bool metBefore = !take().empty();
    ASSERT_NE(metBefore, std::string(c.expect).find(":enter:") != std::string::npos) << "the case starts the other way";
    c.change(zoneParent, zone, moverParent, mover);
    f.step();
    const Journal got = take();
    EXPECT_NE(std::find(got.begin(), got.end(), c.expect), got.end());
    f.step();
    EXPECT_EQ(take().empty(), metBefore) << "and it keeps the new answer while all stands still again";
    f.engine().destroy(zoneParent);
    f.engine().destroy(moverParent);
    f.step();
    take();
  }
}

}  // namespace
}  // namespace lh::test

namespace lh::test {
namespace {

// Each case puts a kinematic body's one shape against a static trigger's and
// asks whether they meet: the exact edges of the boxes and spheres, turned
// boxes whose boxes round them overlap while they do not, and capsules.
TEST_F(PhysicsTriggerTest, ShapePairsMeetAtTheirExactEdges) {
  enum Shape { Box, Sphere, Capsule };
  struct Case {
    const char* what;
    Shape trigger, body;
    Vec3 at;       // the body's position; the trigger sits at the origin
    float yawDeg;  // the body's turn about y
    bool meet;
  } const cases[] = {
      {"boxes 0.05 apart", Box, Box, {1.55f, 0, 0}, 0, false},
      {"boxes 0.05 deep", Box, Box, {1.45f, 0, 0}, 0, true},
      // A unit box turned 45° reaches 0.707 along x: its corner is 0.04 off the trigger's face.
      {"turned box corner short of the face", Box, Box, {1.75f, 0, 0}, 45, false},
      {"turned box corner through the face", Box, Box, {1.65f, 0, 0}, 45, true},
      // Seen from above the turned box is a diamond whose bounding square overlaps the trigger's corner.
      {"turned box off the corner, the boxes round them overlap", Box, Box, {1.6f, 0, 1.6f}, 45, false},
      {"turned box on the corner", Box, Box, {1.3f, 0, 1.3f}, 45, true},
      {"turned box deep inside", Box, Box, {0.3f, 0.2f, -0.4f}, 30, true},
      {"sphere off the box's corner, the boxes round them overlap", Box, Sphere, {1.42f, 0, 1.42f}, 0, false},
      {"sphere on the box's corner", Box, Sphere, {1.3f, 0, 1.3f}, 0, true},
      {"sphere beside the face", Box, Sphere, {1.45f, 0, 0}, 0, true},
      {"sphere trigger, box body apart", Sphere, Box, {1.6f, 0, 0}, 0, false},
      {"sphere trigger, box body inside", Sphere, Box, {0.2f, 0, 0}, 0, true},
      {"sphere and sphere apart", Sphere, Sphere, {1.55f, 0, 0}, 0, false},
      {"sphere and sphere touching", Sphere, Sphere, {1.45f, 0, 0}, 0, true},
      {"capsule beside the box", Box, Capsule, {1.6f, 0, 0}, 0, false},
      {"capsule into the box", Box, Capsule, {1.4f, 0, 0}, 0, true},
      {"capsule deep in the box", Box, Capsule, {0, 0, 0}, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& zone = f.object("Zone");
    if (c.trigger == Box) {
      auto& box = zone.addComponent<BoxCollider>();
      box.setSize(Vec3(2.0f));  // x, y, z in [-1, 1]
      box.setTrigger(true);
    } else {
      auto& ball = zone.addComponent<SphereCollider>();
      ball.setRadius(1.0f);
      ball.setTrigger(true);
    }
    zone.addComponent<PhysicsProbe>();
    GameObject& mover = f.object("Mover");
    mover.transform().setPositionAndRotation(c.at, glm::angleAxis(glm::radians(c.yawDeg), Vec3(0, 1, 0)));
    if (c.body == Box) mover.addComponent<BoxCollider>();  // unit box
    if (c.body == Sphere) mover.addComponent<SphereCollider>().setRadius(0.5f);
    if (c.body == Capsule) {
      auto& cap = mover.addComponent<CapsuleCollider>();
      cap.setRadius(0.5f);
      cap.setHeight(3.0f);  // upright, through the box's top and bottom
    }
    mover.addComponent<Rigidbody>().setKinematic(true);
    f.step();
    const Journal got = take();
    EXPECT_EQ(std::count(got.begin(), got.end(), std::string("Zone:enter:Mover")), c.meet ? 1 : 0);
    f.engine().destroy(zone);
    f.engine().destroy(mover);
    f.step();
    take();
  }
}

// Physics re-reads only what was moved; a move of an ancestor, a reparenting
// or a trigger moved after it was built must still reach it.
TEST_F(PhysicsTriggerTest, StaticTriggersFollowTheirParentsAndNewParents) {
  GameObject& holder = f.object("Holder");
  GameObject& zone = trigger("Zone");
  zone.setParent(&holder);
  GameObject& mover = kinematicBox("Mover", Vec3(20, 0, 0));
  f.step();
  EXPECT_TRUE(take().empty());

  holder.transform().setPosition(Vec3(20, 0, 0));  // only the parent is set
  f.step();
  EXPECT_EQ(take().front(), "Zone:enter:Mover") << "the trigger went along with its parent";

  GameObject& elsewhere = f.object("Elsewhere");
  elsewhere.transform().setPosition(Vec3(-20, 0, 0));
  zone.setParent(&elsewhere, false);  // keeps its local pose, so it lands at -20
  f.step();
  EXPECT_EQ(take().front(), "Zone:exit:Mover");
  elsewhere.transform().setPosition(Vec3(20, 0, 0));  // the new parent is watched as well
  f.step();
  EXPECT_EQ(take().front(), "Zone:enter:Mover");

  // A collider moved under a body rides with the body from then on.
  GameObject& carrier = kinematicBox("Carrier", Vec3(-40, 0, 0));
  zone.setParent(&carrier, false);
  f.step();
  EXPECT_EQ(take().front(), "Zone:exit:Mover") << "it sits at the carrier now";
  carrier.transform().setPosition(Vec3(20, 0, 0));
  f.step();
  const Journal got = take();
  EXPECT_NE(std::find(got.begin(), got.end(), "Zone:enter:Mover"), got.end()) << "it moved with the carrier";
  (void)mover;
}

}  // namespace
}  // namespace lh::test
