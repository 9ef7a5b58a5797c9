#pragma once
// On each driving-school truck: sets up its mirrors when it is enabled and
// ends the lesson when the truck enters a level-failed volume.
#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/TypeRegistry.h"

namespace lh {

class DS_VehicleManager : public Behaviour {
  LH_COMPONENT(DS_VehicleManager)

 public:
  static inline Handle<DS_VehicleManager> instance;

  // --- settings: the truck's mirror cameras, switched by the mirror buttons
  Handle<GameObject> rightMirrorCam;
  Handle<GameObject> leftMirrorCam;

  void awake() override { instance = this; }
  void onEnable() override;
  void onTriggerEnter(Collider& other) override;

  static void reflect(TypeBuilder<DS_VehicleManager>& t) {
    t.field(LH_FIELD(DS_VehicleManager, rightMirrorCam)).field(LH_FIELD(DS_VehicleManager, leftMirrorCam));
  }
};

}  // namespace lh
