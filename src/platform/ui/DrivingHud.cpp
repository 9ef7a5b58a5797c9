/*
 * Each update reads the active vehicle and the scene objects, works out the driving readouts and
 * rewrites only those that changed. Scene lookups are throttled and leave handles behind; the
 * route and the nearest objective are then worked out from those handles every frame. The last
 * shown values serve as a cache, so a text is rebuilt only when its rounded value differs.
 */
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
  // Stops at 99:59 so that the minutes keep two digits. 65.9 seconds is cut to 65 and reads
  // "01:05".
  const int s = std::clamp(static_cast<int>(seconds), 0, 99 * 60 + 59);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d", s / 60, s % 60);
  return buf;
}

float DrivingHud::bearingTo(Vec3 from, Vec3 forward, Vec3 to) {
  const Vec2 f(forward.x, forward.z);
  const Vec2 d(to.x - from.x, to.z - from.z);
  // A point straight above or below, or a heading straight up, has no direction on the ground, and
  // 0 stands in for it.
  if (glm::length(f) < 1e-6f || glm::length(d) < 1e-6f) return 0.0f;
  // Seen from above with +z ahead and +x to the right, clockwise is to the right.
  const float a = std::atan2(f.x * d.y - f.y * d.x, f.x * d.x + f.y * d.y);
  // The angle is anticlockwise positive, hence the minus. Heading along +z with the point at +x
  // gives atan2(-1, 0), which is -90 degrees, and so a bearing of +90, to the right.
  return -glm::degrees(a);
}

void DrivingHud::lookUp() {
  Engine& e = engine();
  route_ = Handle<GameObject>(e.find(routeName));
  destination_ = Handle<GameObject>(e.find(destinationName));
  checkpoints_.clear();
  for (GameObject* cp : e.findGameObjectsWithTag(checkpointTag)) checkpoints_.emplace_back(cp);
}

void DrivingHud::show(Text* t, const std::string& value) {
  if (t && t->text != value) t->text = value;
}

// The route is read again only when its children or their transforms changed.
void DrivingHud::refreshRoute() {
  GameObject* r = route_.get();
  if (r && !r->activeInHierarchy()) r = nullptr;
  std::uint64_t stamp = 0;
  if (r) {
    // The ancestors' versions go in as well, since a moved parent can move the points without
    // touching the children.
    for (const GameObject* g = r; g; g = g->parent()) stamp = stamp * 31 + g->transform().version();
    stamp = stamp * 31 + r->children().size();
    // The address tells apart two children with equal versions, so swapping one for another still
    // changes the stamp.
    for (const auto& c : r->children()) stamp = stamp * 31 + c->transform().version() + reinterpret_cast<std::uintptr_t>(c.get());
  }
  // Without a route the stamp is 0, which may equal the stored one; points still in the list then
  // force the clear below.
  if (stamp == routeStamp_ && !(r == nullptr && !route.empty())) return;
  routeStamp_ = stamp;
  route.clear();
  if (r)
    for (const auto& c : r->children()) route.push_back(c->transform().position());
}

void DrivingHud::update() {
  Engine& e = engine();
  // A change that comes too soon after a lookup leaves lookedUpAt_ as it was, so the lookup is put
  // off and not lost.
  if (e.hierarchyRevision() != lookedUpAt_ && e.time().unscaledTime() >= nextLookUp_) {
    lookUp();
    lookedUpAt_ = e.hierarchyRevision();
    nextLookUp_ = e.time().unscaledTime() + kLookUpEvery;
  }
  drivenTime += e.time().deltaTime();
  const VehicleRegistry* registry = e.module<VehicleRegistry>();
  // Without a vehicle the readouts fall back to 0 km/h and neutral, and there is no objective.
  const VehicleController* vehicle = registry ? registry->activeVehicle() : nullptr;
  const int speed = vehicle ? static_cast<int>(std::lround(vehicle->speedKmh())) : 0;
  if (speed != shownSpeed_) {
    shownSpeed_ = speed;
    show(speedText.get(), std::to_string(speed));
  }
  const int gear = vehicle ? vehicle->currentGear : 0;
  if (gear != shownGear_) {
    shownGear_ = gear;
    show(gearText.get(), gearName(gear));
  }
  // The same limits as in clockText, so this number changes exactly when the text would.
  const int seconds = std::clamp(static_cast<int>(drivenTime), 0, 99 * 60 + 59);
  if (seconds != shownSeconds_) {
    shownSeconds_ = seconds;
    show(timerText.get(), clockText(drivenTime));
  }

  refreshRoute();

  // The way on: the nearest checkpoint showing, else the destination.
  objectiveDistance = -1.0f;
  bearing = 0.0f;
  const char* what = nullptr;
  if (vehicle) {
    const Vec3 at = vehicle->transform().position();
    const GameObject* best = nullptr;
    Vec3 bestAt(0.0f);
    float bestD = std::numeric_limits<float>::max();
    for (const Handle<GameObject>& h : checkpoints_) {
      const GameObject* cp = h.get();
      // A checkpoint destroyed or switched off since the last lookup drops out at once, without
      // waiting for the next one.
      if (!cp || !cp->activeInHierarchy()) continue;
      const Vec3 p = cp->transform().position();
      // Height is left out, so a checkpoint on a bridge overhead counts by its distance along the
      // ground.
      const float d = glm::length(Vec2(p.x - at.x, p.z - at.z));
      if (d < bestD) bestD = d, best = cp, bestAt = p;
    }
    if (best) {
      what = "Checkpoint";
    } else if (GameObject* dest = destination_.get(); dest && dest->activeInHierarchy()) {
      best = dest;
      what = "Destination";
      bestAt = dest->transform().position();
      bestD = glm::length(Vec2(bestAt.x - at.x, bestAt.z - at.z));
    }
    if (best) {
      objectiveDistance = bestD;
      bearing = bearingTo(at, vehicle->transform().forward(), bestAt);
    }
  }
  // No objective gives -1, which differs from the initial -2, so the first update also writes the
  // empty text.
  const int distance = objectiveDistance < 0.0f ? -1 : static_cast<int>(std::lround(objectiveDistance));
  // Comparing pointers is enough: what is null or one of two literals, each written in one place.
  if (distance != shownDistance_ || what != shownWhat_) {
    shownDistance_ = distance;
    shownWhat_ = what;
    show(objectiveText.get(), distance < 0 ? std::string() : std::string(what) + "  " + std::to_string(distance) + " m");
  }
  // Free driving has nothing to head for: no empty plate either.
  if (GameObject* panel = objectivePanel.get()) panel->setActive(objectiveDistance >= 0.0f);
  if (GameObject* a = arrow.get()) {
    a->setActive(objectiveDistance >= 0.0f);
    // UI rotation about z is anticlockwise on screen, the bearing clockwise.
    if (bearing != shownBearing_) {
      shownBearing_ = bearing;
      a->transform().setLocalEulerAngles({0.0f, 0.0f, -bearing});
    }
  }
}

void DrivingHud::reflect(TypeBuilder<DrivingHud>& t) {
  t.field("speedText", &DrivingHud::speedText)
      .field("gearText", &DrivingHud::gearText)
      .field("timerText", &DrivingHud::timerText)
      .field("objectiveText", &DrivingHud::objectiveText)
      .field("arrow", &DrivingHud::arrow)
      .field("objectivePanel", &DrivingHud::objectivePanel)
      .field("checkpointTag", &DrivingHud::checkpointTag)
      .field("destinationName", &DrivingHud::destinationName)
      .field("routeName", &DrivingHud::routeName)
      .field("drivenTime", &DrivingHud::drivenTime)
      .field("bearing", &DrivingHud::bearing)
      .field("objectiveDistance", &DrivingHud::objectiveDistance)
      .field("route", &DrivingHud::route);
}

}  // namespace lh
