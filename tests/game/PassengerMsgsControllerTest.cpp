/*
 * Exercises the driver message panel: a message adds a chat entry, fills a banner, plays a show
 * tween and starts a timer that later hides the banner. The scene helper builds the panel and
 * exposes its parts, while simulated time moves the tweens and the timer. The portrait is picked
 * at the first step, so anything that influences the choice must be set before it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/SaveKeys.h"
#include "game/SharedTypes.h"
#include "openworld/DriverMessagesScene.h"

namespace lh::test {
namespace {

class PassengerMsgsControllerTest : public ::testing::Test {
 protected:
  PassengerMsgsControllerTest() { f.step(); }  // start: the portrait is picked
  // Declared before the scene, which is built from it; members are initialised in this order and
  // destroyed in reverse.
  Fixture f;
  DriverMessagesScene s{f};
};

TEST_F(PassengerMsgsControllerTest, PublishesItselfWhenCreatedAndPicksAPortraitOfTheList) {
  EXPECT_EQ(PassengerMsgsController::instance.get(), s.controller);
  EXPECT_NE(std::find(s.icons.begin(), s.icons.end(), s.controller->selectedDriverSprite), s.icons.end());
}

TEST_F(PassengerMsgsControllerTest, TwoMessagesASecondApartMakeTwoEntriesAndTheBannerHidesSixSecondsAfterTheSecond) {
  s.controller->showDriverMsg("Swipe Left to drive forklift ");
  f.advance(1.0);
  // Moves the scroll bar and hides the marker, so the second message has to restore both for the
  // checks below to pass.
  s.bar->setValue(0.6f);
  s.marker->setActive(false);
  s.controller->showDriverMsg("Reach the destination ");

  ASSERT_EQ(s.entryCount(), 2);
  EXPECT_EQ(s.entryText(0), "Swipe Left to drive forklift ");
  EXPECT_EQ(s.entryText(1), "Reach the destination ");
  for (int i = 0; i < 2; ++i) EXPECT_EQ(s.entrySprite(i), s.controller->selectedDriverSprite);
  EXPECT_EQ(s.bar->value(), 0.0f) << "the chat scrolls back to the newest entry";
  EXPECT_TRUE(s.marker->activeSelf());
  EXPECT_EQ(s.bannerText->text, "Reach the destination ");

  f.advance(0.6);
  EXPECT_FLOAT_EQ(s.group->alpha(), 1.0f) << "show tween psf11 has run";
  // The first message's timer would have fired 5 s after the second message. Full alpha at 5.9 s
  // shows that the second message restarted the wait.
  f.advance(5.3);  // 6.9 s after the first message, 5.9 s after the second
  EXPECT_FLOAT_EQ(s.group->alpha(), 1.0f) << "the first message's timer was cancelled";
  EXPECT_FALSE(s.tweens->isPlaying(PassengerMsgsController::kHideTween));
  // Now 6.1 s after the second message, just past the six-second wait, so the hide tween has begun
  // but not finished.
  f.advance(0.2);
  EXPECT_TRUE(s.tweens->isPlaying(PassengerMsgsController::kHideTween));
  f.advance(0.6);
  EXPECT_FLOAT_EQ(s.group->alpha(), 0.0f) << "hide tween psf22 has run";

  s.controller->showDriverMsg("Again ");
  f.advance(0.6);
  EXPECT_FLOAT_EQ(s.group->alpha(), 1.0f) << "the show tween restarts after a hide";
  EXPECT_EQ(s.entryCount(), 3) << "entries are never removed";
}

// Only a saved value of 1 suppresses a message; 2 behaves like 0. A suppressed message leaves no
// entry, no banner text and no pending timer.
TEST_F(PassengerMsgsControllerTest, TimelineMessagesAreDroppedEntirelyWhileTheCutSceneWasSkipped) {
  const struct {
    int skip;
    bool shown;
  } cases[] = {{0, true}, {1, false}, {2, true}};
  int expected = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.skip);
    f.engine().save().set(keys::SkipCutScene, c.skip);
    s.bannerText->text = "before";
    // Drops the timer left by an earlier case that was shown; otherwise the pending check would be
    // true even for a dropped message.
    s.controller->cancelInvoke();
    s.controller->ShowMsgForTimeline("Follow the checkpoints ");
    expected += c.shown ? 1 : 0;
    EXPECT_EQ(s.entryCount(), expected);
    EXPECT_EQ(s.bannerText->text, c.shown ? "Follow the checkpoints " : "before");
    EXPECT_EQ(s.controller->isInvoking("hidePassengerMsg"), c.shown);
  }
}

TEST_F(PassengerMsgsControllerTest, HidechatCollapsesThePanelSideways) {
  // Starts from full scale so that the collapse shows on x while y and z stay at 1.
  s.chat->transform().setLocalScale(Vec3(1.0f));
  s.controller->hidechat();
  EXPECT_EQ(s.chat->transform().localScale(), Vec3(0.0f, 1.0f, 1.0f));
}

TEST_F(PassengerMsgsControllerTest, KeyLPostsTheTestMessageOnceForOnePress) {
  f.engine().device().pressKeyThisFrame("l");
  // Three frames pass after a single press, so a key handled on every frame would leave more than
  // one entry.
  f.step(3);
  ASSERT_EQ(s.entryCount(), 1);
  EXPECT_EQ(s.entryText(0), "I am blah balh blah....I am blah balh blah....I am blah balh blah....");
  EXPECT_EQ(s.bannerText->text, s.entryText(0));
}

TEST_F(PassengerMsgsControllerTest, OperationsAreReachableByName) {
  const OpInfo* op = f.engine().findOperation(*s.controller, "showDriverMsg");
  ASSERT_NE(op, nullptr);
  // The argument travels as a generic value and must arrive as the message string.
  op->call(*s.controller, Value(std::string("Lift the logs ")));
  ASSERT_EQ(s.entryCount(), 1);
  EXPECT_EQ(s.entryText(0), "Lift the logs ");
  for (const char* name : {"ShowMsgForTimeline", "createNewDriverMsg", "hidePassengerMsg", "hidechat"})
    EXPECT_NE(f.engine().findOperation(*s.controller, name), nullptr) << name;
}

TEST(PassengerMsgsControllerPortrait, IsPickedUniformlyFromTheList) {
  std::set<std::string> seen;
  for (std::uint64_t seed = 1; seed <= 24; ++seed) {
    Fixture f;
    // Seeding has to come before the step, because the portrait is drawn there. Each seed gets a
    // fresh world, and together the 24 seeds must yield exactly the three listed names.
    f.engine().random().seed(seed);
    DriverMessagesScene s(f);
    f.step();
    seen.insert(s.controller->selectedDriverSprite);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"driverA", "driverB", "driverC"}));
}

TEST(PassengerMsgsControllerSettings, AnEmptyPortraitListIsReportedAndMessagesStillShow) {
  Fixture f;
  DriverMessagesScene s(f);
  // Emptied before the first step, so the pick at start finds nothing. Messages then carry an
  // empty sprite name but still make an entry and fill the banner.
  s.controller->driverProfileIcon.clear();
  f.step();
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "PassengerMsgsController on 'DriverMessages': driverProfileIcon is empty"));
  s.controller->showDriverMsg("Hello ");
  ASSERT_EQ(s.entryCount(), 1);
  EXPECT_EQ(s.entrySprite(0), "");
  EXPECT_EQ(s.bannerText->text, "Hello ");
}

TEST(PassengerMsgsControllerSettings, MissingSettingsAreReportedByNameAndNothingBreaks) {
  Fixture f;
  // The scene helper is not used here, so the types are registered by hand and the component keeps
  // its settings unset.
  registerOpenWorldTypes(f.engine().types());
  registerSharedTypes(f.engine().types());
  auto& bare = f.object("Bare").addComponent<PassengerMsgsController>();
  f.step();
  bare.showDriverMsg("Hello ");
  bare.hidechat();
  // Runs past the six-second timer, so hiding the banner is also tried without its settings.
  f.advance(6.5);
  for (const char* field : {"driverMsgTemplate", "psngrFeedBacksMsgsText", "psngrFeedBacksMsgsDt", "chatTransform"})
    EXPECT_TRUE(f.log.contains(LogLevel::Error, std::string(field) + " is not set")) << field;
  EXPECT_EQ(PassengerMsgsController::instance.get(), &bare);
}

}  // namespace
}  // namespace lh::test
