/*
 * Follows missions through the OpenWorldController from the dialog to the return to free roam. Yes
 * advances the saved turn, starts the mission of the chosen type and swaps the truck behind the
 * loading panel; completion pays a reward and leads back in timed steps, while ExitMission leads
 * back without pay. The tests advance time to just past each step and read panels, save data and
 * trucks. Handles taken beforehand show when old trucks and missions are destroyed.
 */
#include "openworld/OpenWorldController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "MissionScene.h"
#include "openworld/MissionController.h"
#include "platform/Engine.h"

namespace lh::test {
namespace {

// Other packages reach the controller only by its registered operation names.
void call(MissionScene& s, const char* name) {
  const TypeInfo* type = s.f.engine().types().find("OpenWorldController");
  const OpInfo* op = type ? type->op(name) : nullptr;
  // A failed ASSERT leaves this helper alone; the calling test carries on.
  ASSERT_NE(op, nullptr) << name;
  if (op && op->call) op->call(*s.ow, Value{});
}

// Error lines other than the wheel-less stand-in trucks' own complaint.
std::string errors(MissionScene& s) {
  // Returns the text of the lines, so a failed comparison with an empty string prints the errors
  // themselves.
  std::string out;
  for (const LogLine& line : s.f.log.lines())
    if (line.level == LogLevel::Error && line.text.find("has no wheels") == std::string::npos)
      out += line.text + "\n";
  return out;
}

constexpr const char* kEmptyListError = "Mission array length is 0, cannot perform modulo operation.";

// The optional keeps an absent key apart from a stored 0, and both are tried.
struct TurnCase {
  const char* what;
  int length;
  std::optional<int> stored;  // nullopt: the key is absent
  int expected;
};

class TurnTest : public ::testing::TestWithParam<TurnCase> {};

// The result must agree in three places: the return value, the save data and currentMission. The
// last check works both ways, as the error must appear for an empty list and must not appear
// otherwise.
TEST_P(TurnTest, AdvancesTheSavedTurnBeforeUsingIt) {
  const TurnCase& c = GetParam();
  MissionScene s;
  if (c.stored) s.f.engine().save().setInt("LogMission", *c.stored);
  EXPECT_EQ(s.ow->IncrementAndClampSavedTurn("LogMission", c.length), c.expected) << c.what;
  EXPECT_EQ(s.saved("LogMission"), c.expected) << c.what;
  EXPECT_EQ(s.ow->currentMission, c.expected) << c.what;
  EXPECT_EQ(s.f.log.contains(LogLevel::Error, kEmptyListError), c.length == 0) << c.what;
}

// The next turn is the saved one plus one, wrapped into the list, with an absent key counting as
// 0. For three missions a saved 7 gives 8 and wraps to 2. A saved -5 gives -4, whose C++ remainder
// is -1, and adding 3 makes it 2.
INSTANTIATE_TEST_SUITE_P(
    Rotation, TurnTest,
    ::testing::Values(TurnCase{"absent key, two missions: the second", 2, std::nullopt, 1},
                      TurnCase{"absent key, three missions", 3, std::nullopt, 1},
                      TurnCase{"after 1 of three", 3, 1, 2},
                      TurnCase{"after the last of three it wraps", 3, 2, 0},
                      TurnCase{"one mission: always the first", 1, std::nullopt, 0},
                      TurnCase{"one mission after it was played", 1, 0, 0},
                      TurnCase{"empty list leaves the turn as it was", 0, 4, 4},
                      TurnCase{"empty list with an absent key", 0, std::nullopt, 0},
                      TurnCase{"a saved turn beyond the list wraps into it", 3, 7, 2},
                      TurnCase{"a negative saved turn lands inside the list", 3, -5, 2}));

// The turn advances before it is used, so a new save begins with the second mission and reaches
// the first one last.
TEST(OpenWorldController, ThreeMissionsOfATypeArePlayedInTheOrderOneTwoZero) {
  MissionScene s;
  for (int i = 0; i < 3; ++i)
    s.ow->logMission.push_back(&s.missionTemplate("Log" + std::to_string(i), &MissionController::trailer_Logs));
  s.ow->missionType = "Log";
  std::vector<std::string> played;
  for (int run = 0; run < 3; ++run) {
    s.ow->Yes();
    ASSERT_TRUE(s.ow->currentActiveMission) << "run " << run;
    played.push_back(s.ow->currentActiveMission->name());
    // Lets the start finish before the exit, as the later wait lets the return finish before the
    // next Yes.
    s.f.advance(3.0);
    s.ow->ExitMission();
    s.f.advance(3.0);
  }
  EXPECT_EQ(played, (std::vector<std::string>{"Log1(Clone)", "Log2(Clone)", "Log0(Clone)"}));
  EXPECT_EQ(s.saved("LogMission"), 0);
}

TEST(OpenWorldController, AcceptingStartsTheMissionBehindTheLoadingPanel) {
  MissionScene s;
  s.ow->containerMission = {&s.missionTemplate("Container0", &MissionController::trailer_container, Vec3(5, 0, 7)),
                            &s.missionTemplate("Container1", &MissionController::trailer_container, Vec3(8, 0, 9))};
  s.ow->missionType = "Container";
  s.ow->missionTriggerPanel->setActive(true);
  // The state in which the trigger leaves an open dialog; Yes has to restore full speed.
  s.f.engine().time().setTimeScale(0.5f);
  Handle<GameObject> oldTruck = s.gc->playerRef;

  s.ow->Yes();
  EXPECT_FLOAT_EQ(s.f.engine().time().timeScale(), 1.0f);
  EXPECT_FALSE(s.ow->missionTriggerPanel->activeSelf());
  EXPECT_TRUE(s.ow->oWLoadingPanel->activeSelf());
  EXPECT_FLOAT_EQ(s.miniMapUI->alpha(), 0.0f);
  ASSERT_TRUE(s.ow->currentActiveMission);
  // With no saved turn and two missions, the first turn is index 1.
  EXPECT_EQ(s.ow->currentActiveMission->name(), "Container1(Clone)");
  EXPECT_EQ(s.saved("ContainerMission"), 1);
  // The mission's controller put a trailer truck in place of the old one.
  EXPECT_TRUE(s.gc->_cargoTrailer);
  ASSERT_TRUE(s.gc->playerRef);
  EXPECT_NE(s.gc->playerRef.get(), oldTruck.get());
  s.f.step();
  EXPECT_FALSE(oldTruck) << "the old truck is destroyed";

  // About 1.3 s in, the world has been switched over while the loading panel still covers it;
  // after as long again the panel is gone and the minimap is visible.
  s.f.advance(1.3);
  EXPECT_EQ(s.gc->playerRef->transform().position(), Vec3(8, 0, 9));
  EXPECT_FALSE(s.openWorldContent->activeSelf());
  EXPECT_TRUE(s.ow->exitMission->activeSelf());
  EXPECT_EQ(s.miniMap->target.get(), &s.gc->playerRef->transform());
  EXPECT_TRUE(s.ow->oWLoadingPanel->activeSelf());
  s.f.advance(1.3);
  EXPECT_FALSE(s.ow->oWLoadingPanel->activeSelf());
  EXPECT_FLOAT_EQ(s.miniMapUI->alpha(), 1.0f);
  EXPECT_EQ(errors(s), "");
}

TEST(OpenWorldController, AnEmptyMissionListStartsNothingAndKeepsTheTurn) {
  MissionScene s;
  // A nonzero turn, so a reset to 0 would be noticed.
  s.f.engine().save().setInt("WoodenBoxMission", 3);
  s.ow->missionType = "WoodenBox";
  s.ow->Yes();
  EXPECT_FALSE(s.ow->currentActiveMission);
  EXPECT_TRUE(s.f.log.contains(LogLevel::Error, kEmptyListError));
  EXPECT_EQ(s.saved("WoodenBoxMission"), 3);
  s.f.advance(3.0);
  EXPECT_FALSE(s.ow->oWLoadingPanel->activeSelf()) << "the loading panel still goes away";
}

TEST(OpenWorldController, DecliningClosesTheDialogAtFullSpeed) {
  MissionScene s;
  s.ow->missionTriggerPanel->setActive(true);
  s.f.engine().time().setTimeScale(0.5f);
  s.ow->No();
  EXPECT_FALSE(s.ow->missionTriggerPanel->activeSelf());
  EXPECT_FLOAT_EQ(s.f.engine().time().timeScale(), 1.0f);
  EXPECT_FALSE(s.ow->oWLoadingPanel->activeSelf());
}

// A five-treasure hunt started through the dialog, as the trigger leaves it.
class HuntTest : public ::testing::Test {
 protected:
  // With no saved turn the second of the two hunts is chosen, HuntB with its target of 5. The wait
  // of 2.6 s outlasts the loading panel, so each test begins with the hunt under way.
  void SetUp() override {
    s.ow->treasureMission = {&s.hunt("HuntA", "3"), &s.hunt("HuntB", "5")};
    s.ow->missionType = "Treasure";
    s.ow->Yes();
    s.f.advance(2.6);
  }
  // Collects one treasure the way the checkpoint does: by the registered names.
  void pickUp() {
    callByName("IncrementMissionCount");
    callByName("CheckTreasureCount");
  }
  void callByName(const char* name) { call(s, name); }
  MissionScene s;
};

TEST_F(HuntTest, TheCounterRunsFromZeroToTheTarget) {
  EXPECT_EQ(s.ow->currentMission, 1);
  EXPECT_TRUE(s.ow->treasureCountSubPanel->activeSelf());
  EXPECT_EQ(s.ow->treasureCountText->text, "0 / 5");
  for (int i = 0; i < 4; ++i) pickUp();
  EXPECT_EQ(s.ow->treasureCountText->text, "4 / 5");
  // Longer than the 1.1 s that suffices below once the target is reached, so a completion begun
  // too early would show.
  s.f.advance(1.2);
  EXPECT_EQ(s.saved("RotateCam"), 0) << "no completion below the target";
  pickUp();
  EXPECT_EQ(s.ow->treasureCountText->text, "5 / 5");
  s.f.advance(1.1);
  EXPECT_EQ(s.saved("RotateCam"), 1) << "the fifth treasure completes the hunt";
}

TEST_F(HuntTest, CompletionPaysTwoHundredFiftyAndReturnsAFreshTruckToTheResetPoint) {
  s.f.engine().save().setInt("coins", 1000);
  s.f.engine().save().setInt("SelectedVehicle", 1);
  for (int i = 0; i < 5; ++i) pickUp();
  // Taken before time moves on, because playerRef and currentActiveMission will soon point
  // elsewhere or at nothing.
  Handle<GameObject> missionTruck = s.gc->playerRef;
  Handle<GameObject> mission = s.ow->currentActiveMission;
  ASSERT_NE(s.activeVehicle(), nullptr);
  // No time has passed since the fifth treasure: control is withdrawn and the body frozen at once,
  // not in a later step.
  EXPECT_FALSE(s.activeVehicle()->canControl);
  EXPECT_TRUE(s.activeVehicle()->body()->isKinematic());

  // The checks from here on fall 1.1, 3.6, 9.6, 11.6 and 12.2 s after the last treasure. The
  // sequence waits 1, 2.5, 6 and 2 s between its steps, so each check comes shortly after one of
  // them.
  s.f.advance(1.1);
  EXPECT_EQ(s.saved("RotateCam"), 1);
  EXPECT_FALSE(s.controls->activeSelf());
  // Still the old balance; the 250 coins are added in the next step.
  EXPECT_EQ(s.ow->coinsText->text, "1000");
  EXPECT_TRUE(s.ow->coinsAttractionParent->activeSelf());

  s.f.advance(2.5);
  EXPECT_EQ(s.saved("coins"), 1250);
  EXPECT_EQ(s.ow->coinsText->text, "1250");
  EXPECT_TRUE(s.ow->confettiEffect->activeSelf());

  s.f.advance(6.0);
  EXPECT_FALSE(s.ow->treasureCountSubPanel->activeSelf());
  EXPECT_TRUE(s.ow->oWLoadingPanel->activeSelf());
  EXPECT_FALSE(missionTruck) << "the mission truck is gone before the new one drives";
  ASSERT_TRUE(s.gc->playerRef);
  EXPECT_EQ(s.gc->playerRef->transform().position(), s.resetPoint->transform().position());
  EXPECT_TRUE(s.openWorldContent->activeSelf());
  EXPECT_EQ(s.saved("RotateCam"), 0);
  EXPECT_FALSE(s.camera->autoChangeCamera);

  s.f.advance(2.0);
  EXPECT_TRUE(s.controls->activeSelf());
  EXPECT_FALSE(s.ow->confettiEffect->activeSelf());
  EXPECT_FALSE(s.ow->exitMission->activeSelf());
  EXPECT_FALSE(s.ow->oWLoadingPanel->activeSelf());
  // Back to zero, so the next hunt does not begin with this one's count.
  EXPECT_EQ(s.ow->treasureCount, 0);

  s.f.advance(0.6);
  EXPECT_EQ(s.camera->cameraMode, CameraMode::ThirdPerson);
  EXPECT_FALSE(mission);
  EXPECT_EQ(s.saved("coins"), 1250) << "exactly one reward";
  ASSERT_NE(s.activeVehicle(), nullptr);
  // The new truck must be drivable again, with control given back and physics acting on its body.
  EXPECT_TRUE(s.activeVehicle()->canControl);
  EXPECT_FALSE(s.activeVehicle()->body()->isKinematic());
  EXPECT_EQ(errors(s), "");
}

TEST_F(HuntTest, TheRewardHoldsAtTheTopOfTheBalance) {
  // Only 47 below the largest int, 2147483647. Adding 250 would overflow, so the balance has to
  // stop at that limit.
  s.f.engine().save().setInt("coins", 2147483600);
  for (int i = 0; i < 5; ++i) pickUp();
  // Just past the payment, which comes 3.5 s after the last treasure.
  s.f.advance(3.7);
  EXPECT_EQ(s.saved("coins"), 2147483647);
  EXPECT_EQ(s.ow->coinsText->text, "2147483647");
}

TEST(OpenWorldController, AContainerLifterCompletionKeepsTheOldTruckUntilTheLastStep) {
  MissionScene s;
  s.ow->containerLifterMission = {&s.missionTemplate("Lifter0", &MissionController::trailer_ContainerLifter)};
  s.ow->missionType = "ContainerLifter";
  s.ow->Yes();
  s.f.advance(2.6);
  Handle<GameObject> lifter = s.gc->playerRef;
  ASSERT_TRUE(lifter);
  EXPECT_EQ(s.ow->currentMission, 0);

  // Called by its registered name, as this mission has no treasures to count up to a target.
  call(s, "MissionCompleteFunction");
  s.f.advance(1.0 + 2.5 + 6.0 + 0.1);
  // At this point of a treasure hunt the mission truck is already gone; here it is held in
  // previousVehicle until the mission object is removed.
  EXPECT_TRUE(lifter) << "kept while the new truck is made";
  EXPECT_EQ(s.ow->previousVehicle.get(), lifter.get());
  EXPECT_NE(s.gc->playerRef.get(), lifter.get());
  s.f.advance(2.0 + 0.6);
  EXPECT_FALSE(lifter);
  EXPECT_FALSE(s.ow->currentActiveMission);
}

TEST(OpenWorldController, ExitingReturnsWithoutRewardOrCameraChanges) {
  MissionScene s;
  s.f.engine().save().setInt("coins", 700);
  // Completion writes 1 and later 0 to this key, so an unchanged 5 shows that neither write took
  // place.
  s.f.engine().save().setInt("RotateCam", 5);
  s.ow->logMission = {&s.missionTemplate("Log0", &MissionController::truck)};
  s.ow->missionType = "Log";
  s.ow->Yes();
  s.f.advance(2.6);
  Handle<GameObject> mission = s.ow->currentActiveMission;
  Handle<GameObject> missionTruck = s.gc->playerRef;
  s.ow->ExitMission();
  // Leaving skips the celebration, so the truck is replaced almost at once, while the exit button
  // and the mission object go later.
  s.f.advance(0.2);
  EXPECT_FALSE(missionTruck);
  ASSERT_TRUE(s.gc->playerRef);
  EXPECT_EQ(s.gc->playerRef->transform().position(), s.resetPoint->transform().position());
  EXPECT_TRUE(s.openWorldContent->activeSelf());
  s.f.advance(2.6);
  EXPECT_FALSE(s.ow->exitMission->activeSelf());
  EXPECT_FALSE(mission);
  EXPECT_EQ(s.saved("coins"), 700);
  EXPECT_EQ(s.saved("RotateCam"), 5);
  EXPECT_TRUE(s.camera->autoChangeCamera);
  EXPECT_EQ(s.camera->cameraMode, CameraMode::Cockpit);
}

TEST_F(HuntTest, PickupsPastTheTargetAndALateExitDoNotPayAgain) {
  s.f.engine().save().setInt("coins", 1000);
  for (int i = 0; i < 5; ++i) pickUp();
  s.f.step();
  // The counter moves on to 6, but the completion already under way must not start a second time.
  pickUp();  // a sixth treasure taken in the same moment
  EXPECT_EQ(s.ow->treasureCountText->text, "6 / 5");
  // After the payment at 3.5 s and before the return at 9.5 s, when a second way back could
  // disturb the first.
  s.f.advance(4.0);
  s.ow->ExitMission();  // the exit button still shows during the celebration
  // Outlasts what is left of the completion, so a second payment would have reached the balance by
  // now.
  s.f.advance(10.0);
  EXPECT_EQ(s.saved("coins"), 1250) << "one reward";
  EXPECT_TRUE(s.f.log.contains(LogLevel::Warning, "already complete and pays once"));
  ASSERT_TRUE(s.gc->playerRef);
  EXPECT_EQ(s.gc->playerRef->transform().position(), s.resetPoint->transform().position());
}

TEST(OpenWorldController, AMissionThatCannotStartLeavesTheFreeRoamAsItWas) {
  struct Case {
    const char* type;
    // Three ways to fail: an unknown type, an empty type, and a known type whose list is empty.
    int listed;  // log missions in the list
  } cases[] = {{"Ferry", 1}, {"", 1}, {"Log", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("type '") + c.type + "'");
    MissionScene s;
    for (int i = 0; i < c.listed; ++i) s.ow->logMission.push_back(&s.missionTemplate("Log0", &MissionController::truck));
    Handle<GameObject> truck = s.gc->playerRef;
    // Copied before Yes, so the check at the end compares with where the truck stood, not with
    // itself.
    const Vec3 at = truck->transform().position();
    s.ow->missionType = c.type;
    s.ow->Yes();
    s.f.advance(3.0);
    EXPECT_FALSE(s.ow->currentActiveMission);
    EXPECT_TRUE(s.openWorldContent->activeSelf());
    EXPECT_FALSE(s.ow->exitMission->activeSelf());
    EXPECT_FALSE(s.ow->oWLoadingPanel->activeSelf());
    // The same truck, not a fresh copy in the same place.
    EXPECT_EQ(s.gc->playerRef.get(), truck.get());
    EXPECT_EQ(s.gc->playerRef->transform().position(), at);
    EXPECT_TRUE(s.f.log.contains(LogLevel::Error, "mission was started"));
  }
}

}  // namespace
}  // namespace lh::test
