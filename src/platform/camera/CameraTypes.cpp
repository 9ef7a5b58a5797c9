/*
 * Adds the camera component types to a type registry, which makes their reflected fields and
 * operations available by name.
 */
#include "platform/camera/CameraTypes.h"

#include "platform/TypeRegistry.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraBlender.h"
#include "platform/camera/FeedbackPlayer.h"
#include "platform/camera/VirtualCamera.h"

namespace lh {

void registerCameraTypes(TypeRegistry& registry) {
  registry.add<Camera>();
  registry.add<VirtualCamera>();
  registry.add<CameraBlender>();
  registry.add<FeedbackPlayer>();
}

}  // namespace lh
