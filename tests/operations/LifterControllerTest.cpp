/*
 * Tests the lifter panel, whose held buttons move the truck's front hook between two heights. The
 * scene wires the truck, manager, level and panel before a test opens the panel; a press then
 * starts an operation, each frame moves the hook, and a release stops it. In career level 3 and in
 * the open world, raising the hook close to the top closes the panel and gives camera and control
 * back to the player. The manager and level are reached through static instances, which each scene
 * points at its own objects.
 */
#include "operations/LifterController.h"

#include <string>

#include "SliderOperationScene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleBuilder.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleRegistry.h"

namespace lh::test {
namespace {

// The truck with its front hook, the lifter panel with its two buttons
// bound by name, and the objects the hand-back switches.
struct LifterScene : SliderOperationScene {
  // The base scene takes the career level; openWorld then sets exactly one of the two mode flags,
  // so open world tests pass a level as well.
  explicit LifterScene(int careerLevel, bool openWorld = false) : SliderOperationScene(careerLevel) {
    TypeRegistry& types = f.engine().types();
    registerPhysicsTypes(types);
    registerVehicleControllerTypes(types);
    installVehicle(f.engine());
    gc->careerMode = !openWorld;
    gc->openWorldMode = openWorld;

    GameObject& truck = buildTruck(f.engine(), "Truck", Pose{}, TruckSpec{}, root);
    // The true argument includes inactive children in the search. The result can be null, so the
    // test that uses it asserts it first.
    truckController = truck.getComponentInChildren<VehicleController>(true);
    hook = &f.object("FrontHook", &truck);
    // Starts midway between the limits of 0 and 1. The nonzero x and z reveal a move that disturbs
    // anything but the height.
    hook->transform().setLocalPosition(Vec3(0.2f, 0.5f, 3.0f));
    lifterCam = &f.object("LifterCam", &truck);
    GameObject& managerObject = hidden("Manager");
    VehicleManager& manager = managerObject.addComponent<VehicleManager>();
    manager._frontHook = hook;
    manager._lifterCam = lifterCam;
    VehicleManager::instance = &manager;

    GameObject& levelObject = hidden("Level");
    LevelController& level = levelObject.addComponent<LevelController>();
    // Hidden at first, like the canvas, camera and arrows below, so a hand-back shows as these
    // objects turning active.
    destination = &hidden("Destination");
    level._destination = destination;
    LevelController::instance = &level;

    canvasController = &hidden("CanvasController");
    cameraObj = &hidden("CameraObj");
    brakeArrows = &hidden("BrakeArrows");
    gc->canvasController = canvasController;
    gc->cameraObj = cameraObj;
    gc->_brake_IndicationArrows = brakeArrows;
    gc->lifterPanel = panel;

    lifter = &panel->addComponent<LifterController>();
    lifter->lifterUpLimit = 1.0f;
    lifter->lifterDownLimit = 0.0f;
    // At 60 frames a second this is 1.2 / 60 = 0.02 per frame.
    lifter->speed = 1.2f;
    GameObject& up = f.object("LiftUp", panel);
    GameObject& down = f.object("LiftDown", panel);
    upGroup = &up.addComponent<CanvasGroup>();
    downGroup = &down.addComponent<CanvasGroup>();
    upButton = &up.addComponent<Button>();
    downButton = &down.addComponent<Button>();
    // The bound value chooses the direction: 0 raises and 1 lowers.
    upButton->onPointerDown.push_back(UiBinding{AnyHandle(lifter), "StartOperation", Value(0)});
    upButton->onPointerUp.push_back(UiBinding{AnyHandle(lifter), "StopOperation", Value{}});
    downButton->onPointerDown.push_back(UiBinding{AnyHandle(lifter), "StartOperation", Value(1)});
    downButton->onPointerUp.push_back(UiBinding{AnyHandle(lifter), "StopOperation", Value{}});
    upHint = &f.object("UpHint", panel);
    downHint = &f.object("DownHint", panel);
    set(*lifter, "_liftUpButton", *upGroup);
    set(*lifter, "_liftDownButton", *downGroup);
    set(*lifter, "_upPointOut", *upHint);
    set(*lifter, "_downPointOut", *downHint);
  }

  // Local to the truck, so movement of the truck itself does not count as lifting.
  float height() const { return hook->transform().localPosition().y; }
  // The closed panel serves as the sign of a hand-back, so tests open it before asking.
  bool handedBack() const { return !panel->activeSelf(); }

  VehicleController* truckController = nullptr;
  GameObject* hook = nullptr;
  GameObject* lifterCam = nullptr;
  GameObject* destination = nullptr;
  GameObject* canvasController = nullptr;
  GameObject* cameraObj = nullptr;
  GameObject* brakeArrows = nullptr;
  LifterController* lifter = nullptr;
  CanvasGroup* upGroup = nullptr;
  CanvasGroup* downGroup = nullptr;
  Button* upButton = nullptr;
  Button* downButton = nullptr;
  GameObject* upHint = nullptr;
  GameObject* downHint = nullptr;
};

TEST(LifterController, PublishesItselfAndTakesTheTrucksFrontHook) {
  LifterScene s(3);
  s.open();
  EXPECT_EQ(LifterController::instance.get(), s.lifter);
  // The scene never assigns _lifter; it has to come from the manager's _frontHook.
  EXPECT_EQ(s.lifter->_lifter.get(), &s.hook->transform());
}

TEST(LifterController, ButtonActiveOffersOneButton) {
  struct Case {
    const char* name;
    bool changes;
    bool up;
  };
  for (const Case& c : {Case{"Up", true, true}, Case{"Down", true, false}, Case{"", false, false},
                        Case{"up", false, false}, Case{"Sideways", false, false}}) {
    LifterScene s(3);
    s.open();
    // 0.3 is neither the offered alpha of 1.0 nor the dimmed 0.65, so an unknown name, including
    // "up" in lower case, can be seen to change nothing.
    s.upGroup->setAlpha(0.3f);
    s.downGroup->setAlpha(0.3f);
    s.lifter->ButtonActive(c.name);
    if (!c.changes) {
      EXPECT_FLOAT_EQ(s.upGroup->alpha(), 0.3f) << c.name;
      EXPECT_FLOAT_EQ(s.downGroup->alpha(), 0.3f) << c.name;
      EXPECT_TRUE(s.upHint->activeSelf() && s.downHint->activeSelf()) << c.name;
      continue;
    }
    EXPECT_FLOAT_EQ(s.upGroup->alpha(), c.up ? 1.0f : 0.65f) << c.name;
    EXPECT_EQ(s.upGroup->interactable, c.up) << c.name;
    EXPECT_EQ(s.upHint->activeSelf(), c.up) << c.name;
    EXPECT_FLOAT_EQ(s.downGroup->alpha(), c.up ? 0.65f : 1.0f) << c.name;
    EXPECT_EQ(s.downGroup->interactable, !c.up) << c.name;
    EXPECT_EQ(s.downHint->activeSelf(), !c.up) << c.name;
  }
}

TEST(LifterController, HoldingLowerMovesTheHookDownToItsLimitOnly) {
  LifterScene s(3);
  s.open();
  ASSERT_TRUE(s.downButton->pointerDown());
  EXPECT_TRUE(s.lifter->startOperation);
  EXPECT_EQ(s.lifter->buttonPressedValue, 1);
  s.f.step(6);
  // Six frames of 0.02 lower the hook by 0.12, from 0.5 to 0.38.
  EXPECT_NEAR(s.height(), 0.5f - 6 * 1.2f / 60.0f, 1e-4f);
  EXPECT_FLOAT_EQ(s.hook->transform().localPosition().x, 0.2f);
  EXPECT_FLOAT_EQ(s.hook->transform().localPosition().z, 3.0f);
  ASSERT_TRUE(s.downButton->pointerUp());
  EXPECT_FALSE(s.lifter->startOperation);
  const float released = s.height();
  s.f.step(10);
  EXPECT_FLOAT_EQ(s.height(), released);
  s.downButton->pointerDown();
  // Two seconds would cover 2.4, far more than the 0.38 left, so the hook must be stopped at the
  // limit.
  s.f.advance(2.0);
  EXPECT_FLOAT_EQ(s.height(), 0.0f) << "held at the lowest height";
  EXPECT_FALSE(s.handedBack()) << "lowering has no completion";
}

// The parameter is true for the open world and false for career level 3.
class LifterRaise : public ::testing::TestWithParam<bool> {};

TEST_P(LifterRaise, RaisingToTheTopHandsTheTruckBack) {
  const bool openWorld = GetParam();
  LifterScene s(3, openWorld);
  s.open();
  s.f.step();
  ASSERT_NE(s.truckController, nullptr);
  // Control is taken away and the body made kinematic, so that the hand-back has something to
  // undo.
  s.truckController->canControl = false;
  Rigidbody* body = s.truckController->body();
  ASSERT_NE(body, nullptr);
  body->setKinematic(true);

  s.upButton->pointerDown();
  EXPECT_EQ(s.lifter->buttonPressedValue, 0);
  // Nothing follows until the hook is within 0.1 of the top.
  int frames = 0;
  // Each pass checks the panel before stepping, so it must stay open up to 0.9 and be closed after
  // the very frame that passes it. That takes about 20 frames from 0.5; the cap of 200 ends the
  // loop if the hook never moves.
  while (s.height() <= 0.9f && frames < 200) {
    EXPECT_FALSE(s.handedBack()) << s.height();
    s.f.step();
    ++frames;
  }
  ASSERT_GT(s.height(), 0.9f);
  EXPECT_TRUE(s.handedBack());
  EXPECT_TRUE(s.canvasController->activeSelf());
  EXPECT_TRUE(s.cameraObj->activeSelf());
  EXPECT_FALSE(s.lifterCam->activeSelf());
  EXPECT_TRUE(s.truckController->canControl);
  EXPECT_FALSE(body->isKinematic());
  // The level's destination and the brake arrows belong to the career lifter level only.
  EXPECT_EQ(s.destination->activeSelf(), !openWorld);
  EXPECT_EQ(s.brakeArrows->activeSelf(), !openWorld);
  EXPECT_EQ(s.errorsMentioning("LifterController"), 0);
}

INSTANTIATE_TEST_SUITE_P(CareerLevel3AndOpenWorld, LifterRaise, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "OpenWorld" : "Career3"; });

TEST(LifterController, AHoldEndsWithThePanelThatClosedUnderIt) {
  LifterScene s(3);
  s.open();
  s.f.step();
  s.upButton->pointerDown();
  // The button is never released here, so the hold must be ended by the panel closing.
  s.f.advance(2.0);
  ASSERT_TRUE(s.handedBack());
  const float raised = s.height();
  EXPECT_LT(raised, 1.0f) << "the panel closes before the hook is at the very top";
  EXPECT_FALSE(s.lifter->startOperation);
  // Reopened at the drop, the hook stays where it was until a button is held again.
  s.brakeArrows->setActive(false);
  s.open();
  // The hook is still above 0.9, where a raise would hand back. Without a press the panel must
  // stay open and the arrows off.
  s.f.step(10);
  EXPECT_FLOAT_EQ(s.height(), raised);
  EXPECT_TRUE(s.panel->activeSelf());
  EXPECT_FALSE(s.brakeArrows->activeSelf());
}

TEST(LifterController, RaisingStopsAtTheTopLimit) {
  LifterScene s(4);
  s.open();
  s.upButton->pointerDown();
  s.f.advance(2.0);
  EXPECT_FLOAT_EQ(s.height(), 1.0f);
  EXPECT_FALSE(s.handedBack()) << "other career levels do nothing after the raise";
  EXPECT_FALSE(s.destination->activeSelf());
}

// Being at the top is not enough: with the hook already at its limit, pressing up neither moves it
// nor closes the panel.
TEST(LifterController, AHookAlreadyAtTheTopDoesNotHandBack) {
  LifterScene s(3);
  s.hook->transform().setLocalPosition(Vec3(0.2f, 1.0f, 3.0f));
  s.open();
  s.upButton->pointerDown();
  s.f.step(10);
  EXPECT_FLOAT_EQ(s.height(), 1.0f);
  EXPECT_FALSE(s.handedBack());
}

}  // namespace
}  // namespace lh::test
