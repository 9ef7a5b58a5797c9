#pragma once
// Sits on each player vehicle: reacts to the obstacle triggers that start the
// obstacle mini-game, to fail volumes, and to the container the lifter picks
// up; and holds the vehicle's parts that other behaviours reach for.
#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/Transform.h"
#include "platform/TypeRegistry.h"
#include "vehicle/MirrorCameras.h"

namespace lh {

class VehicleManager : public Behaviour, public MirrorCameras {
  LH_COMPONENT(VehicleManager)

 public:
  // The live vehicle's manager, published when it is created.
  static inline Handle<VehicleManager> instance;

  // --- settings
  Handle<GameObject> rightMirrorCam;
  Handle<GameObject> leftMirrorCam;
  bool containerLifter = false;
  Handle<GameObject> _frontHook;
  Handle<GameObject> _lifterCam;
  Handle<Transform> _positionReset;

  // --- state: the kind of obstacle met last, read by the obstacle mini-game
  bool containers = false;
  bool barrages = false;
  bool cones = false;
  bool woods = false;

  static constexpr float kReferencesDelay = 2.0f;

  const Handle<GameObject>& mirrorCamera(bool right) const override { return right ? rightMirrorCam : leftMirrorCam; }

  void awake() override;
  void onEnable() override;
  void start() override;
  void onTriggerEnter(Collider& other) override;
  void onCollisionEnter(const Collision& collision) override;

  Routine Getreferences(float delay);

  static void reflect(TypeBuilder<VehicleManager>& t);

 private:
  void meetObstacle(GameObject& trigger, bool VehicleManager::*flag);
};

}  // namespace lh
