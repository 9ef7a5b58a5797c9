/*
 * Drives the player truck into a StopHere trigger volume and checks what the stop does over time
 * in its two modes, the ship lift and the container lifter. The tests build the controller, the
 * stop and the truck apart from one another, let them settle for a few steps, then move the truck
 * into the volume and wait for the stop's check flag. That flag marks the entry, and the later
 * expectations on control, cameras and panels are timed from it.
 */
#include <memory>
#include <string>
#include <vector>

#include "objectives/ObjectivesFixture.h"
#include "platform/anim/Animator.h"

namespace lh::test {
namespace {

class StopHereTest : public ObjectivesFixture {
 protected:
  // The stop volume, away from the truck's start so the entry comes when the truck is moved in.
  StopHere& stopVolume(Vec3 at) {
    GameObject& go = volume("StopHere", "Untagged", at);
    auto& stop = go.addComponent<StopHere>();
    stop.positionReset = pose("StopPose", at + Vec3(0.0f, 0.0f, 1.0f), 180.0f).transform();
    // The two markers must be children of the stop, since the tests later find them by name
    // beneath it to see that they were switched off.
    f.object("Arrow", &go);
    f.object("Sign", &go);
    return stop;
  }

  // A kinematic platform whose "ShipLiftDown" lowers it 5 units in 4 seconds.
  Animator& liftPlatform(Vec3 at) {
    GameObject& lift = f.object("ShipLift");
    lift.transform().setPosition(at);
    auto& rb = lift.addComponent<Rigidbody>();
    // Being kinematic, the platform is moved by its animation alone and does not fall under
    // gravity.
    rb.setKinematic(true);
    auto& deck = lift.addComponent<BoxCollider>();
    // A box 1 unit high centred at -0.5 has its top face at the object's own origin, so a platform
    // at y = 30 carries the truck at exactly y = 30.
    deck.setCenter(Vec3(0.0f, -0.5f, 0.0f));
    deck.setSize(Vec3(8.0f, 1.0f, 14.0f));
    auto& anim = lift.addComponent<Animator>();
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "ShipLift";
    AnimatorStateDef idle;
    idle.name = "Idle";
    AnimatorStateDef down;
    down.name = "ShipLiftDown";
    down.track.length = 4.0f;
    // The lift has no parent, so these local positions are also world positions: for a deck at y =
    // 30 the curve runs from 30 down to 25.
    down.track.curves.push_back(AnimCurve{"", AnimProperty::LocalPosition, {{0.0f, at}, {4.0f, at - Vec3(0.0f, 5.0f, 0.0f)}}});
    controller->states = {idle, down};
    anim.setController(controller);
    return anim;
  }
};

TEST_F(StopHereTest, ShipLiftHoldsThePlayerSevenSecondsAndLowersTheTruckWithThePlatform) {
  GameControllerScript& gc = controller();
  GameObject& lifterCam = f.object("LifterCam");
  lifterCam.setActive(false);
  // Far from the ground, so only the platform carries the truck.
  const Vec3 deck(0.0f, 30.0f, 60.0f);
  Animator& lift = liftPlatform(deck);
  StopHere& stop = stopVolume(deck + Vec3(0.0f, 1.5f, 0.0f));
  stop.shipLifter = true;
  stop.liftAnim = lift;
  stop.lifterCam = lifterCam;
  // Replaces the pose made by stopVolume, so the truck is held 1 unit above the deck and not off
  // to the side of it.
  stop.positionReset->setPosition(deck + Vec3(0.0f, 1.0f, 0.0f));
  GameObject& t = truck();
  f.step(5);

  t.transform().setPosition(deck + Vec3(0.0f, 1.5f, 0.0f));
  // The entry time is read on the step that first shows the flag, so the timings below are
  // accurate to about a step.
  ASSERT_TRUE(stepUntil([&] { return stop.check; }, 0.5));
  const double entry = f.now();
  EXPECT_FALSE(vehicle(t).canControl);
  EXPECT_EQ(t.parent(), &lift.gameObject()) << "the truck rides on the platform";
  EXPECT_FALSE(shown("canvasController"));
  const float startY = t.transform().position().y;

  f.advance(1.05);
  EXPECT_TRUE(lifterCam.activeSelf());
  EXPECT_FALSE(gc.cameraObj->activeSelf());
  EXPECT_FALSE(body(t).isKinematic()) << "free to settle on the deck, still without control";
  EXPECT_FALSE(stop.gameObject().find("Arrow")->activeSelf());

  std::vector<std::pair<double, bool>> control;
  // Every step up to 7.5 s is recorded and judged afterwards. Samples between 6.98 s and 7.05 s
  // are left unjudged, so step rounding around the seven-second release cannot fail the test.
  while (f.now() < entry + 7.5) {
    f.step();
    control.emplace_back(f.now() - entry, vehicle(t).canControl);
  }
  for (const auto& [at, on] : control) {
    if (at < 6.98) {
      EXPECT_FALSE(on) << "control came back early, at " << at << " s";
    }
    if (at > 7.05) {
      EXPECT_TRUE(on) << "control still off at " << at << " s";
    }
  }
  // The start height was read at entry, before the truck was free to settle on the deck, so the
  // tolerance of 0.6 has to cover that settling as well.
  EXPECT_NEAR(t.transform().position().y, startY - 5.0f, 0.6f) << "lowered with the platform";
  EXPECT_EQ(t.parent(), nullptr) << "let go of the platform at the end";
  EXPECT_TRUE(shown("canvasController"));
  EXPECT_TRUE(gc.cameraObj->activeSelf());
  EXPECT_FALSE(lifterCam.activeSelf());
}

TEST_F(StopHereTest, ContainerStopFiresOnceAndHandsOverToTheLifter) {
  GameControllerScript& gc = controller();
  auto& lifter = lifterOn(*gc.lifterPanel);
  gc.lifterPanel->setActive(true);
  GameObject& lifterCam = f.object("TruckLifterCam");
  lifterCam.setActive(false);
  GameObject& t = truck();
  auto& manager = t.addComponent<VehicleManager>();
  manager._lifterCam = lifterCam;
  // Hidden again before the truck arrives, so that finding the panel shown afterwards proves the
  // stop opened it.
  gc.lifterPanel->setActive(false);
  StopHere& stop = stopVolume(Vec3(0.0f, 1.0f, 40.0f));
  stop.containerLifter = true;
  f.step(5);

  t.transform().setPosition(Vec3(0.0f, 1.0f, 40.0f));
  ASSERT_TRUE(stepUntil([&] { return stop.check; }, 0.5));
  EXPECT_TRUE(body(t).isKinematic());
  EXPECT_FALSE(vehicle(t).canControl);
  EXPECT_FALSE(shown("canvasController"));
  EXPECT_TRUE(shown("lifterPanel"));
  EXPECT_EQ(gc._cameraBlender->defaultBlend, BlendStyle::HardOut);
  f.advance(0.6);
  EXPECT_TRUE(loweringHandedOver(lifter));
  EXPECT_TRUE(lifterCam.activeSelf());
  f.advance(0.5);
  EXPECT_FALSE(stop.gameObject().find("Sign")->activeSelf()) << "the stop's markers go a second after the entry";

  // Drive out and back in: nothing happens a second time.
  lifter.ButtonActive("Up");
  gc.lifterPanel->setActive(false);
  gc.canvasController->setActive(true);
  teleport(t, Vec3(0.0f, 1.0f, 0.0f));
  teleport(t, Vec3(0.0f, 1.0f, 40.0f));
  f.advance(1.0);
  EXPECT_FALSE(shown("lifterPanel"));
  EXPECT_TRUE(shown("canvasController"));
  EXPECT_FALSE(loweringHandedOver(lifter)) << "the lower button is not handed over again";
}

TEST_F(StopHereTest, IgnoresAnythingButThePlayer) {
  controller();
  StopHere& stop = stopVolume(Vec3(0.0f, 1.0f, 40.0f));
  stop.containerLifter = true;
  GameObject& crate = f.object("Crate");
  // The crate has a collider and a body and sits at the centre of the volume, so it does overlap
  // the trigger; only its not being the player keeps the stop quiet.
  crate.transform().setPosition(Vec3(0.0f, 1.0f, 40.0f));
  crate.addComponent<BoxCollider>();
  crate.addComponent<Rigidbody>();
  f.advance(0.5);
  EXPECT_FALSE(stop.check);
  EXPECT_FALSE(shown("lifterPanel"));
  EXPECT_EQ(StopHere::instance.get(), &stop) << "published when it starts";
}

}  // namespace
}  // namespace lh::test
