// Keyboard and gamepad standing in for the on-screen controls.
#include <gtest/gtest.h>

#include "app/desktop/DesktopInput.h"

namespace lh::desktop {
namespace {

// One row of the key table: the full binding a key is expected to have. Fields a row leaves out
// keep their empty defaults and are still compared, so a key that gains an unexpected alternate,
// game key or action fails the test.
struct KeyCase {
  Key key;
  std::optional<DriveInput> drive;
  std::string_view button;     // the control's object name
  std::string_view alternate = {};  // pressed when the first is not showing
  std::string_view gameKey = {};
  std::optional<DesktopAction> action = {};
};

TEST(DesktopInputTest, EveryKeyReachesItsControl) {
  const ControlNames names;
  const KeyCase cases[] = {
      {Key::Up, DriveInput::Accelerator, {}},  {Key::W, DriveInput::Accelerator, {}},
      {Key::Down, DriveInput::Brake, {}},      {Key::S, DriveInput::Brake, {}},
      {Key::Left, DriveInput::SteerLeft, {}},  {Key::A, DriveInput::SteerLeft, {}},
      {Key::Right, DriveInput::SteerRight, {}}, {Key::D, DriveInput::SteerRight, {}},
      {Key::Space, DriveInput::Handbrake, {}}, {Key::H, std::nullopt, "HornButton"},
      {Key::L, std::nullopt, "LightsButton"},  {Key::Q, std::nullopt, "LeftIndicatorButton"},
      {Key::E, std::nullopt, "RightIndicatorButton"}, {Key::X, std::nullopt, "HazardButton"},
      {Key::C, std::nullopt, {}, {}, {}, DesktopAction::CameraView},
      {Key::R, std::nullopt, "EngineButton", "EngineOffButton"},
      {Key::Escape, std::nullopt, "ResumeButton", "PauseButton"},
      {Key::V, std::nullopt, "WipersButton", "WipersOn"},
      {Key::K, std::nullopt, "CruiseButton"}, {Key::Minus, std::nullopt, "CruiseDownButton"},
      {Key::Equals, std::nullopt, "CruiseUpButton"}, {Key::N, std::nullopt, "LeftMirrorButton"},
      {Key::M, std::nullopt, "RightMirrorButton"},
      // The game's own rain keys, R and T, come from keys the desktop leaves free.
      {Key::F6, std::nullopt, {}, {}, "r"}, {Key::F7, std::nullopt, {}, {}, "t"},
  };
  // The table must be as long as the enum, so a newly added key fails here until it gets a row.
  // The assertion stops the test before the loop, where a short table would otherwise pass for the
  // keys it does list.
  ASSERT_EQ(std::size(cases), static_cast<std::size_t>(Key::Count)) << "a key without a case";
  for (const KeyCase& c : cases) {
    // The rows share one loop body, so a failure message needs the key's number to tell which row
    // it came from.
    SCOPED_TRACE(static_cast<int>(c.key));
    Binding b = bindingFor(c.key, names);
    EXPECT_EQ(b.drive, c.drive);
    EXPECT_EQ(b.button.name, c.button);
    EXPECT_EQ(b.alternate.name, c.alternate);
    EXPECT_EQ(b.gameKey, c.gameKey);
    EXPECT_EQ(b.action, c.action);
    // Exactly one kind of binding per key.
    EXPECT_EQ(int(b.drive.has_value()) + int(!b.button.empty()) + int(!b.gameKey.empty()) + int(b.action.has_value()), 1);
  }
}

// Pins the operation and argument behind each button, which the key table leaves unchecked, then
// renames one control to show that bindings follow the names passed in.
TEST(DesktopInputTest, ButtonsAreTheGamesOwnOperationsAndTheirNamesAreConfigurable) {
  ControlNames names;
  EXPECT_EQ(bindingFor(Key::Escape, names).alternate.operation, "pauseGame");
  EXPECT_EQ(bindingFor(Key::Escape, names).button.operation, "pauseElements");
  EXPECT_EQ(bindingFor(Key::Escape, names).button.argument, 2);
  EXPECT_EQ(bindingFor(Key::R, names).alternate.operation, "toggleEngineOff");
  EXPECT_EQ(bindingFor(Key::V, names).button.argument, 2);
  EXPECT_EQ(bindingFor(Key::K, names).button.operation, "CruiseButtonPressed");
  EXPECT_EQ(bindingFor(Key::N, names).button.operation, "LeftMirrorBtnPressed");
  EXPECT_EQ(bindingFor(Key::M, names).button.operation, "RightMirrorBtnPressed");
  EXPECT_EQ(bindingFor(Key::H, names).button.operation, "playSound");
  EXPECT_EQ(bindingFor(Key::H, names).button.argument, 3);
  EXPECT_EQ(bindingFor(Key::L, names).button.operation, "HeadLights");
  EXPECT_EQ(bindingFor(Key::Q, names).button.operation, "LeftInd");
  EXPECT_EQ(bindingFor(Key::E, names).button.operation, "RightInd");
  EXPECT_EQ(bindingFor(Key::X, names).button.operation, "DoubleInd");
  EXPECT_EQ(bindingFor(Key::R, names).button.operation, "toggleEngine");
  // bindingFor has already been called with this object, so the new name appears only if each call
  // reads the names afresh. Escape and the pad's Start both take their alternate from this one
  // entry, so a single rename must reach both.
  names.pause.name = "Canvas/TopBar/Pause";
  EXPECT_EQ(bindingFor(Key::Escape, names).alternate.name, "Canvas/TopBar/Pause");
  EXPECT_EQ(bindingFor(PadButton::Start, names).alternate.name, "Canvas/TopBar/Pause");
}

TEST(DesktopInputTest, EveryPadButtonReachesItsControl) {
  const ControlNames names;
  // Expected names come from ControlNames instead of literals: this table checks which control a
  // pad button reaches, while the key table pins the default spelling. Only drive and button are
  // compared, so the row for Y says just that it has neither.
  struct PadCase {
    PadButton b;
    std::optional<DriveInput> drive;
    std::string_view button;
  } const cases[] = {
      {PadButton::A, DriveInput::Handbrake, {}},        {PadButton::B, std::nullopt, names.horn.name},
      {PadButton::X, std::nullopt, names.lights.name},  {PadButton::Y, std::nullopt, {}},
      {PadButton::Back, std::nullopt, names.engine.name}, {PadButton::Start, std::nullopt, names.resume.name},
      {PadButton::DPadUp, std::nullopt, names.cruiseUp.name}, {PadButton::DPadDown, std::nullopt, names.cruiseDown.name},
      {PadButton::LeftStick, std::nullopt, names.cruise.name}, {PadButton::RightStick, std::nullopt, names.hazard.name},
      {PadButton::LeftShoulder, std::nullopt, names.leftIndicator.name},
      {PadButton::RightShoulder, std::nullopt, names.rightIndicator.name},
      {PadButton::DPadLeft, std::nullopt, names.leftIndicator.name},
      {PadButton::DPadRight, std::nullopt, names.rightIndicator.name},
  };
  ASSERT_EQ(std::size(cases), static_cast<std::size_t>(PadButton::Count));
  for (const PadCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.b));
    Binding b = bindingFor(c.b, names);
    EXPECT_EQ(b.drive, c.drive);
    EXPECT_EQ(b.button.name, c.button);
  }
}

// Builds a fresh sample with just the listed keys down; sticks, triggers and mouse stay at their
// defaults and cannot affect a row. An empty list gives the idle sample.
InputSample keys(std::initializer_list<Key> held) {
  InputSample in;
  for (Key k : held) in.setKey(k, true);
  return in;
}

// What one frame of held keys gives in each steering mode, from a centred wheel.
struct DriveCase {
  const char* what;
  InputSample in;
  SteeringMode mode;
  // Compared field by field, so a row also states which outputs must stay at zero or false in its
  // mode.
  DriveCommand expected;
};

TEST(DesktopInputTest, HeldKeysDriveInEachSteeringMode) {
  const float dt = 0.1f;
  // How far one frame of a held key moves the wheel from the centre. The wheel rows expect exactly
  // this step, so it has to stay within full lock, 1.0, or clamping would make the result differ.
  const float turn = kWheelTurnRate * dt;
  auto cmd = [](float acc, float brake, bool l, bool r, float wheel, float tilt, bool hb = false) {
    DriveCommand c;
    c.accelerator = acc;
    c.brake = brake;
    c.leftButton = l;
    c.rightButton = r;
    c.wheel = wheel;
    c.tilt = tilt;
    c.handbrake = hb;
    return c;
  };
  // The same key lands in a different field per mode. Left sets leftButton in Buttons, moves the
  // wheel by -turn in SteeringWheel, and jumps straight to -1 in Tilt, with no gradual build-up.
  const DriveCase cases[] = {
      {"nothing", keys({}), SteeringMode::Buttons, cmd(0, 0, false, false, 0, 0)},
      {"up accelerates", keys({Key::Up}), SteeringMode::Buttons, cmd(1, 0, false, false, 0, 0)},
      {"s brakes", keys({Key::S}), SteeringMode::SteeringWheel, cmd(0, 1, false, false, 0, 0)},
      {"left button", keys({Key::Left}), SteeringMode::Buttons, cmd(0, 0, true, false, 0, 0)},
      {"d right button", keys({Key::D, Key::W}), SteeringMode::Buttons, cmd(1, 0, false, true, 0, 0)},
      {"left turns the wheel", keys({Key::A}), SteeringMode::SteeringWheel, cmd(0, 0, false, false, -turn, 0)},
      {"right turns the wheel", keys({Key::Right}), SteeringMode::SteeringWheel, cmd(0, 0, false, false, turn, 0)},
      {"both hold the wheel", keys({Key::Left, Key::Right}), SteeringMode::SteeringWheel, cmd(0, 0, false, false, 0, 0)},
      {"left tilts fully", keys({Key::Left}), SteeringMode::Tilt, cmd(0, 0, false, false, 0, -1)},
      {"right tilts fully", keys({Key::D}), SteeringMode::Tilt, cmd(0, 0, false, false, 0, 1)},
      {"space handbrake", keys({Key::Space}), SteeringMode::Buttons, cmd(0, 0, false, false, 0, 0, true)},
  };
  for (const DriveCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The third argument is the wheel position from the previous frame. Passing zero each time
    // keeps the rows independent of their order.
    DriveCommand got = mapDriving(c.in, c.mode, 0.0f, dt);
    EXPECT_FLOAT_EQ(got.accelerator, c.expected.accelerator);
    EXPECT_FLOAT_EQ(got.brake, c.expected.brake);
    EXPECT_EQ(got.leftButton, c.expected.leftButton);
    EXPECT_EQ(got.rightButton, c.expected.rightButton);
    EXPECT_FLOAT_EQ(got.wheel, c.expected.wheel);
    EXPECT_FLOAT_EQ(got.tilt, c.expected.tilt);
    EXPECT_EQ(got.handbrake, c.expected.handbrake);
  }
}

TEST(DesktopInputTest, AHeldKeyTurnsTheWheelUpToFullLockAndItCentresWhenLetGo) {
  InputSample right = keys({Key::Right});
  float wheel = 0.0f;
  // The caller carries the wheel position: each result is fed back in as the next frame's start.
  // 100 frames of 0.02 s make 2 s of holding, and the position must stop at 1.0 however many
  // frames remain.
  for (int i = 0; i < 100; ++i) wheel = mapDriving(right, SteeringMode::SteeringWheel, wheel, 0.02f).wheel;
  EXPECT_FLOAT_EQ(wheel, 1.0f);
  float previous = wheel;
  InputSample none;
  // One released frame must move the wheel back without snapping it to zero, hence the checks on
  // both sides.
  wheel = mapDriving(none, SteeringMode::SteeringWheel, wheel, 0.02f).wheel;
  EXPECT_LT(wheel, previous);
  EXPECT_GT(wheel, 0.0f);
  for (int i = 0; i < 100; ++i) wheel = mapDriving(none, SteeringMode::SteeringWheel, wheel, 0.02f).wheel;
  EXPECT_FLOAT_EQ(wheel, 0.0f);  // settles exactly, no wobble around the centre
}

TEST(DesktopInputTest, TheGamepadDrivesWithTriggersAndTheLeftStick) {
  InputSample pad;
  pad.rightTrigger = 0.6f;
  pad.leftTrigger = 0.25f;
  // Full left. It must press the left button in Buttons mode and give -1 in the other two.
  pad.leftStickX = -1.0f;
  DriveCommand b = mapDriving(pad, SteeringMode::Buttons, 0.0f, 0.02f);
  EXPECT_FLOAT_EQ(b.accelerator, 0.6f);
  EXPECT_FLOAT_EQ(b.brake, 0.25f);
  EXPECT_TRUE(b.leftButton);
  EXPECT_FALSE(b.rightButton);
  // The stick sets the wheel position directly: full lock is reached in a single 0.02 s frame from
  // the centre, where a held key adds only kWheelTurnRate * 0.02.
  EXPECT_FLOAT_EQ(mapDriving(pad, SteeringMode::SteeringWheel, 0.0f, 0.02f).wheel, -1.0f);
  EXPECT_FLOAT_EQ(mapDriving(pad, SteeringMode::Tilt, 0.0f, 0.02f).tilt, -1.0f);

  // A stick resting inside the dead zone steers nothing; half way steers
  // the wheel part way but does not press a button.
  pad.leftStickX = 0.1f;
  EXPECT_FLOAT_EQ(mapDriving(pad, SteeringMode::SteeringWheel, 0.0f, 0.02f).wheel, 0.0f);
  EXPECT_FALSE(mapDriving(pad, SteeringMode::Buttons, 0.0f, 0.02f).rightButton);
  pad.leftStickX = 0.5f;
  float w = mapDriving(pad, SteeringMode::SteeringWheel, 0.0f, 0.02f).wheel;
  // Half stick gives less than half wheel although full stick gives full lock, so travel outside
  // the dead zone is rescaled, not passed through raw. Checking a range avoids tying the test to
  // the exact dead zone size.
  EXPECT_GT(w, 0.3f);
  EXPECT_LT(w, 0.5f);
  // The press threshold lies beyond half travel: 0.5 presses nothing, while the full deflection
  // above does.
  EXPECT_FALSE(mapDriving(pad, SteeringMode::Buttons, 0.0f, 0.02f).rightButton);
  // Triggers beyond their range are held to it; a key still gives full pedal.
  pad.rightTrigger = 1.5f;
  EXPECT_FLOAT_EQ(mapDriving(pad, SteeringMode::Buttons, 0.0f, 0.02f).accelerator, 1.0f);
  pad.rightTrigger = 0.2f;
  pad.setKey(Key::Up, true);
  EXPECT_FLOAT_EQ(mapDriving(pad, SteeringMode::Buttons, 0.0f, 0.02f).accelerator, 1.0f);
}

TEST(DesktopInputTest, TheMouseTiltsOnlyInTiltModeAndKeysWin) {
  InputSample in;
  in.mouseTilt = 0.4f;
  EXPECT_FLOAT_EQ(mapDriving(in, SteeringMode::Tilt, 0.0f, 0.02f).tilt, 0.4f);
  EXPECT_FLOAT_EQ(mapDriving(in, SteeringMode::SteeringWheel, 0.0f, 0.02f).wheel, 0.0f);
  EXPECT_FALSE(mapDriving(in, SteeringMode::Buttons, 0.0f, 0.02f).rightButton);
  // The key replaces the mouse value and is not added to it: the result is -1, not 0.4 - 1 = -0.6.
  in.setKey(Key::Left, true);
  EXPECT_FLOAT_EQ(mapDriving(in, SteeringMode::Tilt, 0.0f, 0.02f).tilt, -1.0f);
  // The key has to be released first, since it would still win and hide the clamping of the mouse
  // value from 3.0 to 1.0.
  in.setKey(Key::Left, false);
  in.mouseTilt = 3.0f;
  EXPECT_FLOAT_EQ(mapDriving(in, SteeringMode::Tilt, 0.0f, 0.02f).tilt, 1.0f);
}

TEST(DesktopInputTest, HeldKeysAndPadButtonsListTheUiButtonsToHold) {
  InputSample in;
  in.setKey(Key::Escape, true);
  in.setKey(Key::Up, true);  // a pedal, not a UI button
  in.setButton(PadButton::B, true);
  std::vector<std::string> held;
  // The callback receives both the preferred control and its alternate, leaving the choice between
  // them to the caller. Names are copied into strings because the ControlNames temporary is gone
  // once this statement ends.
  forEachHeldButton(in, ControlNames{}, [&](const ControlSpec& c, const ControlSpec& alt) {
    held.emplace_back(c.name);
    if (!alt.empty()) held.emplace_back(alt.name);
  });
  // The order matters: keys come before pad buttons, and a control before its alternate. Up adds
  // nothing because it binds to a pedal, and the horn adds one name because its alternate is
  // empty.
  EXPECT_EQ(held, (std::vector<std::string>{"ResumeButton", "PauseButton", "HornButton"}));
}

}  // namespace
}  // namespace lh::desktop
