/*
 * Tests the checkpoint chain and the truck's pickup on a stepped engine. A pickup destroys the
 * checkpoint it touches, spawns a coin splash above the truck and raises the static flag
 * checkPointTriggered. The manager sees the flag, waits a short while, drops the dead entry from
 * childs and shows the current and the last checkpoint. Some tests raise the flag or call the
 * manager's pass themselves, while others put the truck on a trigger and let physics do it.
 * Treasures take the same splash but count towards the open world hunt and leave the checkpoint
 * flag alone.
 */
#include <string>
#include <vector>

#include "objectives/ObjectivesFixture.h"
#include "objectives/checkPointTrigger.h"
#include "openworld/TreasureArray.h"

namespace lh::test {
namespace {

class CheckpointsTest : public ObjectivesFixture {
 protected:
  // A manager with its checkpoints as children, started.
  checkPointsManager& manager(int count, int counter = 0) {
    GameObject& root = f.object("CheckPoints");
    // Kept inactive until the children, the component and its counter are in place, so the manager
    // starts with all of them. The step after activation lets its start run.
    root.setActive(false);
    for (int i = 0; i < count; ++i) {
      // Checkpoints stand 30 units apart along z, CP0 at 30 and CP1 at 60, so a truck placed on
      // one does not touch the next.
      GameObject& cp = volume("CP" + std::to_string(i), "CheckPoint", Vec3(0.0f, 1.0f, 30.0f + 30.0f * i));
      cp.transform().setRotation(quatFromEuler(Vec3(0.0f, 10.0f * i, 0.0f)));
      cp.setParent(&root);
    }
    auto& m = root.addComponent<checkPointsManager>();
    m.counter = counter;
    root.setActive(true);
    f.step();
    return m;
  }
  // Which of the manager's checkpoints are shown, by name, in order.
  std::vector<std::string> visible(const checkPointsManager& m) {
    std::vector<std::string> names;
    for (const auto& child : m.gameObject().children())
      if (child->activeSelf()) names.push_back(child->name());
    return names;
  }
  std::vector<std::string> listed(const checkPointsManager& m) {
    std::vector<std::string> names;
    // A handle turns false once its object is destroyed. Such an entry is listed as "<gone>",
    // which tells a dead entry still in the list from one that was removed.
    for (const auto& h : m.childs) names.push_back(h ? h->name() : "<gone>");
    return names;
  }
  void destroyNow(GameObject& go) {
    // The step lets the destruction complete, so handles already read as empty when this returns.
    f.engine().destroy(go);
    f.step();
  }

  // The player's truck with the pickup behaviour and one splash template.
  checkPointTrigger& pickupTruck() {
    GameObject& t = truck();
    auto& pickup = t.addComponent<checkPointTrigger>();
    // The pickup volume around the truck, besides its chassis: both meet each checkpoint.
    auto& around = f.object("PickupVolume", &t).addComponent<BoxCollider>();
    around.setSize(Vec3(4.0f, 3.0f, 9.0f));
    around.setTrigger(true);
    GameObject& splash = f.engine().defineTemplate("CoinSplash");
    pickup.coinsSplash = {splash};
    GameObject& sound = f.object("SplashSound");
    auto& src = sound.addComponent<AudioSource>();
    src.clip = "splash";
    src.playOnAwake = false;
    pickup.splashSound = src;
    f.step(3);
    return pickup;
  }
  // Looks through the root objects of the loaded scenes. Searching backwards from position 0 makes
  // this a prefix match, so a suffix on a spawned copy's name does not matter.
  std::vector<GameObject*> splashes() {
    std::vector<GameObject*> out;
    for (Scene* s : f.engine().loadedScenes())
      for (const auto& go : s->roots())
        if (go->name().rfind("CoinSplash", 0) == 0) out.push_back(go.get());
    return out;
  }
};

TEST_F(CheckpointsTest, StartShowsTheCurrentAndTheLastCheckpoint) {
  checkPointsManager& m = manager(3);
  EXPECT_EQ(checkPointsManager::instance.get(), &m);
  EXPECT_EQ(visible(m), (std::vector<std::string>{"CP0", "CP2"}));
  EXPECT_EQ(m.childs.size(), 3u);
}

TEST_F(CheckpointsTest, EachPickupRevealsTheNextOneAMomentLater) {
  checkPointsManager& m = manager(3);
  // Stands in for the truck's pickup: the checkpoint is destroyed and then the flag is raised by
  // hand, so no physics is involved.
  destroyNow(*m.gameObject().find("CP0"));
  checkPointsManager::checkPointTriggered = true;
  f.advance(0.1);
  EXPECT_EQ(visible(m), (std::vector<std::string>{"CP2"})) << "not before 0.15 seconds";
  // Brings the total to 0.2 seconds, past the delay.
  f.advance(0.1);
  EXPECT_EQ(visible(m), (std::vector<std::string>{"CP1", "CP2"}));
  EXPECT_FALSE(checkPointsManager::checkPointTriggered) << "consumed";

  destroyNow(*m.gameObject().find("CP1"));
  checkPointsManager::checkPointTriggered = true;
  f.advance(0.2);
  // With two of three gone, the remaining checkpoint is both the current and the last one.
  EXPECT_EQ(visible(m), (std::vector<std::string>{"CP2"}));
  EXPECT_EQ(listed(m), (std::vector<std::string>{"CP2"}));
}

TEST_F(CheckpointsTest, OnePassDropsOneDestroyedEntryPerPosition) {
  struct Case {
    const char* name;
    std::vector<int> destroyed;
    int counter;
    std::vector<std::string> listedAfter;
    std::vector<std::string> visibleAfter;
  };
  // The pass moves on one position after each removal, so the entry that slides into the freed
  // place is skipped. With all five destroyed, the list shrinks from 5 to 4, 3 and 2, and two dead
  // entries remain. A dead entry at the counter's position leaves nothing to show there: after {1,
  // 2} with counter 1, CP4 alone appears.
  const Case cases[] = {
      {"one in the middle", {2}, 0, {"CP0", "CP1", "CP3", "CP4"}, {"CP0", "CP4"}},
      {"two in a row at the front", {0, 1}, 0, {"<gone>", "CP2", "CP3", "CP4"}, {"CP4"}},
      {"two in a row, the pass leaves every other", {1, 2}, 1, {"CP0", "<gone>", "CP3", "CP4"}, {"CP4"}},
      {"the last one: nothing left at its position to show", {4}, 0, {"CP0", "CP1", "CP2", "CP3"}, {"CP0"}},
      {"every one", {0, 1, 2, 3, 4}, 0, {"<gone>", "<gone>"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    checkPointsManager& m = manager(5, c.counter);
    // Everything is hidden first, so whatever is visible afterwards was shown by the pass itself.
    for (const auto& child : m.gameObject().children()) child->setActive(false);
    for (int i : c.destroyed) f.engine().destroy(*m.gameObject().find("CP" + std::to_string(i)));
    f.step();
    // Called directly, which bypasses the flag and the delay.
    m.CheckPointsManager();
    EXPECT_EQ(listed(m), c.listedAfter);
    EXPECT_EQ(visible(m), c.visibleAfter);
    // The rows share one engine, so each manager goes away with its children before the next is
    // built.
    destroyNow(m.gameObject());
  }
}

TEST_F(CheckpointsTest, DrivingThroughACheckpointSplashesCoinsAboveTheTruckAndShowsTheNext) {
  checkPointsManager& m = manager(3);
  checkPointTrigger& pickup = pickupTruck();
  GameObject& t = pickup.gameObject();
  GameObject& first = *m.gameObject().find("CP0");
  // Copied by value, because the checkpoint no longer exists when the splash is compared with it.
  const Quat cpRotation = first.transform().rotation();
  // The truck is placed right on CP0, so the overlap arises without driving.
  t.transform().setPosition(Vec3(0.0f, 1.0f, 30.0f));
  ASSERT_TRUE(stepUntil([&] { return !splashes().empty(); }, 0.5));
  const Vec3 truckAt = t.transform().position();
  EXPECT_TRUE(pickup.splashSound->isPlaying());
  f.step();
  EXPECT_FALSE(m.childs[0]) << "the checkpoint is gone by the end of the frame";
  ASSERT_EQ(splashes().size(), 1u) << "one splash, however many of the truck's colliders touched it";
  const Transform& splash = splashes()[0]->transform();
  EXPECT_NEAR(splash.position().y, truckAt.y + 3.9f, 0.05f);
  EXPECT_NEAR(splash.position().x, truckAt.x, 0.05f);
  EXPECT_NEAR(splash.position().z, truckAt.z, 0.05f);
  // A quaternion and its negative describe the same rotation, so the sign of the dot product is
  // dropped. A value above 0.9999 allows a difference of about 1.6 degrees.
  EXPECT_GT(std::abs(glm::dot(splash.rotation(), cpRotation)), 0.9999f) << "turned like the checkpoint";
  f.advance(0.2);
  EXPECT_EQ(visible(m), (std::vector<std::string>{"CP1", "CP2"}));
}

TEST_F(CheckpointsTest, TreasuresSplashAndCountForTheHuntInOrder) {
  GameObject& worldObj = f.object("OpenWorld");
  // The mission list and the current mission have to be set before the controller comes alive.
  worldObj.setActive(false);
  auto& world = worldObj.addComponent<OpenWorldController>();
  auto& hunt = f.object("Hunt").addComponent<TreasureArray>();
  hunt.treasureCountTarget = "3";
  world.treasureMission = {hunt};
  world.currentMission = 0;
  worldObj.setActive(true);
  checkPointTrigger& pickup = pickupTruck();
  GameObject& treasure = volume("Chest", "Treasure", Vec3(0.0f, 1.0f, 30.0f), Vec3(2.0f));
  pickup.transform().setPosition(Vec3(0.0f, 1.0f, 30.0f));
  ASSERT_TRUE(stepUntil([&] { return !splashes().empty(); }, 0.5));
  f.step();
  EXPECT_EQ(world.treasureCount, 1) << "counted towards the hunt, which wants three";
  EXPECT_FALSE(checkPointsManager::checkPointTriggered) << "treasures are not checkpoints";
  EXPECT_EQ(splashes().size(), 1u);
  EXPECT_NEAR(splashes()[0]->transform().position().y, pickup.transform().position().y + 3.9f, 0.05f);
  (void)treasure;
  EXPECT_EQ(f.engine().find("Chest"), nullptr);
}

TEST_F(CheckpointsTest, SplashIsChosenUniformlyAmongTheTemplates) {
  checkPointTrigger& pickup = pickupTruck();
  GameObject& second = f.engine().defineTemplate("CoinSplash2");
  pickup.coinsSplash.push_back(second);
  int picks[2] = {0, 0};
  for (int i = 0; i < 400; ++i) {
    pickup.CoinsSplashManager();
    ++picks[pickup.currentSplash == second ? 1 : 0];
  }
  // With two templates, 400 picks give 200 each on average with a standard deviation of 10. The
  // bound of 150 lies five deviations below, so a fair choice practically never fails.
  EXPECT_GT(picks[0], 150);
  EXPECT_GT(picks[1], 150);
}

TEST_F(CheckpointsTest, WithoutSplashTemplatesThePickupStillCounts) {
  checkPointsManager& m = manager(2);
  checkPointTrigger& pickup = pickupTruck();
  pickup.coinsSplash.clear();
  pickup.transform().setPosition(Vec3(0.0f, 1.0f, 30.0f));
  // There is no splash to wait for here, so the emptied handle of the first checkpoint marks the
  // pickup.
  ASSERT_TRUE(stepUntil([&] { return m.childs[0].isEmpty(); }, 0.5));
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "coinsSplash is empty"));
  EXPECT_TRUE(splashes().empty());
}

}  // namespace
}  // namespace lh::test
