#pragma once
// The driving camera: follows the player's truck from behind and can orbit
// around it horizontally (the celebration after a destination).
#include "platform/Behaviour.h"
#include "platform/TypeRegistry.h"

namespace lh {

enum class CameraMode { ThirdPerson = 0, Cockpit = 1 };

class ChaseCamera final : public Behaviour {
  LH_COMPONENT(ChaseCamera)

 public:
  // Settings.
  Handle<Transform> target;  // empty: the active player vehicle
  float distance = 14.0f;
  float height = 5.0f;
  float lookHeight = 1.5f;
  float orbitSpeed = 100.0f;  // degrees per second at full orbit input
  float followSpeed = 3.0f;   // how fast the view swings round behind the truck
  Vec3 cockpitOffset{-0.5f, 1.6f, 2.4f};

  // State.
  CameraMode cameraMode = CameraMode::ThirdPerson;
  bool autoChangeCamera = false;
  float orbitX = 0.0f;  // degrees around the truck, added to its heading
  float orbitY = 0.0f;  // degrees above the default view

  static void reflect(TypeBuilder<ChaseCamera>& t) {
    t.field("target", &ChaseCamera::target)
        .field("distance", &ChaseCamera::distance)
        .field("height", &ChaseCamera::height)
        .field("lookHeight", &ChaseCamera::lookHeight)
        .field("orbitSpeed", &ChaseCamera::orbitSpeed)
        .field("followSpeed", &ChaseCamera::followSpeed)
        .field("cockpitOffset", &ChaseCamera::cockpitOffset)
        .field("cameraMode", &ChaseCamera::cameraMode)
        .field("autoChangeCamera", &ChaseCamera::autoChangeCamera)
        .op("ThirdPerson", &ChaseCamera::ThirdPerson);
  }

  void ThirdPerson() { cameraMode = CameraMode::ThirdPerson; }

  void awake() override;
  void lateUpdate() override;

 private:
  float heading_ = 0.0f;
  bool placed_ = false;
};

}  // namespace lh
