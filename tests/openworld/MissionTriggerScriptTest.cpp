/*
 * Checks how a trigger volume turns the player's arrival into a mission dialog. The tests call
 * onTriggerEnter and onTriggerExit directly, so no physics is involved: a collider with the
 * player's tag fills the OpenWorldController's dialog, sets the mission type and halves the time
 * scale, and leaving undoes the pause. Entering starts no mission; that takes the dialog's Yes.
 */
#include "openworld/MissionTriggerScript.h"

#include <gtest/gtest.h>

#include <string>

#include "MissionScene.h"
#include "platform/physics/Collider.h"

namespace lh::test {
namespace {

class TriggerScene : public MissionScene {
 public:
  // The base constructor has already run, so the OpenWorldController and its panels exist when the
  // trigger is added.
  TriggerScene() {
    GameObject& volume = f.object("TreasureTrigger");
    trigger = &volume.addComponent<MissionTriggerScript>();
    trigger->playerTag = "Player";
    trigger->title = "Treasure hunt";
    trigger->context = "Find the chests.";
    trigger->icon = "chest";
    // A different object from the scene's own reset point, so a test can see the trigger's one
    // replace it.
    trigger->playerResetPoint = &f.object("TriggerReset").transform();
    GameObject& truckBody = f.object("TruckBody");
    truckBody.setTag("Player");
    truck = &truckBody.addComponent<BoxCollider>();
    GameObject& car = f.object("Car");
    car.setTag("TrafficCar");
    other = &car.addComponent<BoxCollider>();
  }
  MissionTriggerScript* trigger = nullptr;
  Collider* truck = nullptr;
  Collider* other = nullptr;
};

TEST(MissionTriggerScript, ThePlayerEnteringOpensTheFilledDialogAtHalfSpeed) {
  TriggerScene s;
  s.trigger->isTreasureHuntMission = true;
  s.trigger->onTriggerEnter(*s.truck);
  EXPECT_TRUE(s.ow->missionTriggerPanel->activeSelf());
  EXPECT_EQ(s.ow->titleText->text, "Treasure hunt");
  EXPECT_EQ(s.ow->contextText->text, "Find the chests.");
  EXPECT_EQ(s.ow->icon->sprite, "chest");
  EXPECT_EQ(s.ow->missionType, "Treasure");
  EXPECT_EQ(s.ow->resetPoint.get(), s.trigger->playerResetPoint.get());
  EXPECT_FLOAT_EQ(s.f.engine().time().timeScale(), 0.5f);
}

TEST(MissionTriggerScript, OtherCollidersAreIgnored) {
  TriggerScene s;
  // With a mission flag set, the collider's tag is the one thing that can keep the type empty.
  s.trigger->isLogMission = true;
  s.trigger->onTriggerEnter(*s.other);
  EXPECT_FALSE(s.ow->missionTriggerPanel->activeSelf());
  EXPECT_EQ(s.ow->missionType, "");
  EXPECT_FLOAT_EQ(s.f.engine().time().timeScale(), 1.0f);
}

TEST(MissionTriggerScript, DrivingOutClosesTheDialogAtFullSpeedAndStartsNothing) {
  TriggerScene s;
  s.trigger->isLogMission = true;
  // Something must be available to start, or the checks below would pass for want of a mission.
  s.ow->logMission = {&s.missionTemplate("Log0", &MissionController::truck)};
  s.trigger->onTriggerEnter(*s.truck);
  s.trigger->onTriggerExit(*s.truck);
  EXPECT_FALSE(s.ow->missionTriggerPanel->activeSelf());
  EXPECT_FLOAT_EQ(s.f.engine().time().timeScale(), 1.0f);
  s.f.advance(3.0);
  EXPECT_FALSE(s.ow->currentActiveMission);
  // Asks for the key, not its value: with one mission the first turn saves 0, which a plain read
  // could confuse with nothing saved.
  EXPECT_FALSE(s.f.engine().save().hasKey("LogMission"));
}

struct FlagCase {
  std::vector<bool MissionTriggerScript::*> flags;
  const char* expected;
};

TEST(MissionTriggerScript, TheFirstFlagSetChoosesTheMissionType) {
  // In the two-flag rows the expected winner is set last, so the choice depends on the trigger's
  // own order: Log before CarTransportation, Container before WoodenBox. With no flag the earlier
  // type stays, yet the dialog still opens.
  const std::vector<FlagCase> cases = {
      {{&MissionTriggerScript::isTreasureHuntMission}, "Treasure"},
      {{&MissionTriggerScript::isLogMission}, "Log"},
      {{&MissionTriggerScript::isContainerMission}, "Container"},
      {{&MissionTriggerScript::isContainerLifterMission}, "ContainerLifter"},
      {{&MissionTriggerScript::isWoodenBoxMission}, "WoodenBox"},
      {{&MissionTriggerScript::isCarTransportationMission}, "CarTransportation"},
      {{&MissionTriggerScript::isCarTransportationMission, &MissionTriggerScript::isLogMission}, "Log"},
      {{&MissionTriggerScript::isWoodenBoxMission, &MissionTriggerScript::isContainerMission}, "Container"},
      {{}, "Previous"},
  };
  for (const FlagCase& c : cases) {
    // A new scene for each row, since flags, dialog and time scale would carry over.
    TriggerScene s;
    s.ow->missionType = "Previous";
    for (bool MissionTriggerScript::*flag : c.flags) s.trigger->*flag = true;
    s.trigger->onTriggerEnter(*s.truck);
    EXPECT_EQ(s.ow->missionType, c.expected);
    EXPECT_TRUE(s.ow->missionTriggerPanel->activeSelf()) << c.expected;
  }
}

TEST(MissionTriggerScript, WithoutAnOpenWorldControllerTheEntryIsReported) {
  TriggerScene s;
  // Clears the static alone; the controller object still exists but can no longer be reached
  // through it.
  OpenWorldController::instance.reset();
  s.trigger->onTriggerEnter(*s.truck);
  EXPECT_TRUE(s.f.log.contains(LogLevel::Error, "there is no OpenWorldController"));
}

}  // namespace
}  // namespace lh::test
