/*
 * Checks that a Timeline calls named operations on other objects as its play head passes their
 * times. The fixture puts the timeline on an inactive object; a test adds signals, activates the
 * object to start play, then steps frames or advances the clock. A Receiver on a second object
 * records what arrives, and the tests compare that record, the log and the timeline's own state
 * with what they expect.
 */
#include <gtest/gtest.h>

#include "platform/Probe.h"
#include "platform/fx/FxSystem.h"
#include "platform/fx/Timeline.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

// Receives signals and notes when each came.
class Receiver : public Behaviour {
  LH_COMPONENT(Receiver)
 public:
  std::vector<std::string> calls;
  std::vector<double> when;
  static void reflect(TypeBuilder<Receiver>& t) {
    // Signals name their operation by these strings, so a method missing here could not be reached
    // by a timeline, though C++ code could still call it.
    t.op("Mark", &Receiver::Mark).op("Say", &Receiver::Say).op("Count", &Receiver::Count);
  }
  void Mark() { note("Mark"); }
  void Say(std::string msg) { note("Say:" + msg); }
  void Count(int n) { note("Count:" + std::to_string(n)); }

 private:
  // Appends to both lists together, so when[i] is the game time at which calls[i] arrived.
  void note(std::string s) {
    calls.push_back(std::move(s));
    when.push_back(engine().time().time());
  }
};

class TimelineTest : public ::testing::Test {
 protected:
  TimelineTest() {
    registerFxTypes(f.engine().types());
    installFx(f.engine());
    f.registerType<Receiver>();
    receiverObj = &f.object("Messages");
    receiver = &receiverObj->addComponent<Receiver>();
    cutscene = &f.object("StartingCutscene");
    // Switched off before the Timeline is added, so play cannot begin until a test has set up its
    // signals.
    cutscene->setActive(false);
    timeline = &cutscene->addComponent<Timeline>();
    timeline->duration = 3.0f;
  }
  Fixture f;
  GameObject* receiverObj = nullptr;
  Receiver* receiver = nullptr;
  GameObject* cutscene = nullptr;
  Timeline* timeline = nullptr;
};

TEST_F(TimelineTest, SignalsFireWhenThePlayHeadPassesTheirTimesInTimeOrder) {
  // Added in the order 2, 0, 1 s on purpose: the expected record below is sorted by time, not by
  // insertion.
  timeline->addSignal(2.0f, *receiverObj, "Say", "Drive carefully. ");
  timeline->addSignal(0.0f, *receiverObj, "Mark");
  timeline->addSignal(1.0f, *receiverObj, "Count", "7");
  cutscene->setActive(true);  // plays on activation
  f.step();
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Mark"}));
  f.advance(1.5);
  EXPECT_EQ(receiver->calls.size(), 2u);
  // Now about 2.5 s in: past the signal at 2 s but short of the 3 s duration, so the timeline must
  // still be playing.
  f.advance(1.0);
  ASSERT_EQ(receiver->calls, (std::vector<std::string>{"Mark", "Count:7", "Say:Drive carefully. "}));
  EXPECT_NEAR(receiver->when[1], 1.0, 1.0 / 60.0 + 1e-6);
  EXPECT_NEAR(receiver->when[2], 2.0, 1.0 / 60.0 + 1e-6);
  EXPECT_TRUE(timeline->isPlaying());
  f.advance(1.0);
  EXPECT_FALSE(timeline->isPlaying());
  EXPECT_TRUE(timeline->stopped());
  EXPECT_EQ(receiver->calls.size(), 3u) << "each signal fires once per play";
}

TEST_F(TimelineTest, SignalsFireOnlyWhileTheTimelinesObjectIsActive) {
  timeline->addSignal(1.0f, *receiverObj, "Mark");
  f.advance(2.0);
  EXPECT_TRUE(receiver->calls.empty()) << "an inactive cut-scene never plays";
  cutscene->setActive(true);
  f.advance(0.5);
  cutscene->setActive(false);
  f.advance(2.0);
  EXPECT_TRUE(receiver->calls.empty());
  EXPECT_FALSE(timeline->isPlaying());
  cutscene->setActive(true);  // starts over from 0
  f.advance(1.1);
  EXPECT_EQ(receiver->calls.size(), 1u);
}

TEST_F(TimelineTest, SignalThatDeactivatesTheCutsceneStopsTheRest) {
  // Both signals are due at the same moment, and this one was added first. Its effect must be seen
  // before the next signal is sent, even when one frame reaches both.
  timeline->addSignal(1.0f, *cutscene, "SetActive", "false");
  timeline->addSignal(1.0f, *receiverObj, "Mark");
  int stops = 0;
  timeline->onStopped([&](Timeline&) { ++stops; });
  cutscene->setActive(true);
  f.advance(1.1);
  EXPECT_FALSE(cutscene->activeSelf());
  EXPECT_TRUE(receiver->calls.empty());
  EXPECT_EQ(stops, 1);
}

TEST_F(TimelineTest, GameTimeDrivesThePlayHeadAndLoopingFiresAgain) {
  timeline->addSignal(0.5f, *receiverObj, "Mark");
  timeline->duration = 1.0f;
  timeline->wrapMode = TimelineWrap::Loop;
  cutscene->setActive(true);
  f.engine().time().setTimeScale(0.0f);
  f.advance(2.0);
  EXPECT_TRUE(receiver->calls.empty());
  f.engine().time().setTimeScale(1.0f);
  // With a 1 s loop the signal comes due at 0.5, 1.5 and 2.5 s of play, so 2.6 s gives three
  // calls. The 2 s spent at time scale 0 count for nothing.
  f.advance(2.6);
  EXPECT_EQ(receiver->calls.size(), 3u);
  EXPECT_TRUE(timeline->isPlaying());
}

TEST_F(TimelineTest, SetTimeSkipsSignalsAndHoldKeepsPlaying) {
  timeline->addSignal(1.0f, *receiverObj, "Mark");
  timeline->addSignal(2.5f, *receiverObj, "Count", "1");
  timeline->wrapMode = TimelineWrap::Hold;
  cutscene->setActive(true);
  f.step();
  // Jumps over the signal at 1 s, which must stay silent, and leaves the one at 2.5 s ahead.
  timeline->setTime(2.0f);
  f.advance(2.0);
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Count:1"}));
  EXPECT_TRUE(timeline->isPlaying());
  // The head would be near 4 s by now; Hold pins it at the 3 s duration without ending play.
  EXPECT_FLOAT_EQ(timeline->time(), 3.0f);
}

TEST_F(TimelineTest, BadSignalsAreReportedClearlyAndDoNotStopTheOthers) {
  GameObject& doomed = f.object("Doomed");
  timeline->addSignal(0.1f, doomed, "Mark");
  timeline->addSignal(0.2f, *receiverObj, "Fly");
  timeline->addSignal(0.3f, *receiverObj, "Count", "seven");
  timeline->addSignal(0.4f, *receiverObj, "Receiver.Mark");
  // The step after this lets the destruction finish before play starts, so signal 0 finds its
  // target already gone.
  f.engine().destroy(doomed);
  f.step();
  cutscene->setActive(true);
  f.advance(0.5);
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "Timeline on 'StartingCutscene': signal 0 at 0.1 s has no target"));
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "nothing on 'Messages' has an operation named 'Fly'"));
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "'seven' is not a whole number for Receiver.Count"));
  // The one Mark comes from the last signal, whose name carries the type as a prefix. It shows
  // that three failures in a row did not end the run.
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Mark"}));
}

TEST_F(TimelineTest, SignalListsAreSettingsSoCopiesKeepThemAndPointAtTheirOwnParts) {
  GameObject& tpl = f.engine().defineTemplate("Cutscene");
  GameObject& inner = f.engine().createObject("Inner", &tpl);
  inner.addComponent<Receiver>();
  auto& t = tpl.addComponent<Timeline>();
  t.addSignal(0.2f, inner, "Say", "hello");
  GameObject* copy = f.engine().instantiateTemplate("Cutscene");
  ASSERT_NE(copy, nullptr);
  f.advance(0.3);
  // Returns a marker entry when the child or its Receiver is absent, so a broken copy fails both
  // checks below instead of passing as an empty record.
  const auto callsOf = [](GameObject* root) {
    GameObject* go = root ? root->find("Inner") : nullptr;
    Receiver* r = go ? go->getComponent<Receiver>() : nullptr;
    return r ? r->calls : std::vector<std::string>{"<missing>"};
  };
  EXPECT_EQ(callsOf(copy), (std::vector<std::string>{"Say:hello"}));
  // The signal was set to point at the template's Inner. An empty record here shows the copy's
  // signal was redirected to the copy's own child.
  EXPECT_TRUE(callsOf(&tpl).empty());
}

}  // namespace
}  // namespace lh::test
