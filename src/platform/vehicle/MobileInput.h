#pragma once
// The on-screen driving controls as a model: held buttons, the steering
// wheel's value and the device's tilt. The UI (or the desktop host's keyboard
// mapping, or a scenario) presses and sets them; the vehicle controller reads
// them through the vehicle registry.
#include "platform/Behaviour.h"
#include "platform/TypeRegistry.h"

namespace lh {

// The game-wide mobile input mode.
enum class InputType { TouchButtons = 0, SteeringWheel = 1, Tilt = 2 };

// A hold-to-act button: pressed between its press and release handlers. Code
// may hold it as well (cruise control holds the accelerator).
class TouchButton final : public Behaviour {
  LH_COMPONENT(TouchButton)

 public:
  bool pressed = false;

  static void reflect(TypeBuilder<TouchButton>& t) {
    t.field("pressed", &TouchButton::pressed).op("Press", &TouchButton::Press).op("Release", &TouchButton::Release);
  }
  void Press() { pressed = true; }
  void Release() { pressed = false; }
};

class MobileInput final : public Behaviour {
  LH_COMPONENT(MobileInput)

 public:
  // Settings.
  Handle<TouchButton> accelerator;
  Handle<TouchButton> brake;
  Handle<TouchButton> left;
  Handle<TouchButton> right;
  Handle<GameObject> steeringWheelObject;  // the on-screen wheel, shown only in its mode
  float tiltSensitivity = 1.5f;

  // State, set by the controls.
  float steeringWheel = 0.0f;  // -1 full left .. 1 full right
  float tilt = 0.0f;           // -1 .. 1

  static void reflect(TypeBuilder<MobileInput>& t) {
    t.field("accelerator", &MobileInput::accelerator)
        .field("brake", &MobileInput::brake)
        .field("left", &MobileInput::left)
        .field("right", &MobileInput::right)
        .field("steeringWheelObject", &MobileInput::steeringWheelObject)
        .field("tiltSensitivity", &MobileInput::tiltSensitivity)
        .field("steeringWheel", &MobileInput::steeringWheel)
        .field("tilt", &MobileInput::tilt)
        .op("SetSteeringWheel", &MobileInput::SetSteeringWheel)
        .op("SetTilt", &MobileInput::SetTilt);
  }

  void SetSteeringWheel(float v);
  void SetTilt(float v);

  float throttle() const;
  float braking() const;
  // Steering for the given mode, -1 .. 1.
  float steer(InputType type) const;

  void onEnable() override;
  void onDisable() override;
};

}  // namespace lh
