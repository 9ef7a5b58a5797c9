#pragma once
// How the keyboard and a gamepad stand in for the on-screen controls: pedals
// and steering go to the truck's input model, the rest press the UI button a
// touch would press. Pure tables and arithmetic, so tests need no window.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

namespace lh::desktop {

enum class Key {
  Up, Down, Left, Right,
  W, A, S, D,
  Space,   // handbrake
  H,       // horn
  L,       // headlights
  Q, E,    // indicators
  X,       // hazard lights
  C,       // camera view
  R,       // engine start and stop
  Escape,  // pause and resume
  V,       // wipers
  K,       // cruise control on and off
  Minus, Equals,  // cruise speed down and up
  N, M,    // left and right mirror
  F6, F7,  // rain, clear sky (the game's own R and T keys, which the desktop gives the engine and nothing)
  Count
};

enum class PadButton {
  A, B, X, Y, Back, Start, LeftShoulder, RightShoulder, DPadLeft, DPadRight,
  DPadUp, DPadDown, LeftStick, RightStick,
  Count
};

// What the desktop itself does with a key, outside the game's controls.
enum class DesktopAction { CameraView };

// What the player drives with; the same choice the game offers on screen.
enum class SteeringMode { Buttons, SteeringWheel, Tilt };

// The truck's inputs a key holds down.
enum class DriveInput { Accelerator, Brake, SteerLeft, SteerRight, Handbrake };

// A UI button keys press: found by its object name or path, else as the
// button whose click or press runs this operation (with this int argument,
// when one is given).
struct ControlSpec {
  std::string_view name;
  std::string_view operation;
  std::optional<int> argument;
  bool empty() const { return name.empty() && operation.empty(); }
};

// The buttons keys press. The names are the ones the desktop looks for first;
// the operations are the game's own, so content that names its buttons
// differently still gets them.
struct ControlNames {
  ControlSpec pause{"PauseButton", "pauseGame", std::nullopt};
  ControlSpec horn{"HornButton", "playSound", 3};
  ControlSpec lights{"LightsButton", "HeadLights", std::nullopt};
  ControlSpec leftIndicator{"LeftIndicatorButton", "LeftInd", std::nullopt};
  ControlSpec rightIndicator{"RightIndicatorButton", "RightInd", std::nullopt};
  ControlSpec hazard{"HazardButton", "DoubleInd", std::nullopt};
  ControlSpec engine{"EngineButton", "toggleEngine", std::nullopt};
  ControlSpec engineOff{"EngineOffButton", "toggleEngineOff", std::nullopt};
  ControlSpec resume{"ResumeButton", "pauseElements", 2};
  ControlSpec wipers{"WipersButton", "playSound", 2};
  ControlSpec wipersOn{"WipersOn", {}, std::nullopt};
  ControlSpec cruise{"CruiseButton", "CruiseButtonPressed", std::nullopt};
  ControlSpec cruiseUp{"CruiseUpButton", "SpeedUp", std::nullopt};
  ControlSpec cruiseDown{"CruiseDownButton", "SpeedDown", std::nullopt};
  ControlSpec leftMirror{"LeftMirrorButton", "LeftMirrorBtnPressed", std::nullopt};
  ControlSpec rightMirror{"RightMirrorButton", "RightMirrorBtnPressed", std::nullopt};
};

// A key or pad button holds a truck input, presses a UI button (the first of
// the two that is showing: Esc resumes a paused game, else pauses; R starts
// the engine, else stops it), sends one of the game's own keys, or asks the
// desktop for something.
struct Binding {
  std::optional<DriveInput> drive;
  ControlSpec button;     // empty when another kind is set
  ControlSpec alternate;  // pressed when `button` is not showing
  std::string_view gameKey;
  std::optional<DesktopAction> action;
};

inline Binding drives(DriveInput d) {
  Binding b;
  b.drive = d;
  return b;
}
inline Binding presses(const ControlSpec& button, const ControlSpec& alternate = {}) {
  Binding b;
  b.button = button;
  b.alternate = alternate;
  return b;
}
inline Binding sends(std::string_view gameKey) {
  Binding b;
  b.gameKey = gameKey;
  return b;
}
inline Binding acts(DesktopAction a) {
  Binding b;
  b.action = a;
  return b;
}

inline Binding bindingFor(Key key, const ControlNames& names = {}) {
  switch (key) {
    case Key::Up: case Key::W: return drives(DriveInput::Accelerator);
    case Key::Down: case Key::S: return drives(DriveInput::Brake);
    case Key::Left: case Key::A: return drives(DriveInput::SteerLeft);
    case Key::Right: case Key::D: return drives(DriveInput::SteerRight);
    case Key::Space: return drives(DriveInput::Handbrake);
    case Key::H: return presses(names.horn);
    case Key::L: return presses(names.lights);
    case Key::Q: return presses(names.leftIndicator);
    case Key::E: return presses(names.rightIndicator);
    case Key::X: return presses(names.hazard);
    case Key::C: return acts(DesktopAction::CameraView);
    case Key::R: return presses(names.engine, names.engineOff);
    case Key::Escape: return presses(names.resume, names.pause);
    case Key::V: return presses(names.wipers, names.wipersOn);
    case Key::K: return presses(names.cruise);
    case Key::Minus: return presses(names.cruiseDown);
    case Key::Equals: return presses(names.cruiseUp);
    case Key::N: return presses(names.leftMirror);
    case Key::M: return presses(names.rightMirror);
    case Key::F6: return sends("r");
    case Key::F7: return sends("t");
    case Key::Count: break;
  }
  return {};
}

inline Binding bindingFor(PadButton button, const ControlNames& names = {}) {
  switch (button) {
    case PadButton::A: return drives(DriveInput::Handbrake);
    case PadButton::B: return presses(names.horn);
    case PadButton::X: return presses(names.lights);
    case PadButton::Y: return acts(DesktopAction::CameraView);
    case PadButton::Back: return presses(names.engine, names.engineOff);
    case PadButton::Start: return presses(names.resume, names.pause);
    case PadButton::LeftShoulder: case PadButton::DPadLeft: return presses(names.leftIndicator);
    case PadButton::RightShoulder: case PadButton::DPadRight: return presses(names.rightIndicator);
    case PadButton::DPadUp: return presses(names.cruiseUp);
    case PadButton::DPadDown: return presses(names.cruiseDown);
    case PadButton::LeftStick: return presses(names.cruise);
    case PadButton::RightStick: return presses(names.hazard);
    case PadButton::Count: break;
  }
  return {};
}

// Everything held this frame, as the host sampled it.
struct InputSample {
  std::array<bool, static_cast<std::size_t>(Key::Count)> keys{};
  std::array<bool, static_cast<std::size_t>(PadButton::Count)> pad{};
  float rightTrigger = 0.0f;  // 0..1
  float leftTrigger = 0.0f;   // 0..1
  float leftStickX = 0.0f;    // -1 (left) .. 1 (right)
  // Mouse x across the window, -1 (left edge) .. 1 (right edge), when the
  // mouse tilts the device.
  std::optional<float> mouseTilt;

  bool key(Key k) const { return keys[static_cast<std::size_t>(k)]; }
  void setKey(Key k, bool down) { keys[static_cast<std::size_t>(k)] = down; }
  bool button(PadButton b) const { return pad[static_cast<std::size_t>(b)]; }
  void setButton(PadButton b, bool down) { pad[static_cast<std::size_t>(b)] = down; }
};

// What the truck's on-screen input model receives this frame.
struct DriveCommand {
  float accelerator = 0.0f;  // 0..1
  float brake = 0.0f;        // 0..1
  bool handbrake = false;
  // Buttons mode: the on-screen left and right buttons.
  bool leftButton = false;
  bool rightButton = false;
  // Steering wheel mode: the wheel, -1 full left .. 1 full right.
  float wheel = 0.0f;
  // Tilt mode: the device's tilt, -1 .. 1.
  float tilt = 0.0f;
};

inline constexpr float kStickDeadZone = 0.15f;
// How fast held keys turn the wheel and let it centre again, full turns per second.
inline constexpr float kWheelTurnRate = 2.5f;
inline constexpr float kWheelReturnRate = 3.5f;

inline float applyDeadZone(float x) {
  if (std::abs(x) < kStickDeadZone) return 0.0f;
  float s = (std::abs(x) - kStickDeadZone) / (1.0f - kStickDeadZone);
  return std::copysign(std::min(s, 1.0f), x);
}

inline bool held(const InputSample& in, DriveInput what) {
  for (std::size_t k = 0; k < in.keys.size(); ++k) {
    if (in.keys[k] && bindingFor(static_cast<Key>(k)).drive == what) return true;
  }
  for (std::size_t b = 0; b < in.pad.size(); ++b) {
    if (in.pad[b] && bindingFor(static_cast<PadButton>(b)).drive == what) return true;
  }
  return false;
}

// One frame of driving. `previousWheel` is last frame's wheel, so keys turn
// it gradually the way a thumb drags an on-screen wheel.
inline DriveCommand mapDriving(const InputSample& in, SteeringMode mode, float previousWheel, float dt) {
  DriveCommand c;
  c.accelerator = std::max(held(in, DriveInput::Accelerator) ? 1.0f : 0.0f, std::clamp(in.rightTrigger, 0.0f, 1.0f));
  c.brake = std::max(held(in, DriveInput::Brake) ? 1.0f : 0.0f, std::clamp(in.leftTrigger, 0.0f, 1.0f));
  c.handbrake = held(in, DriveInput::Handbrake);
  bool left = held(in, DriveInput::SteerLeft);
  bool right = held(in, DriveInput::SteerRight);
  float stick = applyDeadZone(in.leftStickX);
  switch (mode) {
    case SteeringMode::Buttons:
      c.leftButton = left || stick < -0.5f;
      c.rightButton = right || stick > 0.5f;
      break;
    case SteeringMode::SteeringWheel: {
      if (stick != 0.0f) {
        c.wheel = stick;
      } else if (left != right) {
        c.wheel = std::clamp(previousWheel + (right ? 1.0f : -1.0f) * kWheelTurnRate * dt, -1.0f, 1.0f);
      } else {
        float back = kWheelReturnRate * dt;
        c.wheel = std::abs(previousWheel) <= back ? 0.0f : previousWheel - std::copysign(back, previousWheel);
      }
      break;
    }
    case SteeringMode::Tilt:
      if (stick != 0.0f) {
        c.tilt = stick;
      } else if (left != right) {
        c.tilt = right ? 1.0f : -1.0f;
      } else if (in.mouseTilt) {
        c.tilt = std::clamp(*in.mouseTilt, -1.0f, 1.0f);
      }
      break;
  }
  return c;
}

// UI buttons held this frame by keys and pad buttons, so the host presses
// each on the frame its first key goes down and releases it when the last
// one lifts.
template <class F>
void forEachHeldButton(const InputSample& in, const ControlNames& names, F&& f) {
  for (std::size_t k = 0; k < in.keys.size(); ++k) {
    if (!in.keys[k]) continue;
    Binding b = bindingFor(static_cast<Key>(k), names);
    if (!b.drive && !b.button.empty()) f(b.button, b.alternate);
  }
  for (std::size_t p = 0; p < in.pad.size(); ++p) {
    if (!in.pad[p]) continue;
    Binding b = bindingFor(static_cast<PadButton>(p), names);
    if (!b.drive && !b.button.empty()) f(b.button, b.alternate);
  }
}

// Bindings whose key or pad button went down since `before`.
template <class F>
void forEachNewBinding(const InputSample& now, const InputSample& before, const ControlNames& names, F&& f) {
  for (std::size_t k = 0; k < now.keys.size(); ++k)
    if (now.keys[k] && !before.keys[k]) f(bindingFor(static_cast<Key>(k), names));
  for (std::size_t p = 0; p < now.pad.size(); ++p)
    if (now.pad[p] && !before.pad[p]) f(bindingFor(static_cast<PadButton>(p), names));
}

}  // namespace lh::desktop
