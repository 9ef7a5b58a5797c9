// The desktop's drive command reaches the truck through the on-screen
// input model, as the touch controls would.
#include <gtest/gtest.h>

#include "app/desktop/DesktopDrive.h"
#include "support/Fixture.h"

namespace lh::desktop {
namespace {

// Wires four on-screen buttons into a MobileInput and feeds it drive commands as the desktop
// would. The feeder is a member so that it lives through all the feeds of one test: what an empty
// command does depends on what was fed before it.
class DesktopDriveTest : public ::testing::Test {
 protected:
  DesktopDriveTest() {
    installVehicle(f.engine());
    registry = f.engine().module<VehicleRegistry>();
    GameObject& controls = f.object("Controls");
    auto button = [&](const char* name) { return &f.object(name, &controls).addComponent<TouchButton>(); };
    accelerator = button("Accelerator");
    brake = button("Brake");
    left = button("Left");
    right = button("Right");
    input = &controls.addComponent<MobileInput>();
    input->accelerator = accelerator;
    input->brake = brake;
    input->left = left;
    input->right = right;
    // After this step the registry is expected to report the new input model, which the tests that
    // feed the on-screen controls rely on.
    f.step();
  }

  // Each call starts from a fresh sample, so a key missing from the list counts as released, and
  // an empty list lets go of everything. wheel is handed on to the mapping and matters only to the
  // tests that steer with it.
  DriveCommand keys(std::initializer_list<Key> held, SteeringMode mode, float wheel = 0.0f) {
    InputSample in;
    for (Key k : held) in.setKey(k, true);
    return mapDriving(in, mode, wheel, 0.1f);
  }

  test::Fixture f;
  VehicleRegistry* registry = nullptr;
  MobileInput* input = nullptr;
  TouchButton* accelerator = nullptr;
  TouchButton* brake = nullptr;
  TouchButton* left = nullptr;
  TouchButton* right = nullptr;
  DriveFeeder feeder;
};

TEST_F(DesktopDriveTest, OnFootTheSameKeysWalkAndLetGoOfTheStick) {
  auto& walk = f.object("OnFootControls").addComponent<WalkControls>();
  feeder.feed(f.engine(), keys({Key::Up, Key::Right}, SteeringMode::Buttons), SteeringMode::Buttons);
  EXPECT_FLOAT_EQ(walk.joystick.y, 1.0f);
  EXPECT_FLOAT_EQ(walk.joystick.x, 1.0f);
  feeder.feed(f.engine(), keys({Key::Down}, SteeringMode::Buttons), SteeringMode::Buttons);
  EXPECT_FLOAT_EQ(walk.joystick.y, -1.0f);
  EXPECT_FLOAT_EQ(walk.joystick.x, 0.0f);
  // The feed before this one moved the stick, so the first empty command has to bring it back to
  // the centre.
  feeder.feed(f.engine(), keys({}, SteeringMode::Buttons), SteeringMode::Buttons);
  EXPECT_EQ(walk.joystick, Vec2(0.0f)) << "keys up: the stick comes back";
  walk.MoveForward(0.5f);  // a finger on the on-screen stick
  // This is the same empty command as before, but the keys have already let go, so the 0.5 set by
  // touch must survive. Resetting the stick on every empty command would fail here.
  feeder.feed(f.engine(), keys({}, SteeringMode::Buttons), SteeringMode::Buttons);
  EXPECT_FLOAT_EQ(walk.joystick.y, 0.5f) << "no keys held: the stick is left to the touch";
}

TEST_F(DesktopDriveTest, TheInputTypeChoosesTheSteeringMode) {
  EXPECT_EQ(registry->mobileInput(), input);
  EXPECT_EQ(steeringModeFor(InputType::TouchButtons), SteeringMode::Buttons);
  EXPECT_EQ(steeringModeFor(InputType::SteeringWheel), SteeringMode::SteeringWheel);
  EXPECT_EQ(steeringModeFor(InputType::Tilt), SteeringMode::Tilt);
}

TEST_F(DesktopDriveTest, HeldKeysHoldTheOnScreenButtonsInButtonsMode) {
  feeder.feed(f.engine(), keys({Key::Up, Key::Left}, SteeringMode::Buttons), SteeringMode::Buttons);
  EXPECT_TRUE(accelerator->pressed);
  EXPECT_TRUE(left->pressed);
  EXPECT_FALSE(brake->pressed);
  EXPECT_FALSE(right->pressed);
  EXPECT_FLOAT_EQ(input->throttle(), 1.0f);
  EXPECT_FLOAT_EQ(input->steer(InputType::TouchButtons), -1.0f);
  // The held keys change from Up and Left to S and Right with no empty command between, so a
  // single feed must release the old pair and press the new one. S also shows that the letter keys
  // brake like the arrows.
  feeder.feed(f.engine(), keys({Key::S, Key::Right}, SteeringMode::Buttons), SteeringMode::Buttons);
  EXPECT_FALSE(accelerator->pressed);
  EXPECT_FALSE(left->pressed);
  EXPECT_TRUE(brake->pressed);
  EXPECT_TRUE(right->pressed);
  feeder.feed(f.engine(), keys({}, SteeringMode::Buttons), SteeringMode::Buttons);
  EXPECT_FALSE(brake->pressed);
  EXPECT_FALSE(right->pressed);
}

TEST_F(DesktopDriveTest, KeysLeaveAButtonTheMouseHoldsAlone) {
  accelerator->Press();  // a touch on the on-screen pedal
  // The feeder may release only what its own keys pressed. Several empty feeds in a row check that
  // the touch isn't dropped on a later frame either.
  for (int i = 0; i < 3; ++i) feeder.feed(f.engine(), keys({}, SteeringMode::Buttons), SteeringMode::Buttons);
  EXPECT_TRUE(accelerator->pressed);
}

TEST_F(DesktopDriveTest, TheWheelAndTiltGoToTheInputModel) {
  DriveCommand c = keys({Key::Right}, SteeringMode::SteeringWheel);
  feeder.feed(f.engine(), c, SteeringMode::SteeringWheel);
  EXPECT_GT(input->steeringWheel, 0.0f);
  // Compared with the command's own value, not a fixed number, because the mapping decides how far
  // the key turns the wheel.
  EXPECT_FLOAT_EQ(input->steeringWheel, c.wheel);
  EXPECT_FALSE(right->pressed);  // the wheel mode has no direction buttons
  // A centred wheel that nobody steers is left to the on-screen wheel.
  feeder.feed(f.engine(), keys({}, SteeringMode::SteeringWheel, 0.0f), SteeringMode::SteeringWheel);
  EXPECT_FLOAT_EQ(input->steeringWheel, 0.0f);
  input->SetSteeringWheel(-0.4f);
  // The empty feed before this one returned the wheel to 0 after the key; this one finds no key to
  // undo and must leave the -0.4 set on screen.
  feeder.feed(f.engine(), keys({}, SteeringMode::SteeringWheel, 0.0f), SteeringMode::SteeringWheel);
  EXPECT_FLOAT_EQ(input->steeringWheel, -0.4f);

  feeder.feed(f.engine(), keys({Key::A}, SteeringMode::Tilt), SteeringMode::Tilt);
  EXPECT_FLOAT_EQ(input->tilt, -1.0f);
  // With A released, the tilt goes from -1 back to 0 in one feed.
  feeder.feed(f.engine(), keys({}, SteeringMode::Tilt), SteeringMode::Tilt);
  EXPECT_FLOAT_EQ(input->tilt, 0.0f);
}

TEST_F(DesktopDriveTest, TheHandbrakeHoldsTheBrakePedal) {
  feeder.feed(f.engine(), keys({Key::Space}, SteeringMode::Buttons), SteeringMode::Buttons);
  EXPECT_TRUE(brake->pressed);
  feeder.feed(f.engine(), keys({}, SteeringMode::Buttons), SteeringMode::Buttons);
  EXPECT_FALSE(brake->pressed);
}

TEST_F(DesktopDriveTest, WithoutOnScreenControlsTheVehiclesDirectInputDrives) {
  // Switching the object off makes the registry report no input model, which the ASSERT below
  // confirms. Without that check, the direct values could be tested while on-screen controls were
  // still in use.
  input->gameObject().setActive(false);
  GameObject& truck = f.object("Truck");
  auto& vc = truck.addComponent<VehicleController>();
  registry->setActiveVehicle(&vc);
  ASSERT_EQ(registry->mobileInput(), nullptr);
  InputSample pad;
  pad.rightTrigger = 0.5f;
  pad.leftStickX = 1.0f;
  feeder.feed(f.engine(), mapDriving(pad, SteeringMode::SteeringWheel, 0.0f, 0.02f), SteeringMode::SteeringWheel);
  EXPECT_FLOAT_EQ(vc.throttleInput, 0.5f);
  EXPECT_FLOAT_EQ(vc.steerInput, 1.0f);
  // Each feed replaces the direct inputs as a whole: the earlier throttle of 0.5 must drop to 0
  // while Down gives full brake and Left turns the steering from 1 to -1.
  feeder.feed(f.engine(), keys({Key::Left, Key::Down}, SteeringMode::Buttons), SteeringMode::Buttons);
  EXPECT_FLOAT_EQ(vc.throttleInput, 0.0f);
  EXPECT_FLOAT_EQ(vc.brakeInput, 1.0f);
  EXPECT_FLOAT_EQ(vc.steerInput, -1.0f);
}

// An on-screen pedal is either pressed or not, so it can't carry 0.3; that amount goes straight to
// the vehicle and the button stays up. At 1.0 the button takes over, and the direct throttle has
// to fall from 0.3 to 0.
TEST_F(DesktopDriveTest, APartlyPressedTriggerIsAnalogDirectInput) {
  GameObject& truck = f.object("Truck");
  auto& vc = truck.addComponent<VehicleController>();
  registry->setActiveVehicle(&vc);
  InputSample pad;
  pad.rightTrigger = 0.3f;
  feeder.feed(f.engine(), mapDriving(pad, SteeringMode::Buttons, 0.0f, 0.02f), SteeringMode::Buttons);
  EXPECT_FALSE(accelerator->pressed);
  EXPECT_FLOAT_EQ(vc.throttleInput, 0.3f);
  pad.rightTrigger = 1.0f;
  feeder.feed(f.engine(), mapDriving(pad, SteeringMode::Buttons, 0.0f, 0.02f), SteeringMode::Buttons);
  EXPECT_TRUE(accelerator->pressed);
  EXPECT_FLOAT_EQ(vc.throttleInput, 0.0f);  // not counted twice
}

}  // namespace
}  // namespace lh::desktop
