/*
 * Turns the state of the on-screen controls into pedal and steering values, and keeps the registry
 * pointing at the enabled instance. VehicleController reads the values through that registry in
 * its physics step. The registry's mode switch is also defined here, because it shows and hides
 * these controls.
 */
#include "platform/vehicle/MobileInput.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/vehicle/VehicleRegistry.h"

namespace lh {

void MobileInput::SetSteeringWheel(float v) { steeringWheel = std::clamp(v, -1.0f, 1.0f); }
void MobileInput::SetTilt(float v) { tilt = std::clamp(v, -1.0f, 1.0f); }

namespace {
bool held(const Handle<TouchButton>& b) {
  const TouchButton* t = b.get();
  return t && t->pressed;
}
}  // namespace

float MobileInput::throttle() const { return held(accelerator) ? 1.0f : 0.0f; }
float MobileInput::braking() const { return held(brake) ? 1.0f : 0.0f; }

float MobileInput::steer(InputType type) const {
  switch (type) {
    // Holding both buttons cancels out to 0.
    case InputType::TouchButtons: return (held(right) ? 1.0f : 0.0f) - (held(left) ? 1.0f : 0.0f);
    case InputType::SteeringWheel: return std::clamp(steeringWheel, -1.0f, 1.0f);
    // With a sensitivity of 1.5, a tilt of 0.8 gives 1.2 and is cut to 1.
    case InputType::Tilt: return std::clamp(tilt * tiltSensitivity, -1.0f, 1.0f);
  }
  return 0.0f;
}

void MobileInput::onEnable() {
  if (auto* r = engine().module<VehicleRegistry>()) r->setMobileInput(this);
}

void MobileInput::onDisable() {
  // Another instance may have registered since; its registration must survive this one being
  // disabled.
  if (auto* r = engine().module<VehicleRegistry>(); r && r->mobileInput() == this) r->setMobileInput(nullptr);
}

void VehicleRegistry::setInputType(InputType t) {
  // Assigning inputType directly changes the steering source but skips the visibility update
  // below.
  inputType = t;
  // The on-screen wheel is only shown while it steers, and the left and right
  // buttons only while they do, so neither covers the other.
  if (MobileInput* m = mobileInput()) {
    if (GameObject* wheel = m->steeringWheelObject.get()) wheel->setActive(t == InputType::SteeringWheel);
    for (TouchButton* b : {m->left.get(), m->right.get()})
      if (b) b->gameObject().setActive(t == InputType::TouchButtons);
  }
}

}  // namespace lh
