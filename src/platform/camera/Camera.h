#pragma once
// Cameras: the Camera a renderer draws from, virtual cameras that describe
// views, and the camera blender that puts the camera on the live view and
// moves between views. The feedback player adds screen shake and flashes.
//
// The live view is the active, enabled virtual camera with the highest
// priority; among equals, the one enabled last. Turning it off hands the
// view back to the one enabled before it.
#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/TypeRegistry.h"

namespace lh {

class Camera final : public Behaviour {
  LH_COMPONENT(Camera)

 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  Color clearColor{0.19f, 0.30f, 0.47f, 1.0f};
  // Cameras draw in increasing depth; the highest draws last (on top).
  int depth = 0;
  // Where on the screen it draws: x, y from the bottom left, width, height,
  // all 0..1. A camera with a smaller rect is an inset (a side mirror, a
  // picture in the picture) drawn over the main view, never the main view.
  Vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};
  bool isInset() const { return rect != Vec4(0.0f, 0.0f, 1.0f, 1.0f); }

  void onEnable() override;

  static void reflect(TypeBuilder<Camera>& t);
};

}  // namespace lh

// Including the camera brings in the rest of the package too. None of these
// headers includes this one, so there is no cycle.
#include "platform/camera/CameraBlender.h"
#include "platform/camera/CameraSystem.h"
#include "platform/camera/CameraTypes.h"
#include "platform/camera/FeedbackPlayer.h"
#include "platform/camera/VirtualCamera.h"
