#pragma once
// Hands the desktop's drive command to the truck the way the on-screen
// controls would: held keys press and release the on-screen pedal and
// direction buttons, the wheel and tilt go to the input model's wheel and
// tilt. Analog triggers, which a touch button cannot express, go to the
// vehicle's direct input. Without on-screen controls everything goes there.
#include <algorithm>
#include <cmath>

#include "app/desktop/DesktopInput.h"
#include "platform/Engine.h"
#include "platform/character/WalkingCharacter.h"
#include "platform/vehicle/MobileInput.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleRegistry.h"

namespace lh::desktop {

inline SteeringMode steeringModeFor(InputType t) {
  switch (t) {
    case InputType::TouchButtons: return SteeringMode::Buttons;
    case InputType::SteeringWheel: return SteeringMode::SteeringWheel;
    case InputType::Tilt: return SteeringMode::Tilt;
  }
  return SteeringMode::Buttons;
}

class DriveFeeder {
 public:
  void feed(Engine& engine, const DriveCommand& c, SteeringMode mode) {
    VehicleRegistry* registry = engine.module<VehicleRegistry>();
    if (!registry) return;
    MobileInput* input = registry->mobileInput();
    VehicleController* vehicle = registry->activeVehicle();
    // Keys and pad give whole presses; a trigger part way down is analog.
    const bool accelHeld = c.accelerator >= 1.0f;
    const bool brakeHeld = c.brake >= 1.0f || c.handbrake;
    if (input) {
      edge(input->accelerator.get(), accelHeld, last_.accelerator >= 1.0f);
      edge(input->brake.get(), brakeHeld, last_.brake >= 1.0f || last_.handbrake);
      edge(input->left.get(), c.leftButton, last_.leftButton);
      edge(input->right.get(), c.rightButton, last_.rightButton);
      if (mode == SteeringMode::SteeringWheel && (c.wheel != 0.0f || last_.wheel != 0.0f)) {
        // Only while the keys or stick steer, so a mouse on the on-screen
        // wheel keeps it otherwise.
        input->SetSteeringWheel(c.wheel);
      }
      if (mode == SteeringMode::Tilt) input->SetTilt(c.tilt);
      if (vehicle) {
        vehicle->throttleInput = accelHeld ? 0.0f : c.accelerator;
        vehicle->brakeInput = brakeHeld ? 0.0f : c.brake;
      }
    } else if (vehicle) {
      vehicle->throttleInput = c.accelerator;
      vehicle->brakeInput = c.handbrake ? 1.0f : c.brake;
      float steer = 0.0f;
      switch (mode) {
        case SteeringMode::Buttons: steer = (c.rightButton ? 1.0f : 0.0f) - (c.leftButton ? 1.0f : 0.0f); break;
        case SteeringMode::SteeringWheel: steer = c.wheel; break;
        case SteeringMode::Tilt: steer = c.tilt; break;
      }
      vehicle->steerInput = std::clamp(steer, -1.0f, 1.0f);
    }
    walk(engine, c);
    last_ = c;
  }

 private:
  // On foot the same keys walk: up and down forward and back, left and right
  // sideways, through the on-screen walking stick while it is live.
  void walk(Engine& engine, const DriveCommand& c) {
    WalkControls* controls = engine.findObjectOfType<WalkControls>();
    if (!controls) return;
    const float forward = (c.accelerator > 0.0f ? 1.0f : 0.0f) - (c.brake > 0.0f ? 1.0f : 0.0f);
    const float right = (c.rightButton ? 1.0f : 0.0f) - (c.leftButton ? 1.0f : 0.0f) + c.wheel;
    const bool keysNow = forward != 0.0f || right != 0.0f;
    // Only while the keys walk, so a finger on the on-screen stick keeps it otherwise.
    if (keysNow || walking_) {
      controls->MoveForward(forward);
      controls->MoveRight(right);
    }
    walking_ = keysNow;
  }

  // Presses on the frame the key goes down and releases on the frame it
  // lifts, so a mouse holding the same on-screen button is left alone.
  static void edge(TouchButton* b, bool now, bool before) {
    if (!b || now == before) return;
    if (now) b->Press();
    else b->Release();
  }
  DriveCommand last_;
  bool walking_ = false;
};

}  // namespace lh::desktop
