/*
 * Tests the swipe that clears an obstacle from the truck's way. A flag on the vehicle manager says
 * what was hit; opening the panel picks the matching animator and camera, moving the slider feeds
 * the animator, and reaching the end closes the panel after a short delay. A table describes the
 * four obstacles, and a shared scene wires them to the controllers. A test must set the hit flag
 * before it opens the panel, since the choice is made on opening.
 */
#include "operations/AvoidCollisionController.h"

#include <array>
#include <string>

#include "SliderOperationScene.h"

namespace lh::test {
namespace {

// Pointers to members let one test body serve the four obstacles: hit is the flag on the vehicle
// manager, own its counterpart on the controller. The index is also the position in the scene's
// anims and cams arrays, so it must equal the row number.
struct ObstacleCase {
  bool VehicleManager::*hit;
  bool AvoidCollisionController::*own;
  const char* param;
  const char* message;
  std::size_t index;
};

const ObstacleCase kObstacles[] = {
    {&VehicleManager::containers, &AvoidCollisionController::container, "ContainerAway",
     "Swipe Right to sideways the Containers ", 0},
    {&VehicleManager::barrages, &AvoidCollisionController::barrage, "BarrageAway",
     "Swipe Right to sideways the Barrages ", 1},
    {&VehicleManager::cones, &AvoidCollisionController::cones, "ConesAway", "Swipe Right to sideways the Cones ", 2},
    {&VehicleManager::woods, &AvoidCollisionController::wood, "WoodsAway", "Swipe Right to sideways the Woods ", 3},
};

// The level's four obstacles, the truck's manager that says which one was hit,
// and the obstacle panel that the gameplay controller opens.
struct ObstacleScene : SliderOperationScene {
  ObstacleScene() : SliderOperationScene(9) {
    GameObject& levelObject = hidden("Level");
    level = &levelObject.addComponent<LevelController>();
    LevelController::instance = level;
    GameObject& truck = hidden("Truck");
    vehicle = &truck.addComponent<VehicleManager>();
    VehicleManager::instance = vehicle;

    const char* names[] = {"Containers", "Barrages", "Cones", "Woods"};
    for (std::size_t i = 0; i < 4; ++i) {
      // Every animator gets just its own parameter, taken from the table row with the same index.
      // The names above must therefore keep the order of the table.
      anims[i] = &animator(names[i], {kObstacles[i].param}, {});
      cams[i] = &camera(std::string(names[i]) + "Cam", false);
    }
    level->containerAnim = anims[0];
    level->containerCam = cams[0];
    level->barrageAnim = anims[1];
    level->barrageCam = cams[1];
    level->conesAnim = anims[2];
    level->conesCam = cams[2];
    level->woodsAnim = anims[3];
    level->woodsCam = cams[3];

    avoid = &addOperation<AvoidCollisionController>("ManageSlider", false);
    gc->avoidCollisionPanel = panel;
    cameraObj = &hidden("CameraObj");
    canvasController = &hidden("CanvasController");
    gc->cameraObj = cameraObj;
    gc->canvasController = canvasController;
  }

  void hit(const ObstacleCase& k) {
    // Clearing the four flags first leaves exactly one set, even when a test moves on from an
    // earlier obstacle.
    vehicle->containers = vehicle->barrages = vehicle->cones = vehicle->woods = false;
    vehicle->*k.hit = true;
  }
  // The order follows the index in kObstacles, so a flag can be compared by position.
  std::array<bool, 4> ownFlags() const { return {avoid->container, avoid->barrage, avoid->cones, avoid->wood}; }

  LevelController* level = nullptr;
  VehicleManager* vehicle = nullptr;
  AvoidCollisionController* avoid = nullptr;
  std::array<Animator*, 4> anims{};
  std::array<GameObject*, 4> cams{};
  GameObject* cameraObj = nullptr;
  GameObject* canvasController = nullptr;
};

class ObstacleClearing : public ::testing::TestWithParam<std::size_t> {};

TEST_P(ObstacleClearing, OneSwipeToTheEndPushesTheObstacleAsideAndHandsTheTruckBack) {
  const ObstacleCase& k = kObstacles[GetParam()];
  ObstacleScene s;
  s.hit(k);
  // A leftover position makes the reset on opening visible. Setting it without notification keeps
  // it from reaching any listener.
  s.horizontal->setValueWithoutNotify(0.7f);
  s.open();
  EXPECT_EQ(AvoidCollisionController::instance.get(), s.avoid);

  EXPECT_FLOAT_EQ(s.horizontal->value(), 0.0f);
  const std::array<bool, 4> own = s.ownFlags();
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(own[i], i == k.index) << i;
  EXPECT_EQ(s.avoid->currentAnim.get(), s.anims[k.index]);
  EXPECT_EQ(s.avoid->currentCam.get(), s.cams[k.index]);
  EXPECT_TRUE(s.cams[k.index]->activeSelf());
  s.expectMessageAfter(k.message, 0.5);

  // Going back from 0.999 to 0.2 shows that the obstacle follows the slider in both directions,
  // and that almost reaching the end does not count.
  for (float x : {0.5f, 0.999f, 0.2f}) {
    s.horizontal->setValue(x);
    EXPECT_FLOAT_EQ(s.anims[k.index]->getFloat(k.param), x);
  }
  // Half a second is longer than the 0.15 seconds allowed for the hand-back below, so one started
  // too early would have closed the panel by now.
  s.f.advance(0.5);
  EXPECT_TRUE(s.panel->activeSelf()) << "short of the end nothing is handed back";
  s.horizontal->setValue(1.0f);
  EXPECT_FLOAT_EQ(s.anims[k.index]->getFloat(k.param), 1.0f);
  // Only the container flag is cleared; the others stay until the panel opens again.
  EXPECT_EQ(s.avoid->container, false);
  // In the container row this is the same flag as above and must be false; in rows 1 to 3 it must
  // still be true.
  EXPECT_EQ(s.avoid->*k.own, k.index != 0);
  // The hand-back is delayed: the panel is still open right after the swipe and closed 0.15
  // seconds later.
  EXPECT_TRUE(s.panel->activeSelf());
  s.f.advance(0.15);
  EXPECT_FALSE(s.panel->activeSelf());
  EXPECT_TRUE(s.cameraObj->activeSelf());
  EXPECT_TRUE(s.canvasController->activeSelf());
  EXPECT_EQ(s.blender->defaultBlend, BlendStyle::HardOut);
  // The other animators must still hold the scene's marker value, which shows that the slider
  // wrote to none of them.
  for (std::size_t i = 0; i < 4; ++i) {
    if (i != k.index) {
      EXPECT_FLOAT_EQ(s.anims[i]->getFloat(kObstacles[i].param), SliderOperationScene::kUnset);
    }
  }
  EXPECT_EQ(s.errorsMentioning("AvoidCollisionController"), 0);
}

// The parameter names are unique and purely alphanumeric, as test names have to be.
INSTANTIATE_TEST_SUITE_P(EachObstacle, ObstacleClearing, ::testing::Values(0u, 1u, 2u, 3u),
                         [](const auto& p) { return std::string(kObstacles[p.param].param); });

TEST(AvoidCollisionController, ReopeningClearsTheNextObstacleAndLeavesTheLastOneAside) {
  ObstacleScene s;
  s.hit(kObstacles[1]);
  s.open();
  s.horizontal->setValue(1.0f);
  s.f.advance(0.5);
  ASSERT_FALSE(s.panel->activeSelf());
  // The old flag is still set here, so the later check of the flags proves that reopening clears
  // it.
  ASSERT_TRUE(s.avoid->barrage);

  s.hit(kObstacles[2]);
  s.panel->setActive(true);
  s.f.step();
  // The slider goes from 1 back to 0 on reopening. If that change reached the previous animator,
  // the barrage would slide back into the way.
  EXPECT_FLOAT_EQ(s.horizontal->value(), 0.0f);
  EXPECT_FLOAT_EQ(s.anims[1]->getFloat("BarrageAway"), 1.0f) << "the rewind left the barrage where it was pushed";
  EXPECT_EQ(s.ownFlags(), (std::array<bool, 4>{false, false, true, false}));
  EXPECT_EQ(s.avoid->currentCam.get(), s.cams[2]);
  s.expectMessageAfter("Swipe Right to sideways the Cones ", 0.5);
  s.horizontal->setValue(1.0f);
  EXPECT_FLOAT_EQ(s.anims[2]->getFloat("ConesAway"), 1.0f);
  s.f.advance(0.15);
  EXPECT_FALSE(s.panel->activeSelf());
}

TEST(AvoidCollisionController, OpeningWithNoObstacleOnlyShowsTheLastCamera) {
  ObstacleScene s;
  s.hit(kObstacles[3]);
  s.open();
  s.horizontal->setValue(1.0f);
  s.f.advance(1.0);
  // Switching the camera off by hand makes it visible that reopening turns it on again.
  s.cams[3]->setActive(false);
  s.vehicle->woods = false;

  s.panel->setActive(true);
  s.f.step();
  EXPECT_TRUE(s.cams[3]->activeSelf());
  // With no hit reported, the controller's choice from the previous opening stays in place, flag
  // included.
  EXPECT_TRUE(s.avoid->wood);
  s.expectNoMessageFor(1.0);
}

TEST(AvoidCollisionController, TheHandBackStartsOncePerOpening) {
  ObstacleScene s;
  s.hit(kObstacles[0]);
  s.open();
  s.f.advance(1.0);
  // Drops whatever opening the panel logged, so that the count below covers the hand-back alone.
  s.f.log.clear();
  s.horizontal->setValue(1.0f);
  s.horizontal->setValue(0.9f);
  // No time passes between these calls, so the slider reaches the end a second time while the
  // first hand-back is still pending.
  s.horizontal->setValue(1.0f);
  s.f.advance(0.5);
  // Every hand-back reports the missing player vehicle of this small scene once.
  EXPECT_EQ(s.errorsMentioning("no player vehicle"), 1);
}

}  // namespace
}  // namespace lh::test
