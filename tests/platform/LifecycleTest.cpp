/*
 * Pins down which behaviour methods the engine calls, in what order, and which state changes cause
 * them. Probe and Quiet write "object:method" lines into the test's journal through static
 * pointers. A test acts, then take() returns the lines and empties the journal, so each check
 * covers only what happened since the last. Frames last 1/60 s while fixed steps take 0.02 s of
 * game time, so not every frame contains one.
 */
#include <gtest/gtest.h>

#include "platform/Probe.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

class LifecycleTest : public ::testing::Test {
 protected:
  LifecycleTest() {
    Probe::journal = &journal;
    Quiet::journal = &journal;
    f.registerType<Probe>();
    f.registerType<Quiet>();
  }
  // The pointers are static and would outlive the journal they point to. Members are destroyed
  // after this body, so the pointers are already null when the engine in f goes.
  ~LifecycleTest() override {
    Probe::journal = nullptr;
    Quiet::journal = nullptr;
  }
  Journal take() { return std::exchange(journal, {}); }

  // Declared before f and therefore destroyed after it.
  Journal journal;
  Fixture f;
};

TEST_F(LifecycleTest, AwakeAndEnableAtCreationStartBeforeFirstUpdate) {
  GameObject& go = f.object("A");
  // The object is already active, so awake and onEnable run inside this call, while start waits
  // for a frame.
  go.addComponent<Probe>();
  EXPECT_EQ(take(), (Journal{"A:awake", "A:onEnable"}));
  f.step();
  // At 60 frames per second the first frame has no fixed step yet.
  EXPECT_EQ(take(), (Journal{"A:start", "A:update", "A:lateUpdate"}));
}

TEST_F(LifecycleTest, DisabledBehaviourStillAwakensButNeverStartsUntilEnabled) {
  GameObject& go = f.object("A");
  go.setActive(false);
  Quiet& q = go.addComponent<Quiet>();
  // Disabled before the object is first activated, so that activation brings awake without
  // onEnable.
  q.setEnabled(false);
  EXPECT_TRUE(take().empty()) << "an inactive object awakens nothing";
  go.setActive(true);
  EXPECT_EQ(take(), (Journal{"A:awake"}));
  f.step(3);
  EXPECT_TRUE(take().empty());
  q.setEnabled(true);
  EXPECT_EQ(take(), (Journal{"A:onEnable"}));
  f.step();
  EXPECT_EQ(take(), (Journal{"A:start"}));
  go.setActive(false);
  go.setActive(true);
  f.step();
  EXPECT_EQ(take(), (Journal{"A:onDisable", "A:onEnable"})) << "awake and start run once only";
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheWholeTree) {
  GameObject& root = f.object("Root");
  GameObject& child = f.object("Child", &root);
  child.addComponent<Quiet>();
  // Discards the lines from creation, leaving only those the deactivation causes.
  take();
  root.setActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
  EXPECT_EQ(take(), (Journal{"Child:onDisable"}));
  child.setActive(false);
  root.setActive(true);
  EXPECT_TRUE(take().empty()) << "a child inactive itself stays inactive";
  child.setActive(true);
  EXPECT_EQ(take(), (Journal{"Child:onEnable"}));
}

// A behaviour that makes another object during its update.
class Spawner : public Behaviour {
  LH_COMPONENT(Spawner)
 public:
  bool done = false;
  void update() override {
    // One spawn only; without this guard each later update would make another object.
    if (done) return;
    done = true;
    // awake and onEnable run within addComponent, which is why both lines come ahead of
    // "spawner:made".
    gameObject().engine().createObject("Spawned").addComponent<Probe>();
    Probe::journal->push_back("spawner:made");
  }
};

TEST_F(LifecycleTest, ObjectMadeDuringUpdateStartsThisFrameAndUpdatesFromTheNext) {
  f.object("S").addComponent<Spawner>();
  f.step();
  EXPECT_EQ(take(), (Journal{"Spawned:awake", "Spawned:onEnable", "spawner:made", "Spawned:start",
                             "Spawned:lateUpdate"}));
  f.step();  // 2/60 s: the first fixed step falls in this frame
  EXPECT_EQ(take(), (Journal{"Spawned:fixedUpdate", "Spawned:update", "Spawned:lateUpdate"}));
}

TEST_F(LifecycleTest, FixedStepsFollowGameTime) {
  GameObject& go = f.object("A");
  auto& p = go.addComponent<Probe>();
  // journal is static, so this detaches every Probe and not just p.
  p.journal = nullptr;
  struct Case {
    float speed;
    double seconds;
    int steps;
  };
  // 0.02 s steps of game time; nothing while game speed is 0.
  for (const Case c : {Case{1.0f, 1.0, 50}, Case{0.25f, 1.0, 12}, Case{0.0f, 5.0, 0}, Case{0.001f, 20.0, 1}}) {
    f.engine().time().setTimeScale(c.speed);
    // A fresh journal for each case keeps its fixed steps apart from those of the cases before.
    Journal local;
    Probe::journal = &local;
    // The time passed in is scaled by game speed: 1 s at 0.25 is 0.25 s of game time, or 12 whole
    // steps of 0.02 s, and 20 s at 0.001 is just one step.
    f.advance(c.seconds);
    Probe::journal = nullptr;
    const auto steps = std::count(local.begin(), local.end(), "A:fixedUpdate");
    EXPECT_NEAR(static_cast<double>(steps), c.steps, 1.0) << "speed " << c.speed;
  }
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
  GameObject& parent = f.object("P");
  GameObject& child = f.object("C", &parent);
  child.addComponent<Quiet>();
  // The handles turn false once their objects are gone, whereas the references above must not be
  // used after that.
  Handle<GameObject> hp(parent), hc(child);
  // Lets start run now, so that its line is discarded by take() and does not mix with the
  // destruction lines.
  f.step();
  take();
  // Only requests the destruction; the next step carries it out, children included.
  f.engine().destroy(parent);
  EXPECT_TRUE(hp) << "still exists until the frame ends";
  f.step();
  EXPECT_FALSE(hp);
  EXPECT_FALSE(hc) << "children go with their parent";
  EXPECT_EQ(take(), (Journal{"C:onDisable", "C:onDestroy"}));
}

TEST_F(LifecycleTest, DelayedDestroyCountsGameTime) {
  GameObject& go = f.object("A");
  Handle<GameObject> h(go);
  f.engine().destroy(go, 1.0f);
  f.engine().time().setTimeScale(0.0f);
  f.advance(3.0);
  EXPECT_TRUE(h) << "game speed 0 holds the delay";
  f.engine().time().setTimeScale(1.0f);
  // The 3 s at speed 0 counted for nothing, so this makes 0.9 s of the 1 s delay, and the next
  // advance brings it to 1.1 s.
  f.advance(0.9);
  EXPECT_TRUE(h);
  f.advance(0.2);
  EXPECT_FALSE(h);
}

// Keeps each pause flag in order of arrival, so a missed or repeated notice would show.
class Pausable : public Behaviour {
  LH_COMPONENT(Pausable)
 public:
  std::vector<bool> seen;
  void onApplicationPause(bool p) override { seen.push_back(p); }
};

TEST_F(LifecycleTest, ApplicationPauseReachesEnabledBehaviours) {
  auto& a = f.object("A").addComponent<Pausable>();
  auto& b = f.object("B").addComponent<Pausable>();
  b.setEnabled(false);
  f.engine().setApplicationPaused(true);
  f.engine().setApplicationPaused(false);
  // No step has run, so the notices are delivered inside setApplicationPaused() itself.
  EXPECT_EQ(a.seen, (std::vector<bool>{true, false}));
  EXPECT_TRUE(b.seen.empty());
}

}  // namespace
}  // namespace lh::test
