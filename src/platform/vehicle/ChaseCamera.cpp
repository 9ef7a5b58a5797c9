/*
 * Places the camera once per frame behind the target, or behind the registry's active vehicle when
 * no target is set. With neither, it stays where it was. The kept heading_ eases towards the
 * truck's, except on the first placement, which snaps.
 */
#include "platform/vehicle/ChaseCamera.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleRegistry.h"

namespace lh {

void ChaseCamera::awake() { engine().save().setInt("RotateCam", 0); }

void ChaseCamera::lateUpdate() {
  const float dt = engine().time().deltaTime();
  // At the default orbitSpeed this is 24 degrees per second, a full circle in 15 seconds.
  if (engine().save().getInt("RotateCam") == 1) orbitX += dt * orbitSpeed * 0.24f;

  Transform* t = target.get();
  if (!t) {
    auto* reg = engine().module<VehicleRegistry>();
    VehicleController* v = reg ? reg->activeVehicle() : nullptr;
    if (!v) return;
    t = &v->transform();
  }
  const Vec3 fwd = t->forward();
  const float truckHeading = glm::degrees(std::atan2(fwd.x, fwd.z));
  if (!placed_) {
    heading_ = truckHeading;
    placed_ = true;
  } else {
    // Swing round by the short way.
    float diff = std::remainder(truckHeading - heading_, 360.0f);
    // From 170 to -170 degrees, diff is 20, not -340. The cap of 1 stops a long frame from
    // overshooting.
    heading_ += diff * std::min(1.0f, followSpeed * dt);
  }
  if (cameraMode == CameraMode::Cockpit) {
    transform().setPositionAndRotation(t->transformPoint(cockpitOffset), t->rotation());
    return;
  }
  const Quat around = glm::angleAxis(glm::radians(heading_ + orbitX), Vec3(0, 1, 0));
  const Quat up = glm::angleAxis(glm::radians(-orbitY), Vec3(1, 0, 0));
  const Vec3 pivot = t->position();
  transform().setPosition(pivot + around * (up * Vec3(0.0f, height, -distance)));
  transform().lookAt(pivot + Vec3(0.0f, lookHeight, 0.0f));
}

}  // namespace lh
