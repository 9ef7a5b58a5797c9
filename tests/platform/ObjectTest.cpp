/*
 * Exercises the object model through a real engine: handles, templates and their copies, lookups,
 * and the hierarchy of transforms. Destruction is requested first and takes effect at the end of a
 * frame, so the tests step before they expect an object to be gone. Lookups and world poses are
 * kept between changes, and their tests read a value, change something above or beside it, and
 * read again, so that a stale answer would show. The probes write their life cycle into a journal
 * shared through a static pointer.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/Probe.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

// The static journal pointer is set before a test can create a probe and cleared before the
// members go. Members are destroyed in reverse order, the engine before the journal, so a probe's
// last callbacks find a null pointer and not a journal about to vanish.
class ObjectTest : public ::testing::Test {
 protected:
  ObjectTest() {
    Probe::journal = &journal;
    f.registerType<Probe>();
  }
  ~ObjectTest() override { Probe::journal = nullptr; }
  Journal journal;
  Fixture f;
};

TEST_F(ObjectTest, HandlesReadEmptyOnceTheTargetIsGone) {
  GameObject& go = f.object("A");
  GameObject& child = f.object("B", &go);
  Probe& p = child.addComponent<Probe>();
  Handle<GameObject> hGo(go), hChild(child);
  Handle<Probe> hProbe(p);
  Handle<Transform> hT(child.transform());
  // Destroying the parent alone must empty all four handles: its own, the child's, and those to
  // the child's component and transform.
  f.engine().destroy(go);
  f.step();
  for (bool alive : {static_cast<bool>(hGo), static_cast<bool>(hChild), static_cast<bool>(hProbe),
                     static_cast<bool>(hT)})
    EXPECT_FALSE(alive);
  EXPECT_THROW(hProbe->Tick(), MissingReferenceError);
  // Reused slots never revive an old handle.
  GameObject& fresh = f.object("C");
  EXPECT_FALSE(hGo);
  EXPECT_TRUE(Handle<GameObject>(fresh));
}

// The exception leaves update before the count goes up, so reached counts just the frames in which
// the handle still led somewhere.
class Reacher : public Behaviour {
  LH_COMPONENT(Reacher)
 public:
  Handle<GameObject> other;
  int reached = 0;
  void update() override {
    other->setActive(true);  // throws once other is gone
    ++reached;
  }
};

TEST_F(ObjectTest, CallThroughAnEmptyHandleLogsOneLineAndTheGameGoesOn) {
  GameObject& a = f.object("Caller");
  auto& r = a.addComponent<Reacher>();
  GameObject& b = f.object("Target");
  r.other = b;
  f.step();
  EXPECT_EQ(r.reached, 1);
  f.engine().destroy(b);
  f.step();
  EXPECT_EQ(r.reached, 2) << "a destroyed object lasts until the end of the frame";
  f.step(3);
  EXPECT_EQ(r.reached, 2);
  // One line for each of the three frames: the component is not switched off after its first
  // failure, and the exception does not escape the step.
  EXPECT_EQ(f.log.count(LogLevel::Error), 3);
  EXPECT_TRUE(f.log.contains("Reacher on 'Caller' in update: a reference to a GameObject that no longer exists"));
}

TEST_F(ObjectTest, InstantiateCopiesTheTreeAndPointsInternalReferencesIntoTheCopy) {
  GameObject& tpl = f.engine().defineTemplate("Truck");
  tpl.setTag("Player");
  GameObject& cab = f.object("Cab", &tpl);
  cab.transform().setLocalPosition({0, 2, 1});
  GameObject& outside = f.object("Depot");
  Probe& p = tpl.addComponent<Probe>();
  // Three kinds of reference are set up: a single handle inside the tree, a list of handles inside
  // it, and further down one that points out of it. The first two must be redirected to the copy
  // and the third left alone.
  p.target = cab;
  p.counter = 7;
  Probe& q = cab.addComponent<Probe>();
  p.friends = {Handle<Probe>(q)};
  q.target = outside;
  EXPECT_TRUE(journal.empty()) << "templates never come alive";

  GameObject* copy = f.engine().instantiate("Truck", Pose{{10, 0, 0}, kIdentity});
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Truck(Clone)");
  EXPECT_EQ(copy->tag(), "Player");
  // The root finishes both awake and onEnable before its child begins. The root alone gets the
  // suffix in its name.
  EXPECT_EQ(journal, (Journal{"Truck(Clone):awake", "Truck(Clone):onEnable", "Cab:awake", "Cab:onEnable"}));
  auto* cp = copy->getComponent<Probe>();
  GameObject* copyCab = copy->find("Cab");
  ASSERT_TRUE(cp && copyCab);
  EXPECT_EQ(cp->target.get(), copyCab);
  EXPECT_EQ(cp->counter, 7);
  ASSERT_EQ(cp->friends.size(), 1u);
  EXPECT_EQ(cp->friends[0].get(), copyCab->getComponent<Probe>());
  EXPECT_EQ(copyCab->getComponent<Probe>()->target.get(), &outside) << "outside references are kept";
  // The pose places the root at x 10 and the cab keeps its local offset of 0, 2, 1, so the cab
  // stands at 10, 2, 1.
  EXPECT_FLOAT_EQ(copyCab->transform().position().x, 10.0f);
  EXPECT_FLOAT_EQ(copyCab->transform().position().y, 2.0f);
}

TEST_F(ObjectTest, InstantiateUnderAParentKeepsTheLocalPoseUnlessAsked) {
  GameObject& tpl = f.engine().defineTemplate("Cone");
  tpl.transform().setLocalPosition({1, 0, 0});
  GameObject& parent = f.object("Road");
  parent.transform().setPosition({0, 0, 5});
  // Without the flag the template's 1, 0, 0 is taken as local to the road at z 5, giving a world z
  // of 5. With it the same numbers are the world position, so z is 0.
  GameObject* local = f.engine().instantiate(tpl, parent);
  GameObject* world = f.engine().instantiate(tpl, parent, true);
  EXPECT_EQ(local->parent(), &parent);
  EXPECT_FLOAT_EQ(local->transform().position().z, 5.0f);
  EXPECT_FLOAT_EQ(world->transform().position().z, 0.0f);
  EXPECT_FLOAT_EQ(world->transform().position().x, 1.0f);
}

TEST_F(ObjectTest, MissingTemplateIsOneErrorAndNothing) {
  const auto before = f.engine().objectCount();
  EXPECT_EQ(f.engine().instantiate("NoSuchThing", Pose{}), nullptr);
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "no template named 'NoSuchThing'"));
  // A failed call must not leave a half-made object behind.
  EXPECT_EQ(f.engine().objectCount(), before);
}

TEST_F(ObjectTest, FindByTypeTagAndPathSeesOnlyActiveObjects) {
  GameObject& a = f.object("A");
  GameObject& b = f.object("B", &a);
  b.setTag("CheckPoint");
  GameObject& c = f.object("C");
  c.setTag("CheckPoint");
  b.addComponent<Probe>();
  EXPECT_EQ(f.engine().findGameObjectsWithTag("CheckPoint").size(), 2u);
  EXPECT_EQ(f.engine().find("A/B"), &b);
  // A bare name finds an object at any depth, not just a root.
  EXPECT_EQ(f.engine().find("B"), &b);
  EXPECT_TRUE(b.compareTag("CheckPoint"));
  // B's own flag stays on; it drops out because its parent is inactive.
  a.setActive(false);
  EXPECT_EQ(f.engine().findWithTag("CheckPoint"), &c);
  EXPECT_EQ(f.engine().findObjectOfType<Probe>(), nullptr);
  EXPECT_NE(f.engine().findObjectOfType<Probe>(true), nullptr);
  EXPECT_EQ(f.engine().find("A/B"), nullptr);
}

// Tag lookups are kept between changes of the hierarchy: every kind of change
// must show in the next answer.
TEST_F(ObjectTest, TagLookupsSeeEveryChangeOfTheHierarchy) {
  Engine& e = f.engine();
  GameObject& a = f.object("A");
  a.setTag("CheckPoint");
  EXPECT_EQ(e.findGameObjectsWithTag("CheckPoint"), (std::vector<GameObject*>{&a}));
  EXPECT_EQ(e.findGameObjectsWithTag("CheckPoint"), (std::vector<GameObject*>{&a})) << "asked again, unchanged";
  GameObject& b = f.object("B");
  // This question also makes the engine keep an answer without B, which the change of tag below
  // has to throw away.
  EXPECT_EQ(e.findGameObjectsWithTag("CheckPoint").size(), 1u);
  b.setTag("CheckPoint");
  EXPECT_EQ(e.findGameObjectsWithTag("CheckPoint"), (std::vector<GameObject*>{&a, &b})) << "retagged";
  a.setActive(false);
  EXPECT_EQ(e.findWithTag("CheckPoint"), &b) << "deactivated";
  a.setActive(true);
  GameObject& hidden = f.object("Hidden");
  hidden.setActive(false);
  // Neither B's tag nor its own flag changes here, so the move itself has to refresh the lookup.
  b.setParent(&hidden);
  EXPECT_EQ(e.findGameObjectsWithTag("CheckPoint"), (std::vector<GameObject*>{&a})) << "moved under an inactive parent";
  GameObject* copy = e.instantiate(a);
  EXPECT_EQ(e.findGameObjectsWithTag("CheckPoint").size(), 2u) << "instantiated";
  e.destroy(*copy);
  e.destroy(a);
  f.step();
  // B is still alive and tagged, but it sits under the inactive object, so the list is empty.
  EXPECT_TRUE(e.findGameObjectsWithTag("CheckPoint").empty()) << "destroyed";
  EXPECT_EQ(e.findWithTag("CheckPoint"), nullptr);
}

// Type lookups are kept between changes of the hierarchy too, components
// coming and going included.
TEST_F(ObjectTest, TypeLookupsSeeEveryChangeOfTheHierarchy) {
  Engine& e = f.engine();
  GameObject& a = f.object("A");
  EXPECT_EQ(e.findObjectOfType<Probe>(), nullptr);
  Probe& pa = a.addComponent<Probe>();
  EXPECT_EQ(e.findObjectOfType<Probe>(), &pa) << "added to a live object";
  EXPECT_EQ(e.findObjectOfType<Quiet>(), nullptr) << "another type keeps its own answer";
  a.setActive(false);
  EXPECT_EQ(e.findObjectOfType<Probe>(), nullptr) << "deactivated";
  EXPECT_EQ(e.findObjectOfType<Probe>(true), &pa);
  a.setActive(true);
  // The component goes and its object stays, so this tests more than the removal of objects.
  e.destroy(pa);
  f.step();
  EXPECT_EQ(e.findObjectOfType<Probe>(true), nullptr) << "component destroyed";
  GameObject& kept = f.object("Kept");
  Probe& pk = kept.addComponent<Probe>();
  GameObject& later = f.object("Later");
  Probe& pl = later.addComponent<Probe>();
  EXPECT_EQ(e.findObjectOfType<Probe>(), &pk);
  e.dontDestroyOnLoad(kept);
  EXPECT_EQ(e.findObjectOfType<Probe>(), &pl) << "kept objects come after the scenes' own";
  later.setParent(&a);
  EXPECT_EQ(e.findObjectOfType<Probe>(), &pl) << "moved";
  // Later now hangs under A and is hidden with it, which leaves the kept object's probe as the
  // first match although it ranks last.
  a.setActive(false);
  EXPECT_EQ(e.findObjectOfType<Probe>(), &pk) << "moved under an object then deactivated";
  e.destroy(kept);
  e.destroy(a);
  f.step();
  EXPECT_EQ(e.findObjectOfType<Probe>(true), nullptr) << "destroyed with their objects";
}

TEST_F(ObjectTest, TransformsComposeThroughParents) {
  GameObject& a = f.object("A");
  GameObject& b = f.object("B", &a);
  a.transform().setPosition({1, 0, 0});
  a.transform().setEulerAngles({0, 90, 0});
  b.transform().setLocalPosition({0, 0, 1});
  const Vec3 p = b.transform().position();
  // A's turn carries the child's local 0, 0, 1 to 1, 0, 0, and A's own x of 1 makes it 2.
  EXPECT_NEAR(p.x, 2.0f, 1e-5f) << "a quarter turn to the right sends forward to +x";
  EXPECT_NEAR(p.z, 0.0f, 1e-5f);
  b.setParent(nullptr);
  EXPECT_NEAR(b.transform().position().x, 2.0f, 1e-5f) << "world pose stays";
  b.setParent(&b);  // refused, logged
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "cannot become a child of its own descendant"));
  EXPECT_EQ(f.engine().find("B"), &b);
}

// The world pose worked out afresh from the local ones, as a transform
// without its cache of world values would.
Mat4 freshMatrix(const Transform& t) {
  // Scale applies first, then rotation, then translation. The comparisons below are exact, so
  // these helpers must round in the same order as the transform does; regrouping the products
  // could change the last bit.
  const Mat4 local = glm::translate(Mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
                     glm::scale(Mat4(1.0f), t.localScale());
  return t.parent() ? freshMatrix(*t.parent()) * local : local;
}
// Normalized at every level below the root, not once at the end: that too decides the last bits.
Quat freshRotation(const Transform& t) {
  return t.parent() ? glm::normalize(freshRotation(*t.parent()) * t.localRotation()) : t.localRotation();
}
// Goes through the parent's matrix. A root returns its local position untouched, with no
// arithmetic to round it.
Vec3 freshPosition(const Transform& t) {
  return t.parent() ? Vec3(freshMatrix(*t.parent()) * Vec4(t.localPosition(), 1.0f)) : t.localPosition();
}

// World values are kept between changes; every change above a transform
// must show in it, to the last bit, read in any order.
TEST_F(ObjectTest, WorldPosesFollowEveryChangeAboveExactly) {
  GameObject& truck = f.object("Truck");
  GameObject& cab = f.object("Cab", &truck);
  GameObject& mirror = f.object("Mirror", &cab);
  GameObject& other = f.object("Other");
  cab.transform().setLocalPosition({0.3f, 1.7f, 2.1f});
  cab.transform().setLocalEulerAngles({3, 10, -2});
  mirror.transform().setLocalPosition({1.1f, 0.2f, 0.05f});
  mirror.transform().setLocalScale({1, 2, 1});
  other.transform().setPosition({-4, 0, 9});
  other.transform().setLocalEulerAngles({0, -33, 0});
  auto expectFresh = [&](const char* when) {
    for (GameObject* g : {&truck, &cab, &mirror, &other}) {
      const Transform& t = g->transform();
      EXPECT_EQ(t.position(), freshPosition(t)) << g->name() << ", " << when;
      EXPECT_EQ(t.rotation(), freshRotation(t)) << g->name() << ", " << when;
      EXPECT_EQ(t.localToWorld(), freshMatrix(t)) << g->name() << ", " << when;
      EXPECT_EQ(t.worldToLocal(), glm::inverse(freshMatrix(t))) << g->name() << ", " << when;
    }
  };
  expectFresh("first read");
  for (int step = 0; step < 3; ++step) {
    truck.transform().setPositionAndRotation({0.1f * step, 0.02f, 7.3f * step}, quatFromEuler({0, 11.0f * step, 1}));
    // Reading the grandchild before the truck or the cab means that nothing has refreshed the
    // levels between, so it must notice the root's move by itself.
    EXPECT_EQ(mirror.transform().position(), freshPosition(mirror.transform())) << "read from below first, step " << step;
    expectFresh("the root moved");
  }
  cab.transform().translate({0, 0, 0.5f});
  expectFresh("the middle moved");
  // No setter of a transform is called here; the new parent alone makes the world values of the
  // cab and the mirror out of date.
  cab.setParent(&other, false);
  expectFresh("moved under another parent, local pose kept");
  cab.setParent(&truck, true);
  expectFresh("moved back, world pose kept");
  truck.transform().setLocalScale({2, 2, 2});
  // The truck's 2, 2, 2 times the mirror's own 1, 2, 1; the cab has unit scale.
  EXPECT_EQ(mirror.transform().lossyScale(), Vec3(2, 4, 2));
  expectFresh("scaled");
}

TEST_F(ObjectTest, OutOfRangeChildIsAnErrorNotACrash) {
  GameObject& a = f.object("Parent");
  EXPECT_EQ(a.child(0), nullptr);
  EXPECT_EQ(a.transform().child(-1), nullptr);
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "'Parent': no child at index 0"));
}

}  // namespace
}  // namespace lh::test
