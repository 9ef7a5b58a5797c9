#include "app/desktop/VehicleLook.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <iterator>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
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

void VehicleLook::walk(Engine& engine, float dt) {
  constexpr float kStroll = 24.0f;  // metres each way
  constexpr float kPace = 1.3f;     // m/s
  for (GameObject* p : engine.findGameObjectsWithTag("Pedestrian")) {
    if (!p->activeInHierarchy()) continue;
    auto [it, fresh] = strolls_.try_emplace(p->id().slot);
    Stroll& s = it->second;
    if (fresh) {
      s.origin = p->transform().position();
      s.forward = p->transform().forward();
    }
    s.along = std::fmod(s.along + kPace * dt, 2.0f * kStroll);
    bool back = s.along > kStroll;
    float d = back ? 2.0f * kStroll - s.along : s.along;
    p->transform().setPosition(s.origin + s.forward * d);
    p->transform().setRotation(glm::quatLookAtLH(back ? -s.forward : s.forward, Vec3(0, 1, 0)));
  }
  for (ModelRenderer* r : engine.findObjectsOfType<ModelRenderer>()) {
    GameObject& limb = r->gameObject();
    if (limb.name() != "LegL" || !limb.activeInHierarchy()) continue;
    GameObject* figure = limb.parent();
    if (!figure) continue;
    Stride& s = strides_[figure->id().slot];
    Vec3 now = figure->transform().position();
    float speed = s.seen && dt > 0.0f ? glm::length(Vec3(now.x - s.last.x, 0.0f, now.z - s.last.z)) / dt : 0.0f;
    s.last = now;
    s.seen = true;
    float reach = std::min(speed / 1.3f, 1.0f);
    s.phase += speed * dt * 4.2f;
    float swing = std::sin(s.phase) * 32.0f * reach;
    for (auto [name, angle] : {std::pair{"LegL", swing}, std::pair{"LegR", -swing}, std::pair{"ArmL", -0.8f * swing},
                               std::pair{"ArmR", 0.8f * swing}}) {
      if (GameObject* part = figure->find(name)) part->transform().setLocalEulerAngles({angle, 0.0f, 0.0f});
    }
  }
}

void VehicleLook::update(Engine& engine, float dt) {
  walk(engine, dt);
  for (TrafficCar* car : engine.findObjectsOfType<TrafficCar>()) {
    GameObject& go = car->gameObject();
    if (go.getComponent<ModelRenderer>() || go.childCount() > 0) continue;
    auto& look = go.addComponent<ModelRenderer>();
    std::uint32_t n = car->id().slot * 2654435761U;
    look.model = kTrafficModels[(n >> 8) % std::size(kTrafficModels)];
    look.color = kTrafficPaints[(n >> 16) % std::size(kTrafficPaints)];
  }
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
