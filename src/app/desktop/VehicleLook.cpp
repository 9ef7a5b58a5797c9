/*
 * Each update makes three passes over the scene: it dresses traffic cars that have nothing to
 * draw, turns the tyre objects under the wheel colliders, and switches the vehicles' lamp objects.
 * Roll angles are the only state carried from one update to the next. Looks and lamps are read
 * back from the scene objects themselves, so those passes change something only when it differs
 * from what is wanted.
 */
#include "app/desktop/VehicleLook.h"

#include <cmath>
#include <iterator>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/ModelRenderer.h"
#include "platform/traffic/TrafficCar.h"
#include "platform/vehicle/VehicleController.h"

namespace lh::desktop {

namespace {

// Shapes and paints of the art library's traffic cars, for cars the traffic
// makes without a look of their own.
constexpr const char* kTrafficModels[] = {"traffic_sedan", "traffic_hatch", "traffic_wagon", "traffic_pickup"};
constexpr Color kTrafficPaints[] = {{0.78f, 0.19f, 0.19f, 1}, {0.19f, 0.38f, 0.75f, 1}, {0.91f, 0.91f, 0.91f, 1},
                                    {0.13f, 0.14f, 0.16f, 1}, {0.88f, 0.69f, 0.13f, 1}, {0.23f, 0.60f, 0.30f, 1},
                                    {0.54f, 0.56f, 0.60f, 1}, {0.42f, 0.23f, 0.54f, 1}};

}  // namespace

void VehicleLook::update(Engine& engine, float dt) {
  for (TrafficCar* car : engine.findObjectsOfType<TrafficCar>()) {
    GameObject& go = car->gameObject();
    // A renderer or any child counts as a look, so a car dressed here is skipped from the next
    // update on.
    if (go.getComponent<ModelRenderer>() || go.childCount() > 0) continue;
    auto& look = go.addComponent<ModelRenderer>();
    // The multiplier scatters neighbouring slots, and the same slot gives the same look. Slot 1
    // gives 0x9E3779B1: shifted by 8 it picks model 1, traffic_hatch, and shifted by 16 it picks
    // paint 7, the last.
    std::uint32_t n = car->id().slot * 2654435761U;
    look.model = kTrafficModels[(n >> 8) % std::size(kTrafficModels)];
    look.color = kTrafficPaints[(n >> 16) % std::size(kTrafficPaints)];
  }
  for (WheelCollider* w : engine.findObjectsOfType<WheelCollider>()) {
    if (!w->isActiveAndEnabled()) continue;
    GameObject& go = w->gameObject();
    GameObject* tyre = go.find("Tyre");
    if (!tyre) continue;
    // A wheel seen for the first time starts at 0 degrees, because the map creates its entry here.
    float& roll = roll_[w->id().slot];
    // One turn a minute is 6 degrees a second, so 100 rpm over 0.02 s adds 12 degrees. The
    // remainder keeps the angle small, and negative when rolling backwards.
    roll = std::fmod(roll + w->rpm() * 6.0f * dt, 360.0f);
    tyre->transform().setLocalRotation(quatFromEuler({0.0f, w->steerAngle, 0.0f}) * quatFromEuler({roll, 0.0f, 0.0f}));
  }
  for (VehicleController* v : engine.findObjectsOfType<VehicleController>()) {
    if (!v->isActiveAndEnabled()) continue;
    GameObject& go = v->gameObject();
    bool braking = v->brakeInput > 0.05f && v->engineRunning;
    bool reversing = v->currentGear < 0 && v->engineRunning;
    // Lamps are optional, and setActive is called only on a change.
    if (GameObject* b = go.find("Lamps/BrakeLights"); b && b->activeSelf() != braking) b->setActive(braking);
    if (GameObject* r = go.find("Lamps/ReverseLights"); r && r->activeSelf() != reversing) r->setActive(reversing);
  }
}

}  // namespace lh::desktop
