/*
 * Runs the physics world through the engine: bodies, colliders, collision events, raycasts and
 * layer rules. The usual course is to place objects, let the engine step, and then read
 * transforms, the journal of the probes, or the hit of a ray. Changed settings and transforms are
 * taken over at the next step, and rays outside a batch also see moves made since the last one.
 * Several tests let bodies come to rest or fall asleep first, because a change must reach them
 * there too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/PhysicsProbe.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

using Journal = std::vector<std::string>;

class PhysicsBodyTest : public ::testing::Test {
 protected:
  // A frame is as long as a fixed step, so f.step(n) advances physics by n steps and the tests can
  // count time in steps: 50 make a second.
  PhysicsBodyTest() : f(Time::kFixedDeltaTime) {
    // The physics module has to be installed before it can be fetched below.
    installPhysics(f.engine());
    registerPhysicsTypes(f.engine().types());
    world = f.engine().module<PhysicsWorld>();
    PhysicsProbe::journal = &journal;
  }
  ~PhysicsBodyTest() override { PhysicsProbe::journal = nullptr; }

  // The box is 1 m thick and centred at -0.5, which puts its top exactly at y 0. Heights in the
  // tests are measured from there.
  GameObject& ground(const std::string& name = "Ground") {
    GameObject& g = f.object(name);
    g.transform().setPosition(Vec3(0, -0.5f, 0));
    g.addComponent<BoxCollider>().setSize(Vec3(100, 1, 100));
    g.addComponent<PhysicsProbe>();
    return g;
  }
  // With a radius of 0.5 a ball at rest on the ground has its centre at y 0.5.
  GameObject& ball(const std::string& name, Vec3 at) {
    GameObject& b = f.object(name);
    b.transform().setPosition(at);
    b.addComponent<SphereCollider>().setRadius(0.5f);
    b.addComponent<Rigidbody>();
    b.addComponent<PhysicsProbe>();
    return b;
  }
  // Throws with the object's name where a null reference would otherwise crash the whole run.
  static Rigidbody& body(GameObject& g) {
    auto* r = g.getComponent<Rigidbody>();
    if (!r) throw std::runtime_error("no body on " + g.name());
    return *r;
  }
  // Compares whole lines, so the order of the names matters: the first is the object that was
  // told, the second what it met.
  int count(const std::string& line) const { return static_cast<int>(std::count(journal.begin(), journal.end(), line)); }

  Journal journal;
  Fixture f;
  PhysicsWorld* world = nullptr;
};

TEST_F(PhysicsBodyTest, FallingBodyLandsAndBothSidesGetOneCollisionEnter) {
  ground();
  GameObject& b = ball("Ball", Vec3(0, 2, 0));
  f.step(100);
  EXPECT_NEAR(b.transform().position().y, 0.5f, 0.05f) << "rests on the ground";
  EXPECT_EQ(count("Ball:hit:Ground"), 1);
  EXPECT_EQ(count("Ground:hit:Ball"), 1);
}

// Keeps copies, so the contact can be examined after the steps that reported it.
class Catch : public Behaviour {
  LH_COMPONENT(Catch)
 public:
  std::vector<Collision> seen;
  void onCollisionEnter(const Collision& c) override { seen.push_back(c); }
};

TEST_F(PhysicsBodyTest, CollisionReportsPointNormalAndRelativeVelocity) {
  ground();
  GameObject& b = ball("Ball", Vec3(0, 2, 0));
  auto& c = b.addComponent<Catch>();
  f.step(100);
  ASSERT_EQ(c.seen.size(), 1u);
  EXPECT_EQ(c.seen[0].gameObject->name(), "Ground");
  EXPECT_NEAR(c.seen[0].normal.y, 1.0f, 1e-3f) << "from the ground towards the ball";
  EXPECT_NEAR(c.seen[0].point.y, 0.0f, 0.05f);
  // The velocity is the other side's relative to this one, hence positive while the ball falls. At
  // earth's gravity a drop of 1.5 m ends near 5.4 m/s, well above the limit of 3.
  EXPECT_GT(c.seen[0].relativeVelocity.y, 3.0f) << "the ground rises towards a falling ball";
}

TEST_F(PhysicsBodyTest, KinematicAgainstStaticSendsNoCollision) {
  ground();
  GameObject& k = f.object("Lift");
  // The box reaches from -0.3 to 0.7 and so overlaps the ground from the start. The journal stays
  // empty because neither side is dynamic, not because they never touch.
  k.transform().setPosition(Vec3(0, 0.2f, 0));
  k.addComponent<BoxCollider>();
  k.addComponent<Rigidbody>().setKinematic(true);
  k.addComponent<PhysicsProbe>();
  f.step(10);
  EXPECT_TRUE(journal.empty());
}

TEST_F(PhysicsBodyTest, KinematicSwitchAtRunTimeStopsAndReleasesTheBody) {
  ground();
  GameObject& b = ball("Ball", Vec3(0, 20, 0));
  Rigidbody* rb = &body(b);
  f.step(20);
  EXPECT_LT(rb->velocity().y, -3.0f);
  rb->setKinematic(true);
  // Read after the switch and before another step, so even one more step of falling would show.
  const float y = b.transform().position().y;
  f.step(20);
  EXPECT_FLOAT_EQ(b.transform().position().y, y) << "kinematic bodies only move by code";
  EXPECT_FLOAT_EQ(glm::length(rb->velocity()), 0.0f);
  rb->setKinematic(false);
  f.step(20);
  // The speed was cleared, so the ball starts again from rest: 20 steps of 0.02 s at earth's
  // gravity cover about 0.8 m, more than the 0.5 asked for.
  EXPECT_LT(b.transform().position().y, y - 0.5f);
}

TEST_F(PhysicsBodyTest, GravityFlagDragAndVelocity) {
  GameObject& a = ball("Floater", Vec3(0, 10, 0));
  Rigidbody* rb = &body(a);
  rb->setUseGravity(false);
  rb->setVelocity(Vec3(2, 0, 0));
  f.step(50);  // one second
  EXPECT_NEAR(a.transform().position().x, 2.0f, 0.05f);
  EXPECT_NEAR(a.transform().position().y, 10.0f, 1e-4f);
  rb->setDrag(5.0f);
  f.step(50);
  EXPECT_LT(glm::length(rb->velocity()), 0.05f) << "drag brings it to rest";
  rb->addForce(Vec3(0, 0, 10), ForceMode::Impulse);
  // Read with no step between: an impulse changes the velocity at once, by 10 divided by the mass
  // of 1.
  EXPECT_NEAR(rb->velocity().z, 10.0f, 1e-4f) << "unit mass";
}

TEST_F(PhysicsBodyTest, FreezeConstraintsHoldAxes) {
  ground();
  GameObject& a = ball("Ball", Vec3(0, 5, 0));
  body(a).setConstraints(FreezePositionY);
  f.step(30);
  EXPECT_NEAR(a.transform().position().y, 5.0f, 1e-3f);
}

TEST_F(PhysicsBodyTest, TeleportingADynamicBodyMovesIt) {
  GameObject& a = ball("Ball", Vec3(0, 5, 0));
  body(a).setUseGravity(false);
  f.step(2);
  // The body already has a place of its own in the simulation after the two steps. The step must
  // carry the new transform into it and not write the old place back.
  a.transform().setPosition(Vec3(30, 5, 0));
  f.step();
  EXPECT_NEAR(a.transform().position().x, 30.0f, 1e-3f);
}

// Bullet puts a kinematic body to sleep once it has stood still for two
// seconds; setting its transform, or a child collider's, must wake it.
TEST_F(PhysicsBodyTest, AKinematicBodyThatFellAsleepMovesWhenSetAgain) {
  GameObject& mover = f.object("Mover");
  mover.addComponent<Rigidbody>().setKinematic(true);
  mover.addComponent<BoxCollider>();
  GameObject& arm = f.object("Arm", &mover);
  arm.transform().setLocalPosition(Vec3(3, 0, 0));
  arm.addComponent<BoxCollider>();
  GameObject& zone = f.object("Zone");
  zone.transform().setPosition(Vec3(40, 0, 0));
  auto& zoneBox = zone.addComponent<BoxCollider>();
  zoneBox.setTrigger(true);
  zone.addComponent<PhysicsProbe>();
  // Drops a ray from y 10 at the given spot and names what it meets, so the checks see where the
  // physics world has the shapes, not what the transforms say.
  auto hitAt = [&](float x, float z = 0.0f) {
    const auto h = world->raycast(Vec3(x, 10, z), Vec3(0, -1, 0));
    return h ? h->collider->gameObject().name() : std::string("nothing");
  };
  // 150 steps are three seconds, past the two after which the body sleeps. The wait is repeated
  // before each later move so that every one starts from a sleeping body.
  f.step(150);
  EXPECT_EQ(hitAt(0), "Mover");
  EXPECT_EQ(hitAt(3), "Arm");

  mover.transform().setPosition(Vec3(20, 0, 0));
  f.step();
  EXPECT_EQ(hitAt(0), "nothing");
  EXPECT_EQ(hitAt(20), "Mover");
  EXPECT_EQ(hitAt(23), "Arm");

  f.step(150);
  // The mover's own transform does not change, so the body has to watch the transforms of its
  // child colliders too.
  arm.transform().setLocalPosition(Vec3(0, 0, 3));
  f.step();
  EXPECT_EQ(hitAt(23), "nothing") << "the arm moved on its sleeping body";
  EXPECT_EQ(hitAt(20, 3), "Arm");

  f.step(150);
  // Clears what the earlier moves may have written, so the count below belongs to this move.
  journal.clear();
  mover.transform().setPosition(Vec3(40, 0, 0));
  f.step();
  EXPECT_EQ(count("Zone:enter:Mover"), 1) << "the trigger sees the woken body";
}

// A shape setting changed while the game runs rebuilds the shape at the next
// step: a ray straight down onto each shape meets its new top.
TEST_F(PhysicsBodyTest, ShapeSettingsChangedAtRunTimeTakeEffectAtTheNextStep) {
  GameObject& boxObj = f.object("Box");
  auto& box = boxObj.addComponent<BoxCollider>();
  GameObject& sphereObj = f.object("Sphere");
  sphereObj.transform().setPosition(Vec3(10, 0, 0));
  auto& sphere = sphereObj.addComponent<SphereCollider>();
  GameObject& capsuleObj = f.object("Capsule");
  capsuleObj.transform().setPosition(Vec3(20, 0, 0));
  auto& capsule = capsuleObj.addComponent<CapsuleCollider>();
  GameObject& bodyObj = f.object("Body");
  bodyObj.transform().setPosition(Vec3(30, 0, 0));
  bodyObj.addComponent<Rigidbody>().setKinematic(true);
  auto& bodyBox = bodyObj.addComponent<BoxCollider>();
  // A miss gives -100, far below every shape here, so it fails the height checks and can itself be
  // tested for.
  auto topAt = [&](float x) {
    const auto h = world->raycast(Vec3(x, 10, 0), Vec3(0, -1, 0));
    return h ? h->point.y : -100.0f;
  };
  f.step();
  EXPECT_NEAR(topAt(0), 0.5f, 1e-3f);
  EXPECT_NEAR(topAt(10), 0.5f, 1e-3f);
  EXPECT_NEAR(topAt(20), 1.0f, 1e-3f);
  EXPECT_NEAR(topAt(30), 0.5f, 1e-3f);

  // The new tops: half of 4 is 2 for the box, the radius of 2 for the sphere, half of 6 is 3 for
  // the capsule. The last box keeps its size but its centre rises by 1, so its top goes from 0.5
  // to 1.5.
  box.setSize(Vec3(1, 4, 1));
  sphere.setRadius(2.0f);
  capsule.setHeight(6.0f);
  bodyBox.setCenter(Vec3(0, 1, 0));
  f.step();
  EXPECT_NEAR(topAt(0), 2.0f, 1e-3f);
  EXPECT_NEAR(topAt(10), 2.0f, 1e-3f);
  EXPECT_NEAR(topAt(20), 3.0f, 1e-3f);
  EXPECT_NEAR(topAt(30), 1.5f, 1e-3f);

  capsule.setDirection(0);  // lying along x now: its top is its radius
  box.setTrigger(true);
  f.step();
  EXPECT_NEAR(topAt(20), 0.5f, 0.02f);  // Bullet's convex ray test is a hair off on round shapes
  EXPECT_LT(topAt(0), -99.0f) << "a trigger is not hit by a plain ray";
}

// Content, scenarios and timelines set settings by name; those writes go
// through the same setters, so the step notices them as well.
TEST_F(PhysicsBodyTest, SettingsSetByNameApplyAtTheNextStep) {
  GameObject& boxObj = f.object("Box");
  auto& box = boxObj.addComponent<BoxCollider>();
  GameObject& b = ball("Ball", Vec3(10, 20, 0));
  f.step(20);
  ASSERT_LT(body(b).velocity().y, -3.0f);
  const TypeRegistry& types = f.engine().types();
  // Gives false when the type, the field or its setter is not registered, so a wrong name stops
  // the test and does not pass as a change without effect.
  auto set = [&](Object& target, const char* name, Value v) {
    const TypeInfo* type = types.typeOf(target);
    const FieldInfo* field = type ? type->field(name) : nullptr;
    return field && field->set && field->set(target, v);
  };
  ASSERT_TRUE(set(box, "size", Vec3(1, 4, 1)));
  ASSERT_TRUE(set(body(b), "isKinematic", true));
  ASSERT_TRUE(set(body(b), "useGravity", false));
  f.step();
  const auto top = world->raycast(Vec3(0, 10, 0), Vec3(0, -1, 0));
  ASSERT_TRUE(top);
  EXPECT_NEAR(top->point.y, 2.0f, 1e-3f);
  // Taken after the step that applied the settings; the ball may have moved before that.
  const float y = b.transform().position().y;
  f.step(10);
  EXPECT_FLOAT_EQ(b.transform().position().y, y) << "kinematic now";
  // The ball was falling faster than 3 m/s before it became kinematic. It stays put now just
  // because that speed was dropped and gravity is off.
  ASSERT_TRUE(set(body(b), "isKinematic", false));
  f.step(10);
  EXPECT_FLOAT_EQ(b.transform().position().y, y) << "released, but without gravity";
}

// A collider or body whose setting changed and that leaves the world before
// the step (disabled, or destroyed, which disables it first) leaves nothing
// behind for the step to read.
TEST_F(PhysicsBodyTest, ChangedAndThenGoneBeforeTheStep) {
  ground();
  GameObject& a = ball("A", Vec3(0, 3, 0));
  GameObject& b = ball("B", Vec3(3, 3, 0));
  f.step();
  auto* sphereA = a.getComponent<SphereCollider>();
  auto* sphereB = b.getComponent<SphereCollider>();
  ASSERT_TRUE(sphereA && sphereB);
  // No step may come between these changes and the removal below. A step would apply them, and
  // nothing would be left waiting when the objects leave.
  sphereA->setRadius(1.0f);
  body(a).setMass(5.0f);
  sphereB->setRadius(2.0f);
  body(b).setDrag(1.0f);
  a.setActive(false);
  // Only B's body is disabled, so its collider stays in the world without one. A's whole object
  // goes, collider included.
  body(b).setEnabled(false);
  f.step();
  EXPECT_EQ(world->bodyCount(), 0);
  EXPECT_EQ(world->colliderCount(), 2);  // the ground and B's sphere
  const auto top = world->raycast(Vec3(3, 10, 0), Vec3(0, -1, 0));
  ASSERT_TRUE(top);
  // B stood at y 3, less a few millimetres fallen in the single step, and its radius of 2 puts the
  // top at 5. The tolerance of 1 cm covers that fall.
  EXPECT_NEAR(top->point.y, 5.0f, 1e-2f) << "B's sphere stands where it was, static now, with its new radius";
}

TEST_F(PhysicsBodyTest, RaycastReturnsTheFirstHitSkippingTriggersUnlessAsked) {
  ground();
  GameObject& box = f.object("Crate");
  box.transform().setPosition(Vec3(0, 0.5f, 5));
  box.addComponent<BoxCollider>();
  GameObject& zone = f.object("Zone");
  zone.transform().setPosition(Vec3(0, 0.5f, 2));
  auto& z = zone.addComponent<BoxCollider>();
  z.setTrigger(true);

  // No step has run yet: the ray itself must bring the new colliders into the world. The crate's
  // near face is at 5 - 0.5, so the distance is 4.5.
  auto hit = world->raycast(Vec3(0, 0.5f, 0), Vec3(0, 0, 1), 100.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name(), "Crate");
  EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit->point.z, 4.5f, 1e-3f);
  EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);

  auto withTriggers = world->raycast(Vec3(0, 0.5f, 0), Vec3(0, 0, 1), 100.0f, kAllLayers, true);
  ASSERT_TRUE(withTriggers);
  EXPECT_EQ(withTriggers->collider->gameObject().name(), "Zone");

  EXPECT_FALSE(world->raycast(Vec3(0, 0.5f, 0), Vec3(0, 0, 1), 4.0f)) << "out of reach";
  box.setLayer(5);
  // The mask has every bit set but bit 5. The ray runs level at y 0.5, above the ground's top at
  // 0, so the ground does not stop it either.
  auto past = world->raycast(Vec3(0, 0.5f, 0), Vec3(0, 0, 1), 100.0f, ~(1u << 5));
  EXPECT_FALSE(past) << "the crate's layer is masked out and nothing is behind it";
  auto down = world->raycast(Vec3(0, 3, 0), Vec3(0, -1, 0));
  ASSERT_TRUE(down);
  EXPECT_EQ(down->collider->gameObject().name(), "Ground");
}

TEST_F(PhysicsBodyTest, RaysInABatchShareOneSyncTakenAtTheFirstRay) {
  GameObject& box = f.object("Crate");
  box.transform().setPosition(Vec3(0, 0.5f, 5));
  box.addComponent<BoxCollider>();
  f.step();
  box.transform().setPosition(Vec3(0, 0.5f, 8));  // moved before the batch: seen
  {
    // The batch lasts as long as this object, so the braces decide when it ends. The sync waits
    // for the first ray, not for the construction.
    PhysicsWorld::QueryBatch batch(*world);
    auto first = world->raycast(Vec3(0, 0.5f, 0), Vec3(0, 0, 1), 100.0f);
    ASSERT_TRUE(first);
    EXPECT_NEAR(first->distance, 7.5f, 1e-3f);
    box.transform().setPosition(Vec3(0, 0.5f, 12));  // moved inside the batch: not yet
    auto second = world->raycast(Vec3(0, 0.5f, 0), Vec3(0, 0, 1), 100.0f);
    ASSERT_TRUE(second);
    // Still 8 - 0.5: the crate stands at 12 by now, but the shared sync was taken earlier.
    EXPECT_NEAR(second->distance, 7.5f, 1e-3f);
  }
  auto after = world->raycast(Vec3(0, 0.5f, 0), Vec3(0, 0, 1), 100.0f);
  ASSERT_TRUE(after);
  // The closing brace ended the batch, so this ray syncs again and finds the near face at 12 -
  // 0.5.
  EXPECT_NEAR(after->distance, 11.5f, 1e-3f) << "a ray after the batch sees the move";
}

TEST_F(PhysicsBodyTest, RaycastNamesTheChildColliderOfABody) {
  GameObject& truck = f.object("Truck");
  truck.addComponent<Rigidbody>().setKinematic(true);
  GameObject& cab = f.object("Cab", &truck);
  cab.transform().setLocalPosition(Vec3(0, 0, 3));
  cab.addComponent<BoxCollider>();
  GameObject& bed = f.object("Bed", &truck);
  bed.transform().setLocalPosition(Vec3(0, 0, -3));
  bed.addComponent<BoxCollider>();
  // Both boxes belong to one body. The hit names the child whose shape was struck as collider and
  // the parent's body as rigidbody. Coming from -z, the ray reaches the bed first.
  auto hit = world->raycast(Vec3(0, 0, -10), Vec3(0, 0, 1));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name(), "Bed");
  EXPECT_EQ(hit->rigidbody, &body(truck));
  auto front = world->raycast(Vec3(0, 0, 10), Vec3(0, 0, -1));
  ASSERT_TRUE(front);
  EXPECT_EQ(front->collider->gameObject().name(), "Cab");
}

TEST_F(PhysicsBodyTest, IgnoredLayersPassThroughEachOther) {
  GameObject& g = ground();
  g.setLayer(9);
  GameObject& b = ball("Ball", Vec3(0, 2, 0));
  b.setLayer(8);
  world->ignoreLayerCollision(8, 9);
  // Asked with the layers swapped, since the rule holds for the pair and not for one direction.
  EXPECT_TRUE(world->getIgnoreLayerCollision(9, 8));
  f.step(100);
  EXPECT_LT(b.transform().position().y, -2.0f) << "fell through";
  EXPECT_TRUE(journal.empty());
}

// Pairs are made only as boxes come to overlap; a body at rest never re-sorts
// its box, so these meet only if a change of the rules makes the pairs again.
TEST_F(PhysicsBodyTest, AKinematicBodyTurnedDynamicRestsOnTheGroundUnderIt) {
  ground();
  GameObject& crate = f.object("Crate");
  // The bottom of the crate just touches the ground's top, so turning it dynamic moves its box
  // nowhere that could form the pair anew.
  crate.transform().setPosition(Vec3(0, 0.5f, 0));
  crate.addComponent<BoxCollider>();
  crate.addComponent<Rigidbody>().setKinematic(true);
  crate.addComponent<PhysicsProbe>();
  f.step(150);  // long enough to fall asleep
  EXPECT_TRUE(journal.empty());
  body(crate).setKinematic(false);
  f.step(100);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f) << "stands on the ground";
  EXPECT_EQ(count("Crate:hit:Ground"), 1);
}

// The wall covers x 0.1 to 1.1 and the ball -0.5 to 0.5, so they overlap by 0.4 m. The base class
// is built first, which is why the fixture can already create both objects in the initializer
// list.
class LayerRefreshTest : public PhysicsBodyTest {
 protected:
  // A ball resting on the ground (layer 0) inside a static wall on layer 9.
  LayerRefreshTest() : wall(f.object("Wall")), b(ball("Ball", Vec3(0, 0.5f, 0))) {
    ground();
    wall.setLayer(9);
    wall.transform().setPosition(Vec3(0.6f, 1, 0));
    wall.addComponent<BoxCollider>().setSize(Vec3(1, 2, 4));
    wall.addComponent<PhysicsProbe>();
    b.setLayer(8);
  }
  // The references point to objects living in the engine, so a test here must not destroy them.
  GameObject& wall;
  GameObject& b;
};

TEST_F(LayerRefreshTest, LayersThatMeetAgainPushAndReport) {
  struct Case {
    const char* what;
    std::function<void()> meetAgain;
  };
  const Case cases[] = {
      {"the layer pair is no longer ignored", [this] { world->ignoreLayerCollision(8, 9, false); }},
      {"the ball moves to a layer that meets the wall", [this] { b.setLayer(7); }},
      {"the wall moves to a layer that meets the ball", [this] { wall.setLayer(6); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    journal.clear();
    // Undoes whatever the case before did: layers, place, speed and the ignored pair. The speeds
    // matter as well, since the wall has just pushed the ball away.
    wall.setLayer(9);
    b.setLayer(8);
    b.transform().setPosition(Vec3(0, 0.5f, 0));
    body(b).setVelocity(Vec3(0.0f));
    body(b).setAngularVelocity(Vec3(0.0f));
    // Without a third argument the pair is ignored; the first case passes false to lift that.
    world->ignoreLayerCollision(8, 9);
    f.step(20);
    EXPECT_NEAR(b.transform().position().x, 0.0f, 1e-3f) << "passes through the wall";
    EXPECT_EQ(count("Ball:hit:Wall"), 0);
    // The ball lies still inside the wall at this moment, so no movement helps to form the pair;
    // the change of rule has to do it.
    c.meetAgain();
    f.step(20);
    EXPECT_EQ(count("Ball:hit:Wall"), 1);
    EXPECT_EQ(count("Wall:hit:Ball"), 1);
    // The wall's centre is on the +x side, so the way out is towards -x.
    EXPECT_LT(b.transform().position().x, -0.05f) << "pushed out of the wall";
  }
}

TEST_F(PhysicsBodyTest, IgnoringLayersUnderARestingBodyLetsItFall) {
  GameObject& g = ground();
  g.setLayer(9);
  GameObject& b = ball("Ball", Vec3(0, 0.5f, 0));
  b.setLayer(8);
  // Gives the ball time to settle and build contacts, which the change of rule then has to remove.
  f.step(30);
  ASSERT_NEAR(b.transform().position().y, 0.5f, 0.05f);
  world->ignoreLayerCollision(8, 9);
  f.step(60);
  EXPECT_LT(b.transform().position().y, -2.0f) << "its contacts with the ground went with the pair";
}

TEST_F(PhysicsBodyTest, ContentErrorsAreLoggedNamingTheObject) {
  GameObject& road = f.object("Road");
  road.addComponent<MeshCollider>();
  GameObject& loose = f.object("LooseWheel");
  loose.addComponent<WheelCollider>();
  f.step(2);
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "'Road' has no shape"));
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "'LooseWheel' has no rigid body"));
  // The error is logged by the call itself, with no step. Layer masks have 32 bits, so 40 has no
  // place in them.
  world->ignoreLayerCollision(40, 1);
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "layers are 0..31"));
}

TEST_F(PhysicsBodyTest, FlatMeshGroundCarriesABody) {
  GameObject& g = f.object("Ground");
  // The mesh needs no offset: the ball comes to rest at its radius of 0.5, so the flat surface
  // lies at the object's own height, not half a thickness above it as with the box.
  g.addComponent<MeshCollider>().setFlatGround(50, 50);
  GameObject& b = ball("Ball", Vec3(0, 2, 0));
  f.step(100);
  EXPECT_NEAR(b.transform().position().y, 0.5f, 0.05f);
}

}  // namespace
}  // namespace lh::test
