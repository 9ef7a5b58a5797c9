/*
 * Works out a view on demand from the camera's own transform and its two optional targets. The
 * position comes first, because the direction to lookAt is measured from it; rotation then comes
 * from lookAt if set, otherwise from follow. Each enable takes a new stamp, which settles ties in
 * priority.
 */
#include "platform/camera/VirtualCamera.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Transform.h"
#include "platform/camera/CameraSystem.h"

namespace lh {

CameraView VirtualCamera::view() const {
  CameraView v;
  v.fieldOfView = fieldOfView;
  v.pose = transform().pose();
  if (Transform* f = follow.get()) v.pose.position = f->position() + f->rotation() * followOffset;
  if (Transform* l = lookAt.get()) {
    const Vec3 dir = l->position() - v.pose.position;
    // Within a millionth of a unit there is no usable direction to normalize, so the transform's
    // own rotation stays.
    if (glm::dot(dir, dir) > 1e-12f) {
      const Vec3 d = glm::normalize(dir);
      // Straight up or down has no heading; keep the current one.
      const Vec3 up = std::abs(d.y) > 0.9999f ? v.pose.rotation * Vec3(0, 0, 1) : Vec3(0, 1, 0);
      v.pose.rotation = glm::quatLookAt(-d, up);  // the same convention as Transform::lookAt
    }
  } else if (Transform* f = follow.get()) {
    v.pose.rotation = f->rotation();
  }
  return v;
}

void VirtualCamera::onEnable() {
  if (CameraSystem* sys = engine().module<CameraSystem>()) {
    stamp_ = sys->nextStamp();
    sys->add(*this);
  }
}

void VirtualCamera::reflect(TypeBuilder<VirtualCamera>& t) {
  t.field("priority", &VirtualCamera::priority)
      .field("follow", &VirtualCamera::follow)
      .field("followOffset", &VirtualCamera::followOffset)
      .field("lookAt", &VirtualCamera::lookAt)
      .field("fieldOfView", &VirtualCamera::fieldOfView);
}

}  // namespace lh
