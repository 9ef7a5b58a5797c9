/*
 * Sends messages through the relay and checks what arrives in the driver message scene, as list
 * entries and as banner text. The relay is called directly, by a timeline signal and with no
 * channel present. Timeline messages also depend on a saved flag for skipped cut scenes, which
 * plain messages are not tested against.
 */
#include <gtest/gtest.h>

#include "environment/EnvironmentTypes.h"
#include "environment/MessageController.h"
#include "game/SaveKeys.h"
#include "openworld/DriverMessagesScene.h"
#include "platform/fx/FxSystem.h"
#include "platform/fx/Timeline.h"

namespace lh::test {
namespace {

// The scene s is built from f, so f has to stay declared before it.
class MessageControllerTest : public ::testing::Test {
 protected:
  MessageControllerTest() {
    registerEnvironmentTypes(f.engine().types());
    relay = &f.object("Messages").addComponent<MessageController>();
    f.step();
  }
  Fixture f;
  DriverMessagesScene s{f};
  MessageController* relay = nullptr;
};

TEST_F(MessageControllerTest, SceneEventsPostThroughTheDriverMessageChannel) {
  relay->ShowMessage("Park the truck ");
  ASSERT_EQ(s.entryCount(), 1);
  EXPECT_EQ(s.entryText(0), "Park the truck ");
  EXPECT_EQ(s.bannerText->text, "Park the truck ");
  EXPECT_TRUE(s.controller->isInvoking("hidePassengerMsg"));
}

TEST_F(MessageControllerTest, TimelineMessagesHonourTheSkippedCutScene) {
  // The entry count adds up over the rows, so the skipped row comes first: 0 entries after it,
  // then 1. Swapping the rows would break the expected numbers.
  const struct {
    int skip;
    int entries;
  } cases[] = {{1, 0}, {0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.skip);
    f.engine().save().set(keys::SkipCutScene, c.skip);
    relay->ShowMessageForTimeline("Watch the crane ");
    EXPECT_EQ(s.entryCount(), c.entries);
  }
}

TEST_F(MessageControllerTest, ATimelineSignalReachesTheChannelByOperationName) {
  registerFxTypes(f.engine().types());
  installFx(f.engine());
  GameObject& cutscene = f.object("Cutscene");
  // The object stays inactive until the timeline is filled in, so nothing can run on half-set
  // fields.
  cutscene.setActive(false);
  auto& timeline = cutscene.addComponent<Timeline>();
  timeline.duration = 1.0f;
  // The signal lists are parallel: index 0 of each gives the time, target, operation and argument
  // of one signal. It is due at 0.2, well inside the 0.5 seconds advanced below.
  timeline.signalTimes = {0.2f};
  timeline.signalTargets = {relay->gameObject()};
  timeline.signalOperations = {"ShowMessageForTimeline"};
  timeline.signalArguments = {"The ship is arriving "};
  cutscene.setActive(true);
  timeline.play();
  f.advance(0.5);
  ASSERT_EQ(s.entryCount(), 1);
  EXPECT_EQ(s.entryText(0), "The ship is arriving ");
}

TEST(MessageControllerAlone, WithoutAChannelTheMessageIsReportedAndDropped) {
  Fixture f;
  registerEnvironmentTypes(f.engine().types());
  // The instance is static and outlives a test, so one left by an earlier test must not serve as
  // the channel here.
  PassengerMsgsController::instance.reset();
  auto& relay = f.object("Messages").addComponent<MessageController>();
  relay.ShowMessage("Hello ");
  relay.ShowMessageForTimeline("Hello ");
  // One error for each of the two calls, so neither route drops its message silently.
  EXPECT_EQ(f.log.count(LogLevel::Error), 2);
  EXPECT_TRUE(f.log.contains(LogLevel::Error,
                             "MessageController on 'Messages': there is no PassengerMsgsController to show \"Hello \""));
}

}  // namespace
}  // namespace lh::test
