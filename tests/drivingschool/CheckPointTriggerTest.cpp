// The judge on the truck, in a small scene: what each kind of volume does on
// entry, inside and on exit, with the indicator, the light and the balance.
#include <gtest/gtest.h>

#include <string>

#include "drivingschool/DS_CheckPointTrigger.h"
#include "drivingschool/DS_LightController.h"
#include "drivingschool/DS_TriggerCollider.h"
#include "drivingschool/DrivingSchoolTypes.h"
#include "game/SaveKeys.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/MeshRenderer.h"
#include "road/TrafficLight.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

// The tests pass colliders straight to the judge's enter and exit calls, so no overlap is
// simulated and no volume needs a position. What they read back is the judge's public state and
// the coin balance in the engine's save.
class CheckPointTriggerTest : public ::testing::Test {
 protected:
  Fixture f;
  DS_CheckPointTrigger* judge = nullptr;

  void SetUp() override {
    registerPhysicsTypes(f.engine().types());
    registerDrivingSchoolTypes(f.engine().types());
    // The indicators and the scene's light are static and outlive the fixture, so a value left by
    // one test would reach the next one in the same process.
    DS_LightController::isLeft = DS_LightController::isRight = false;
    TrafficLight::instance.reset();
    GameObject& truck = f.object("Truck");
    judge = &truck.addComponent<DS_CheckPointTrigger>();
    coins(1000);
  }

  void coins(int n) { f.engine().save().set(keys::coins, n); }
  int coins() { return f.engine().save().get(keys::coins); }

  // A rule volume with its flags, tagged for the judge.
  BoxCollider& volume(const std::string& name, void (*flags)(DS_TriggerCollider&), const char* tag = "DSOperations") {
    GameObject& go = f.object(name);
    go.setTag(tag);
    // With null flags no DS_TriggerCollider is added at all. The pedestrian tests rely on that,
    // since walkers are known by their tag alone, and so does the test of a volume without rules.
    if (flags) flags(go.addComponent<DS_TriggerCollider>());
    BoxCollider& c = go.addComponent<BoxCollider>();
    c.setTrigger(true);
    return c;
  }
};

TEST_F(CheckPointTriggerTest, ATurnPaysWithItsIndicatorAndTakesWithout) {
  struct Case {
    bool leftOn;
    bool followed;
  };
  for (const Case c : {Case{true, true}, Case{false, false}}) {
    SCOPED_TRACE(c.leftOn ? "left indicator on" : "left indicator off");
    coins(1000);
    // The entry of the previous round left this set, and while it is set a further entry is not
    // judged. Without the reset the second case would see no verdict.
    judge->dsOperationHandled = false;
    DS_LightController::isLeft = c.leftOn;
    BoxCollider& turn = volume(c.leftOn ? "TurnA" : "TurnB", [](DS_TriggerCollider& t) { t.isLeftTurn = true; });
    judge->onTriggerEnter(turn);
    EXPECT_TRUE(judge->dsOperationHandled);
    EXPECT_EQ(judge->ruleViolatedCheck, !c.followed);
    EXPECT_EQ(judge->currentContext, c.followed ? "  Rule Followed:  " : "  Rule Violated:  ");
    // A sign and at least two digits. This has to be an ASSERT, because the lines below index the
    // text and parse what follows the sign.
    ASSERT_GE(judge->currentCredit.size(), 3u);
    EXPECT_EQ(judge->currentCredit[0], c.followed ? '+' : '-');
    // The amount may be any value from 30 to 54, so it is read from the text and then compared
    // with the balance: "+42" must leave 1042 coins, "-42" must leave 958.
    const int amount = std::stoi(judge->currentCredit.substr(1));
    EXPECT_GE(amount, 30);
    EXPECT_LE(amount, 54);
    EXPECT_EQ(coins(), 1000 + (c.followed ? amount : -amount)) << "the balance changes at once";
  }
}

TEST_F(CheckPointTriggerTest, TheBalanceMayGoBelowZero) {
  coins(10);
  judge->RuleViolated();
  EXPECT_LT(coins(), 0);
  // The largest fine of 54 leaves 10 - 54 = -44, the smallest of 30 leaves -20, so the balance is
  // not clamped at zero.
  EXPECT_GE(coins(), 10 - 54);
}

TEST_F(CheckPointTriggerTest, WhileAPopupIsUpAnotherEntryIsNotJudged) {
  DS_LightController::isRight = true;
  BoxCollider& first = volume("First", [](DS_TriggerCollider& t) { t.isRightTurn = true; });
  BoxCollider& second = volume("Second", [](DS_TriggerCollider& t) { t.isRoadClosed = true; });
  judge->onTriggerEnter(first);
  const int after = coins();
  judge->onTriggerEnter(second);
  EXPECT_EQ(coins(), after);
  // The popup's going lets the next entry through.
  judge->onTriggerExit(second);
  // Clearing the flag by hand stands in for the popup closing. The exit just before balances the
  // ignored entry, so the next one is a first contact again.
  judge->dsOperationHandled = false;
  judge->onTriggerEnter(second);
  EXPECT_LT(coins(), after);
}

TEST_F(CheckPointTriggerTest, AVolumeIsEnteredAndLeftOnceWhateverTheTruckTouchesItWith) {
  BoxCollider& stop = volume("Stop", [](DS_TriggerCollider& t) { t.isStopSign = true; });
  // Two of the truck's colliders go in, one comes out: the truck is still inside.
  judge->onTriggerEnter(stop);
  // Contacts are counted for the volume: the second entry brings no new judgement, and only the
  // exit that matches the first entry counts as leaving.
  judge->onTriggerEnter(stop);
  judge->onTriggerExit(stop);
  // The flag tells that the stop rule has been decided. It is still false here because a missed
  // stop can only be known once the truck is out.
  EXPECT_FALSE(judge->checkStopSign);
  EXPECT_EQ(coins(), 1000);
  judge->onTriggerExit(stop);
  EXPECT_TRUE(judge->checkStopSign) << "never stopped: violated on leaving";
  EXPECT_LT(coins(), 1000);
}

TEST_F(CheckPointTriggerTest, TwoPedestriansAtOnceAreOneViolation) {
  BoxCollider& a = volume("WalkerA", nullptr, "Civilian");
  BoxCollider& b = volume("WalkerB", nullptr, "Civilian");
  judge->onTriggerEnter(a);
  const int after = coins();
  EXPECT_LT(after, 1000);
  // The first walker is still in contact, so this entry costs nothing.
  judge->onTriggerEnter(b);
  EXPECT_EQ(coins(), after);
  // WalkerB is still inside at this point. It takes the leaving of one walker, not of both, for
  // the next contact to be charged.
  judge->onTriggerExit(a);
  judge->onTriggerEnter(a);
  EXPECT_LT(coins(), after) << "once one is left behind, the next contact counts again";
}

TEST_F(CheckPointTriggerTest, BadVolumesAreNamedAndJudgeNothing) {
  BoxCollider& bare = volume("NoFlags", nullptr);
  judge->onTriggerEnter(bare);
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "'NoFlags' has no DS_TriggerCollider"));
  // Cleared so that the second volume is judged on its own, whatever the first entry left behind.
  judge->dsOperationHandled = false;

  BoxCollider& light = volume("LightRule", [](DS_TriggerCollider& t) { t.isTrafficLights = true; });
  judge->onTriggerEnter(light);
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "'LightRule' judges a traffic light, but the scene has none"));
  EXPECT_EQ(coins(), 1000) << "the learner is not charged for a missing light";
}

TEST_F(CheckPointTriggerTest, TheLightIsJudgedByItsGreenLamp) {
  GameObject& pole = f.object("Light");
  // The pole stays inactive until its lamps and colour are set, so whatever runs on activation
  // finds them assigned.
  pole.setActive(false);
  TrafficLight& light = pole.addComponent<TrafficLight>();
  for (const char* lamp : {"Red", "Yellow", "Green"}) {
    GameObject& l = f.object(lamp, &pole);
    MeshRenderer& r = l.addComponent<MeshRenderer>();
    if (std::string(lamp) == "Red") light.redLight = &r;
    if (std::string(lamp) == "Yellow") light.yellowLight = &r;
    if (std::string(lamp) == "Green") light.greenLight = &r;
  }
  light.currentColor = TrafficLight::LightColor::Green;
  pole.setActive(true);
  f.step();
  BoxCollider& rule = volume("LightRule", [](DS_TriggerCollider& t) { t.isTrafficLights = true; });
  judge->onTriggerEnter(rule);
  EXPECT_FALSE(judge->ruleViolatedCheck);
  EXPECT_GT(coins(), 1000);
}

}  // namespace
}  // namespace lh::test
