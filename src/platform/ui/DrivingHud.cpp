#include "platform/ui/DrivingHud.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleRegistry.h"

namespace lh {

std::string DrivingHud::gearName(int gear) {
  if (gear < 0) return "R";
  if (gear == 0) return "N";
  return std::to_string(gear);
}

std::string DrivingHud::clockText(float seconds) {
  const int s = std::clamp(static_cast<int>(seconds), 0, 99 * 60 + 59);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d", s / 60, s % 60);
  return buf;
}

float DrivingHud::bearingTo(Vec3 from, Vec3 forward, Vec3 to) {
  const Vec2 f(forward.x, forward.z);
  const Vec2 d(to.x - from.x, to.z - from.z);
  if (glm::length(f) < 1e-6f || glm::length(d) < 1e-6f) return 0.0f;
  // Seen from above with +z ahead and +x to the right, clockwise is to the right.
  const float a = std::atan2(f.x * d.y - f.y * d.x, f.x * d.x + f.y * d.y);
  return -glm::degrees(a);
}

void DrivingHud::lookUp() {
  Engine& e = engine();
  route_ = Handle<GameObject>(e.find(routeName));
  destination_ = Handle<GameObject>(e.find(destinationName));
  checkpoints_.clear();
  for (GameObject* cp : e.findGameObjectsWithTag(checkpointTag)) checkpoints_.emplace_back(cp);
}

void DrivingHud::update() {
  Engine& e = engine();
  if (e.time().unscaledTime() >= nextLookUp_) {
    lookUp();
    nextLookUp_ = e.time().unscaledTime() + kLookUpEvery;
  }
  drivenTime += e.time().deltaTime();
  const VehicleRegistry* registry = e.module<VehicleRegistry>();
  const VehicleController* vehicle = registry ? registry->activeVehicle() : nullptr;
  if (Text* t = speedText.get()) t->text = vehicle ? std::to_string(static_cast<int>(std::lround(vehicle->speedKmh()))) : "0";
  if (Text* t = gearText.get()) t->text = vehicle ? gearName(vehicle->currentGear) : "N";
  if (Text* t = timerText.get()) t->text = clockText(drivenTime);

  route.clear();
  if (GameObject* r = route_.get(); r && r->activeInHierarchy())
    for (const auto& c : r->children()) route.push_back(c->transform().position());

  // The way on: the nearest checkpoint showing, else the destination.
  objectiveDistance = -1.0f;
  bearing = 0.0f;
  std::string what;
  if (vehicle) {
    const Vec3 at = vehicle->transform().position();
    const GameObject* best = nullptr;
    float bestD = std::numeric_limits<float>::max();
    for (const Handle<GameObject>& h : checkpoints_) {
      const GameObject* cp = h.get();
      if (!cp || !cp->activeInHierarchy()) continue;
      const float d = glm::length(Vec2(cp->transform().position().x - at.x, cp->transform().position().z - at.z));
      if (d < bestD) bestD = d, best = cp;
    }
    if (best) {
      what = "Checkpoint";
    } else if (GameObject* dest = destination_.get(); dest && dest->activeInHierarchy()) {
      best = dest;
      what = "Destination";
      bestD = glm::length(Vec2(dest->transform().position().x - at.x, dest->transform().position().z - at.z));
    }
    if (best) {
      objectiveDistance = bestD;
      bearing = bearingTo(at, vehicle->transform().forward(), best->transform().position());
    }
  }
  if (Text* t = objectiveText.get()) {
    t->text = objectiveDistance < 0.0f ? "" : what + "  " + std::to_string(static_cast<int>(std::lround(objectiveDistance))) + " m";
  }
  if (GameObject* a = arrow.get()) {
    a->setActive(objectiveDistance >= 0.0f);
    // UI rotation about z is anticlockwise on screen, the bearing clockwise.
    a->transform().setLocalEulerAngles({0.0f, 0.0f, -bearing});
  }
}

void DrivingHud::reflect(TypeBuilder<DrivingHud>& t) {
  t.field("speedText", &DrivingHud::speedText)
      .field("gearText", &DrivingHud::gearText)
      .field("timerText", &DrivingHud::timerText)
      .field("objectiveText", &DrivingHud::objectiveText)
      .field("arrow", &DrivingHud::arrow)
      .field("checkpointTag", &DrivingHud::checkpointTag)
      .field("destinationName", &DrivingHud::destinationName)
      .field("routeName", &DrivingHud::routeName)
      .field("drivenTime", &DrivingHud::drivenTime)
      .field("bearing", &DrivingHud::bearing)
      .field("objectiveDistance", &DrivingHud::objectiveDistance)
      .field("route", &DrivingHud::route);
}

}  // namespace lh
