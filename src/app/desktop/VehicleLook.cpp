#include "app/desktop/VehicleLook.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/physics/WheelCollider.h"
#include "platform/vehicle/VehicleController.h"

namespace lh::desktop {

void VehicleLook::update(Engine& engine, float dt) {
  for (WheelCollider* w : engine.findObjectsOfType<WheelCollider>()) {
    if (!w->isActiveAndEnabled()) continue;
    GameObject& go = w->gameObject();
    GameObject* tyre = go.find("Tyre");
    if (!tyre) continue;
    float& roll = roll_[w->id().slot];
    roll = std::fmod(roll + w->rpm() * 6.0f * dt, 360.0f);
    tyre->transform().setLocalRotation(quatFromEuler({0.0f, w->steerAngle, 0.0f}) * quatFromEuler({roll, 0.0f, 0.0f}));
  }
  for (VehicleController* v : engine.findObjectsOfType<VehicleController>()) {
    if (!v->isActiveAndEnabled()) continue;
    GameObject& go = v->gameObject();
    bool braking = v->brakeInput > 0.05f && v->engineRunning;
    bool reversing = v->currentGear < 0 && v->engineRunning;
    if (GameObject* b = go.find("Lamps/BrakeLights"); b && b->activeSelf() != braking) b->setActive(braking);
    if (GameObject* r = go.find("Lamps/ReverseLights"); r && r->activeSelf() != reversing) r->setActive(reversing);
  }
}

}  // namespace lh::desktop
