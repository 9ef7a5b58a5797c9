/*
 * Checks how VehicleManager, sitting on the player truck, reacts to the trigger volumes the truck
 * enters and to a container that lands on it. Most tests build the controller and the truck, place
 * a tagged volume down the road and move the truck into it, then read the manager's flags, the
 * game state or the visible panels. Obstacles start a delayed mode, a fail volume ends the run,
 * and the container lifter depends on a pick-up pose that comes from the level or is set by hand.
 * Tests that loop over cases either reset the panels between passes or destroy the objects and
 * build them again.
 */
#include <string>
#include <vector>

#include "objectives/ObjectivesFixture.h"

namespace lh::test {
namespace {

class VehicleManagerTest : public ObjectivesFixture {
 protected:
  // Holds references into the engine's objects, so a rig must not be used once its truck has been
  // destroyed.
  struct Rig {
    GameObject& truck;
    VehicleManager& manager;
  };
  Rig playerTruck() {
    GameObject& t = truck();
    auto& manager = t.addComponent<VehicleManager>();
    // Gives the new manager a few steps to start before a test moves the truck.
    f.step(3);
    return {t, manager};
  }
  // An obstacle trigger with the pose the truck is held at as its first child.
  GameObject& obstacle(const std::string& tag, Vec3 at) {
    GameObject& go = volume(tag, tag, at);
    // Parented to the trigger as its only child, because the truck is held at the trigger's first
    // child. The pose lies 2 units beyond the trigger's centre, so a held truck can be told from
    // one that merely arrived.
    pose("HoldHere", at + Vec3(0.0f, 0.0f, 2.0f), 0.0f, &go);
    return go;
  }
  // The order here must match the expected lists in the obstacle test: containers, barrages,
  // cones, woods.
  std::vector<bool> flags(const VehicleManager& m) { return {m.containers, m.barrages, m.cones, m.woods}; }
};

TEST_F(VehicleManagerTest, PublishesItselfWhenCreated) {
  controller();
  auto [t, manager] = playerTruck();
  EXPECT_EQ(VehicleManager::instance.get(), &manager);
}

TEST_F(VehicleManagerTest, EachEnablingRefreshesTheMirrors) {
  GameObject& mirrorsObj = f.object("Mirrors");
  // Kept inactive while its fields are filled in, so the mirror controller is first enabled with
  // its references already set. The truck below is built the same way.
  mirrorsObj.setActive(false);
  auto& mirrors = mirrorsObj.addComponent<SideMirrorController>();
  mirrors.rightMirror = f.object("RightMirror", &mirrorsObj);
  mirrors.leftMirror = f.object("LeftMirror", &mirrorsObj);
  mirrors.rightMirrorIcon = f.object("RightIcon", &mirrorsObj).addComponent<Image>();
  mirrors.leftMirrorIcon = f.object("LeftIcon", &mirrorsObj).addComponent<Image>();
  mirrors.isRightMirror = true;
  mirrors._deviceMemory = 4096;
  mirrorsObj.setActive(true);
  controller();
  GameObject& truckObj = f.object("Truck");
  truckObj.setActive(false);
  auto& manager = truckObj.addComponent<VehicleManager>();
  GameObject& cam = f.object("RightMirrorCam", &truckObj);
  cam.setActive(false);
  manager.rightMirrorCam = cam;
  truckObj.setActive(true);
  EXPECT_TRUE(cam.activeSelf()) << "the right mirror is on, so its camera comes on with the truck";
  // Switched off by hand so that the second enabling has something to restore; otherwise the check
  // would pass on the result of the first.
  cam.setActive(false);
  truckObj.setActive(false);
  truckObj.setActive(true);
  EXPECT_TRUE(cam.activeSelf()) << "and again on the next enabling";
  EXPECT_EQ(f.log.count(LogLevel::Error), 0);
}

TEST_F(VehicleManagerTest, EachObstacleSetsOnlyItsOwnFlagHoldsTheTruckAndStartsTheObstacleMode) {
  struct Case {
    const char* tag;
    std::vector<bool> expected;
  };
  const Case cases[] = {
      {"ContainerTrigger", {true, false, false, false}},
      {"BarrageTrigger", {false, true, false, false}},
      {"ConesTrigger", {false, false, true, false}},
      {"WoodsTrigger", {false, false, false, true}},
  };
  GameControllerScript& gc = controller();
  auto [t, manager] = playerTruck();
  // The same truck and manager serve all four cases, with triggers at z = 30, 60, 90 and 120. Each
  // expected list therefore also proves that the flag set by the previous obstacle was cleared.
  float z = 30.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    GameObject& trigger = obstacle(c.tag, Vec3(0.0f, 1.0f, z));
    // Puts the panels back to their driving state, or the checks after the delay would pass on
    // what the previous case left behind.
    gc.avoidCollisionPanel->setActive(false);
    gc.canvasController->setActive(true);
    teleport(t, Vec3(0.0f, 1.0f, z));
    EXPECT_EQ(flags(manager), c.expected);
    EXPECT_EQ(trigger.tag(), "Untagged") << "spent, so it fires once";
    EXPECT_TRUE(body(t).isKinematic());
    EXPECT_FALSE(vehicle(t).canControl);
    f.advance(1.1);
    EXPECT_TRUE(shown("avoidCollisionPanel")) << "the obstacle mode comes a second later";
    EXPECT_FALSE(shown("canvasController"));
    EXPECT_LT(glm::length(t.transform().position() - Vec3(0.0f, 1.0f, z + 2.0f)), 1e-3f)
        << "held at the trigger's first child";
    z += 30.0f;
  }
}

TEST_F(VehicleManagerTest, DrivingThroughTheSameObstacleTwiceStartsTheObstacleModeOnce) {
  GameControllerScript& gc = controller();
  auto [t, manager] = playerTruck();
  obstacle("ConesTrigger", Vec3(0.0f, 1.0f, 30.0f));
  teleport(t, Vec3(0.0f, 1.0f, 30.0f));
  f.advance(1.2);
  ASSERT_TRUE(shown("avoidCollisionPanel"));

  // Hiding the panel and clearing the flag makes a second firing visible: either would be set
  // again if the spent trigger still worked.
  gc.avoidCollisionPanel->setActive(false);
  manager.cones = false;
  teleport(t, Vec3(0.0f, 1.0f, 0.0f));
  teleport(t, Vec3(0.0f, 1.0f, 30.0f));
  f.advance(1.2);
  EXPECT_FALSE(shown("avoidCollisionPanel"));
  EXPECT_FALSE(manager.cones);
}

TEST_F(VehicleManagerTest, AFailVolumeEndsTheRunOnlyWhilePlaying) {
  struct Case {
    GameControllerScript::GameState before;
    GameControllerScript::GameState after;
    bool dialog;
  };
  // Only the playing state may turn into game over. The cleared and paused states must come
  // through unchanged and without the dialogue.
  const Case cases[] = {
      {GameState::isGamePlay, GameState::isGameOver, true},
      {GameState::isLevelClear, GameState::isLevelClear, false},
      {GameState::isPause, GameState::isPause, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.before));
    GameControllerScript& gc = controller();
    auto [t, manager] = playerTruck();
    GameObject& fail = volume("Water", "LevelFailed", Vec3(0.0f, 1.0f, 50.0f));
    gc.currentState = c.before;
    t.transform().setPosition(Vec3(0.0f, 1.0f, 50.0f));
    f.step(3);
    EXPECT_EQ(gc.currentState, c.after);
    EXPECT_EQ(shown("gameOverDialogue"), c.dialog);
    // Each case starts from a new controller, truck and volume, so the old ones are removed and a
    // step is run before the next pass builds its own.
    for (Object* o : std::initializer_list<Object*>{&gc.gameObject(), &t, &fail}) f.engine().destroy(*o);
    f.step();
  }
}

TEST_F(VehicleManagerTest, OtherTagsDoNothing) {
  GameControllerScript& gc = controller();
  auto [t, manager] = playerTruck();
  volume("Scenery", "Untagged", Vec3(0.0f, 1.0f, 30.0f));
  teleport(t, Vec3(0.0f, 1.0f, 30.0f));
  f.advance(1.2);
  EXPECT_EQ(flags(manager), (std::vector<bool>{false, false, false, false}));
  EXPECT_EQ(gc.currentState, GameState::isGamePlay);
  EXPECT_FALSE(body(t).isKinematic());
}

TEST_F(VehicleManagerTest, ContainerLifterTakesItsPickUpPoseFromTheLevelTwoSecondsAfterItStarts) {
  for (bool career : {true, false}) {
    SCOPED_TRACE(career);
    GameControllerScript& gc = controller();
    gc.careerMode = career;
    LevelController& lc = level();
    GameObject& pick = pose("PickPos", Vec3(4.0f, 1.0f, 9.0f));
    lc._pickPosContainer = pick.transform();
    GameObject& t = truck();
    auto& manager = t.addComponent<VehicleManager>();
    manager.containerLifter = true;
    // Sampled at 1.9 s and 2.1 s, on both sides of the two-second wait.
    f.advance(1.9);
    EXPECT_TRUE(manager._positionReset.isEmpty());
    f.advance(0.2);
    // The comparison must equal the career flag: in career mode the pose is the level's pick-up
    // spot, and outside it the manager must not have taken that spot.
    EXPECT_EQ(manager._positionReset.get() == &pick.transform(), career);
    for (Object* o : std::initializer_list<Object*>{&gc.gameObject(), &lc.gameObject(), &t, &pick})
      f.engine().destroy(*o);
    f.step();
  }
}

TEST_F(VehicleManagerTest, TheLifterPicksUpTheContainerItHitsAndIsPlacedAtItsPickUpPose) {
  GameControllerScript& gc = controller();
  GameObject& t = truck();
  auto& manager = t.addComponent<VehicleManager>();
  manager.containerLifter = true;
  GameObject& pick = pose("PickPos", Vec3(0.0f, 1.0f, -12.0f), 90.0f);
  // Set directly, so this test needs no level to supply the pose.
  manager._positionReset = pick.transform();
  f.step(3);

  GameObject& container = f.object("Container");
  container.setTag("CheckPoint");
  // The box is 2 units high, so its underside starts at y = 3.5. Its body is not kinematic, so it
  // falls onto the truck and makes a real collision.
  container.transform().setPosition(Vec3(0.0f, 4.5f, 0.0f));
  container.addComponent<BoxCollider>().setSize(Vec3(2.0f));
  container.addComponent<Rigidbody>();
  ASSERT_TRUE(stepUntil([&] { return container.parent() == &t; }, 2.0)) << "dropped onto the lifter, it is taken up";
  EXPECT_LT(glm::length(gc.playerRef->transform().position() - pick.transform().position()), 0.1f);
}

}  // namespace
}  // namespace lh::test
