/*
 * Signs a camera in with the camera system each time it is enabled, and exposes its settings by
 * name; with no such system, enabling does nothing here.
 */
#include "platform/camera/Camera.h"

#include "platform/Engine.h"
#include "platform/camera/CameraSystem.h"

namespace lh {

void Camera::onEnable() {
  if (CameraSystem* sys = engine().module<CameraSystem>()) sys->add(*this);
}

void Camera::reflect(TypeBuilder<Camera>& t) {
  t.field("fieldOfView", &Camera::fieldOfView)
      .field("nearClipPlane", &Camera::nearClipPlane)
      .field("farClipPlane", &Camera::farClipPlane)
      .field("clearColor", &Camera::clearColor)
      .field("depth", &Camera::depth)
      .field("rect", &Camera::rect);
}

}  // namespace lh
