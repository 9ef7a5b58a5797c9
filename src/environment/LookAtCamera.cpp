/*
 * Each late update finds the main camera and turns the object towards it, using a cached camera
 * while the hierarchy revision is unchanged.
 */
#include "environment/LookAtCamera.h"

#include "platform/Engine.h"
#include "platform/Transform.h"
#include "platform/camera/Camera.h"

namespace lh {

GameObject* LookAtCamera::mainCamera() {
  const std::uint64_t revision = engine().hierarchyRevision();
  // The second test means byType_ was set once and its component has since gone, even if the
  // camera's object is still there.
  const bool lost = camera_.isEmpty() || (!byType_.any().isUnset() && byType_.isEmpty());
  if (revision != cameraRevision_ || lost) {
    cameraRevision_ = revision;
    byType_.reset();
    GameObject* cam = engine().findWithTag(kMainCameraTag);
    if (!cam) {
      if (Camera* c = engine().findObjectOfType<Camera>()) {
        cam = &c->gameObject();
        byType_ = c;
      }
    }
    camera_ = cam;
  }
  return camera_.get();
}

void LookAtCamera::lateUpdate() {
  GameObject* cam = mainCamera();
  if (!cam) return;  // no camera yet during scene changes: nothing to face
  const Vec3 own = transform().position();
  const Vec3 camPos = cam->transform().position();
  // Taking the object's own height keeps the look direction level.
  const Vec3 target(camPos.x, own.y, camPos.z);
  // A camera straight above or below leaves no direction to look in.
  if (glm::distance(target, own) < 1e-5f) return;
  transform().lookAt(target);
}

}  // namespace lh
