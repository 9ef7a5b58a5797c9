/*
 * Checks coroutine waits and delayed calls by name against game time, which grows by the frame
 * time multiplied by the time scale. Small components record a stamp, a label or a letter when
 * they are resumed or called, and the tests run frames and compare those records. Fixture::step
 * runs whole frames, while advance runs a span of real seconds, so a changed time scale alters how
 * much game time the span covers. The scheduler's counts of routines and pending calls show
 * whether stopped or finished work was really released.
 */
#include <gtest/gtest.h>

#include "platform/Probe.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

// Records the game time at which each step of its sequence ran.
class Sequencer : public Behaviour {
  LH_COMPONENT(Sequencer)
 public:
  std::vector<double> stamps;
  // Stamps once before the wait and once after it, so one stamp means still waiting and two mean
  // finished. The difference between them is the game time the wait took.
  Routine waitThenMark(double s) {
    stamps.push_back(engine().time().time());
    co_await seconds(s);
    stamps.push_back(engine().time().time());
  }
  Routine frames(int n) {
    for (int i = 0; i < n; ++i) {
      co_await nextFrame();
      // Frame numbers are stored as doubles to share the list with the time stamps.
      stamps.push_back(static_cast<double>(engine().time().frameCount()));
    }
  }
  Routine inner() {
    co_await seconds(0.5);
    // The whole numbers pushed from here on are labels that show the order of steps, not times.
    stamps.push_back(1.0);
  }
  // Run to its end this leaves 1, 2, 1, 3: each inner run adds its 1 after half a second, and the
  // outer sequence goes on only then.
  Routine outer() {
    co_await inner();
    stamps.push_back(2.0);
    co_await inner();
    stamps.push_back(3.0);
  }
  Routine hidesItself() {
    stamps.push_back(1.0);
    co_await nextFrame();
    gameObject().setActive(false);  // stops this very sequence
    stamps.push_back(2.0);          // still runs: the stop takes effect at the next wait
    // The sequence ends at this wait, so the 3 below is not recorded.
    co_await nextFrame();
    stamps.push_back(3.0);
  }
  Routine stopsEverythingHere() {
    // Called while the sequence is still in its first, synchronous stretch, so it covers a
    // sequence stopping itself before it has ever waited.
    stopAllRoutines();
    stamps.push_back(1.0);
    co_await seconds(0.1);
    stamps.push_back(2.0);
  }
  Routine throwsMidway() {
    // Waiting first makes the error arise inside a later frame instead of inside startRoutine.
    co_await nextFrame();
    std::vector<int> empty;
    // The lookup throws before push_back is reached, so this sequence adds no stamp.
    stamps.push_back(at(empty, 3, "empty list"));
  }
};

class Counter : public Behaviour {
  LH_COMPONENT(Counter)
 public:
  int ticks = 0;
  std::vector<double> when;
  // Delayed calls find their target by these names. Add is registered with a parameter so that a
  // test can show such an operation being refused.
  static void reflect(TypeBuilder<Counter>& t) { t.op("Tick", &Counter::Tick).op("Add", &Counter::Add); }
  void Tick() {
    ++ticks;
    when.push_back(engine().time().time());
  }
  void Add(int) {}
};

// Notes which of its sequences resumed, and when.
class Marker : public Behaviour {
  LH_COMPONENT(Marker)
 public:
  struct Mark {
    int label;
    double at;
  };
  // Filled in order of resumption, so position gives the order and label tells which wait it was.
  std::vector<Mark> marks;
  Routine mark(int label, double s) {
    co_await seconds(s);
    marks.push_back({label, engine().time().time()});
  }
};

class Caller : public Behaviour {
  LH_COMPONENT(Caller)
 public:
  std::string log;
  static void reflect(TypeBuilder<Caller>& t) {
    t.op("P", &Caller::P).op("Q", &Caller::Q).op("R", &Caller::R).op("S", &Caller::S).op("T", &Caller::T);
  }
  void P() { log += 'P'; }
  void Q() { log += 'Q'; }
  void R() { log += 'R'; }
  void S() { log += 'S'; }
  void T() { log += 'T'; }
};

class SchedulerTest : public ::testing::Test {
 protected:
  SchedulerTest() {
    f.registerType<Sequencer>();
    f.registerType<Counter>();
  }
  Fixture f;
};

TEST_F(SchedulerTest, WaitsEndOnGameTimeAtEverySpeed) {
  struct Case {
    float speed;
    double wait;
    double realSecondsToFinish;
  };
  // Real time is the wait divided by the speed: 1 s at 0.25 takes 4 s, and 0.01 s at 0.001 takes
  // 10 s.
  for (const Case c : {Case{1.0f, 1.0, 1.0}, Case{0.25f, 1.0, 4.0}, Case{0.001f, 0.01, 10.0}}) {
    Fixture g;
    g.registerType<Sequencer>();
    auto& s = g.object("S").addComponent<Sequencer>();
    g.engine().time().setTimeScale(c.speed);
    s.startRoutine(s.waitThenMark(c.wait));
    ASSERT_EQ(s.stamps.size(), 1u) << "runs synchronously to the first wait";
    // Stops just short of the due time, then goes just past it. At speed 0.25 that is 3.8 real
    // seconds for 0.95 s of game time, then 0.4 more for 1.05 s.
    g.advance(c.realSecondsToFinish * 0.95);
    EXPECT_EQ(s.stamps.size(), 1u) << "speed " << c.speed;
    g.advance(c.realSecondsToFinish * 0.1);
    ASSERT_EQ(s.stamps.size(), 2u) << "speed " << c.speed;
    // A wait can end only on a frame, so it may overrun by one frame of game time, which is speed
    // / 60.
    EXPECT_NEAR(s.stamps[1] - s.stamps[0], c.wait, c.speed / 60.0 + 1e-9);
  }
}

TEST_F(SchedulerTest, GameSpeedZeroHoldsTimedWaitsButNotFrameWaits) {
  auto& s = f.object("S").addComponent<Sequencer>();
  f.engine().time().setTimeScale(0.0f);
  s.startRoutine(s.waitThenMark(0.05));
  auto& t = f.object("T").addComponent<Sequencer>();
  t.startRoutine(t.frames(3));
  f.advance(10.0);
  EXPECT_EQ(s.stamps.size(), 1u);
  EXPECT_EQ(t.stamps.size(), 3u);
}

TEST_F(SchedulerTest, WaitOfZeroResumesNextFrame) {
  auto& s = f.object("S").addComponent<Sequencer>();
  s.startRoutine(s.waitThenMark(0.0));
  const auto frame = f.engine().time().frameCount();
  f.step();
  ASSERT_EQ(s.stamps.size(), 2u);
  EXPECT_EQ(f.engine().time().frameCount(), frame + 1);
}

TEST_F(SchedulerTest, NestedRoutinesRunToTheirEnd) {
  auto& s = f.object("S").addComponent<Sequencer>();
  s.startRoutine(s.outer());
  // The slack past 0.5 s is about one frame, enough for the first inner run but far from the end
  // of the second.
  f.advance(0.52);
  EXPECT_EQ(s.stamps, (std::vector<double>{1.0, 2.0}));
  f.advance(0.5);
  EXPECT_EQ(s.stamps, (std::vector<double>{1.0, 2.0, 1.0, 3.0}));
  EXPECT_EQ(f.engine().scheduler().routineCount(), 0u);
}

TEST_F(SchedulerTest, StoppingRules) {
  enum class Stop { DeactivateSelf, DeactivateParent, Destroy, StopAll, DisableComponent };
  for (Stop how : {Stop::DeactivateSelf, Stop::DeactivateParent, Stop::Destroy, Stop::StopAll, Stop::DisableComponent}) {
    // A new engine for each way of stopping keeps routine counts and activation states from
    // carrying over.
    Fixture g;
    g.registerType<Sequencer>();
    GameObject& parent = g.object("P");
    GameObject& go = g.object("S", &parent);
    auto& s = go.addComponent<Sequencer>();
    // The first label is due at 0.5 s and the stop comes at 0.1 s, so a stopped sequence has no
    // stamps and a surviving one ends with four.
    s.startRoutine(s.outer());
    g.advance(0.1);
    switch (how) {
      case Stop::DeactivateSelf: go.setActive(false); break;
      case Stop::DeactivateParent: parent.setActive(false); break;
      case Stop::Destroy: g.engine().destroy(go); break;
      case Stop::StopAll: s.stopAllRoutines(); break;
      case Stop::DisableComponent: s.setEnabled(false); break;
    }
    g.advance(0.1);
    // Setting both objects active undoes either case; the count is taken afterwards, so a sequence
    // revived by reactivation would show up.
    if (how == Stop::DeactivateSelf || how == Stop::DeactivateParent) {
      go.setActive(true);
      parent.setActive(true);
    }
    const bool alive = how == Stop::DisableComponent;
    EXPECT_EQ(g.engine().scheduler().routineCount(), alive ? 1u : 0u) << static_cast<int>(how);
    // After Destroy the reference s must not be read, since its object is gone.
    if (how != Stop::Destroy) {
      g.advance(2.0);
      EXPECT_EQ(s.stamps.size(), alive ? 4u : 0u) << "reactivation does not resume; " << static_cast<int>(how);
    }
  }
}

TEST_F(SchedulerTest, ASequenceThatStopsItselfEndsAtItsNextWait) {
  GameObject& go = f.object("Panel");
  auto& s = go.addComponent<Sequencer>();
  s.startRoutine(s.hidesItself());
  auto& t = f.object("Other").addComponent<Sequencer>();
  t.startRoutine(t.stopsEverythingHere());
  f.step(3);
  // Makes the panel active again to show that the ended sequence does not pick up where it left
  // off.
  go.setActive(true);
  // Together with the first three this makes 15 frames, 0.25 s, well past the 0.1 s wait of the
  // other sequence.
  f.step(12);
  EXPECT_EQ(s.stamps, (std::vector<double>{1.0, 2.0}));
  EXPECT_EQ(t.stamps, (std::vector<double>{1.0}));
  EXPECT_EQ(f.engine().scheduler().routineCount(), 0u);
}

TEST_F(SchedulerTest, StartingOnAnInactiveObjectStartsNothing) {
  GameObject& go = f.object("S");
  auto& s = go.addComponent<Sequencer>();
  go.setActive(false);
  s.startRoutine(s.waitThenMark(1.0));
  // No stamp at all means that not even the part before the first wait was run.
  EXPECT_TRUE(s.stamps.empty());
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "cannot start while the object is inactive"));
}

TEST_F(SchedulerTest, AnErrorInsideARoutineIsLoggedAndEndsOnlyThatRoutine) {
  auto& s = f.object("Crasher").addComponent<Sequencer>();
  s.startRoutine(s.throwsMidway());
  // A second sequence on the same component; both stamps counted below come from it.
  s.startRoutine(s.waitThenMark(0.1));
  f.advance(0.2);
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "Sequencer on 'Crasher' in timed sequence: index 3 is outside empty list"));
  EXPECT_EQ(s.stamps.size(), 2u);
  EXPECT_EQ(f.engine().scheduler().routineCount(), 0u);
}

// Waits near and far (past one turn of the timer wheel, 16 s), a long frame
// that jumps over many of them, and waits sharing a due time: each resumes on
// the first frame that reaches its time, and those resuming together do so in
// the order they began.
TEST_F(SchedulerTest, DueWaitsResumeOnTimeInTheOrderTheyBegan) {
  f.registerType<Marker>();
  auto& m = f.object("M").addComponent<Marker>();
  // Labels 0, 2 and 6 share the due time 0.3. The waits of 40 and 39.99 lie less than a frame
  // apart, so they can resume together, and then the one begun first goes first although it is due
  // later.
  const std::vector<double> waits = {0.3, 0.1, 0.3, 16.0, 40.0, 16.0 + 1.0 / 128, 0.3, 39.99, 3.0, 25.0, 0.0, 100.0};
  // The index serves as the label, so a mark leads back to its wait and also tells the starting
  // order.
  for (std::size_t i = 0; i < waits.size(); ++i) m.startRoutine(m.mark(static_cast<int>(i), waits[i]));
  f.advance(5.0);
  // One long frame, 5 s to 35 s of game time (the longest frame, 1/3 s, at speed 90).
  f.host().setFrameTime(1.0f / 3.0f);
  f.engine().time().setTimeScale(90.0f);
  f.step();
  f.engine().time().setTimeScale(1.0f);
  f.host().setFrameTime(1.0f / 60.0f);
  // Runs from 35 s to 105 s, past the longest wait of 100 s.
  f.advance(70.0);
  ASSERT_EQ(m.marks.size(), waits.size());
  double lastAt = -1.0;
  int lastLabel = -1;
  for (const auto& mk : m.marks) {
    const double due = waits[static_cast<std::size_t>(mk.label)];
    const bool inLongFrame = due > 5.0 && due <= 35.0;
    EXPECT_GE(mk.at, due - 1e-6) << "wait " << mk.label;
    // Outside the long frame a wait may be late by one frame. The wait of 0 cannot resume before
    // the first frame at 1/60 s, so its limit is counted from there, giving 1/30 s.
    EXPECT_LE(mk.at, inLongFrame ? 35.0 + 1e-6 : std::max(due, 1.0 / 60.0) + 1.0 / 60.0 + 1e-6) << "wait " << mk.label;
    EXPECT_GE(mk.at, lastAt);
    // Exact comparison works here because sequences resumed in one frame read the same clock
    // value.
    if (mk.at == lastAt) {
      EXPECT_GT(mk.label, lastLabel) << "resumed together, in the order begun";
    }
    lastAt = mk.at;
    lastLabel = mk.label;
  }
}

TEST_F(SchedulerTest, DueCallsRunByDueTimeThenByWhenTheyWereMade) {
  f.registerType<Caller>();
  auto& c = f.object("C").addComponent<Caller>();
  // Made first but due last of the four that fire, so the order of the calls alone would give the
  // wrong result. P and Q tie at 17.5 and keep the order in which they were made.
  c.invoke("R", 20.0f);
  c.invoke("P", 17.5f);
  c.invoke("Q", 17.5f);
  c.invoke("S", 3.0f);
  c.invoke("T", 40.0f);
  // One frame of 25 s of game time (1/3 s at speed 75): all but T come due in it.
  f.host().setFrameTime(1.0f / 3.0f);
  f.engine().time().setTimeScale(75.0f);
  f.step();
  EXPECT_EQ(c.log, "SPQR");
  EXPECT_TRUE(c.isInvoking("T"));
  EXPECT_EQ(f.engine().scheduler().pendingInvokeCount(), 1u);
}

TEST_F(SchedulerTest, InvokeFiresOnGameTimeAndSurvivesDisable) {
  GameObject& go = f.object("C");
  auto& c = go.addComponent<Counter>();
  c.invoke("Tick", 0.5f);
  c.invoke("Tick", -3.0f);  // counts as 0
  go.setActive(false);
  f.advance(0.45);
  // Only the call with the negative delay has fired by 0.45 s; the next advance passes 0.5 s and
  // brings the other.
  EXPECT_EQ(c.ticks, 1);
  f.advance(0.1);
  EXPECT_EQ(c.ticks, 2) << "delayed calls keep firing on an inactive object";
}

TEST_F(SchedulerTest, InvokeRepeatingAndCancel) {
  auto& c = f.object("C").addComponent<Counter>();
  // The first delay and the interval are separate: one call after 0.1 s, then one every 0.25 s, so
  // the fifth would come at 1.1 s.
  c.invokeRepeating("Tick", 0.1f, 0.25f);
  f.advance(1.0);
  EXPECT_EQ(c.ticks, 4);  // 0.1, 0.35, 0.6, 0.85
  EXPECT_TRUE(c.isInvoking("Tick"));
  c.cancelInvoke("Tick");
  f.advance(1.0);
  EXPECT_EQ(c.ticks, 4);
  EXPECT_FALSE(c.isInvoking("Tick"));
  c.invoke("Tick", 0.1f);
  f.engine().time().setTimeScale(0.0f);
  f.advance(1.0);
  EXPECT_EQ(c.ticks, 4) << "none fire while game speed is 0";
  // Without a name this drops whatever is pending. The call held back at speed 0 would otherwise
  // fire 0.1 s after the speed is restored.
  c.cancelInvoke();
  f.engine().time().setTimeScale(1.0f);
  f.advance(1.0);
  EXPECT_EQ(c.ticks, 4);
}

TEST_F(SchedulerTest, InvokeEndsWithTheBehaviour) {
  GameObject& go = f.object("C");
  auto& c = go.addComponent<Counter>();
  c.invokeRepeating("Tick", 0.0f, 0.1f);
  // Destroyed before a frame has run, so even the call with delay 0 is still pending and has to be
  // dropped with its object.
  f.engine().destroy(go);
  f.advance(0.5);
  EXPECT_EQ(f.engine().scheduler().pendingInvokeCount(), 0u);
}

TEST_F(SchedulerTest, UnknownOrArgumentTakingOperationIsAnErrorAndNothingElse) {
  auto& c = f.object("Clock").addComponent<Counter>();
  c.invoke("Tock", 0.1f);
  // The error is logged by invoke itself, before any frame passes, and nothing is queued.
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "Counter on 'Clock' has no operation named 'Tock'"));
  c.invoke("Add", 0.1f);
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "'Add' takes an argument"));
  f.advance(0.5);
  EXPECT_EQ(f.engine().scheduler().pendingInvokeCount(), 0u);
}

}  // namespace
}  // namespace lh::test
