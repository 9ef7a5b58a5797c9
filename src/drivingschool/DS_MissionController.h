#pragma once
// On each lesson template: places the learner's truck at the lesson's spawn
// point when the lesson is enabled, and says whether traffic runs.
#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/TypeRegistry.h"

namespace lh {

class DS_MissionController : public Behaviour {
  LH_COMPONENT(DS_MissionController)

 public:
  static inline Handle<DS_MissionController> instance;

  // --- settings
  bool isTrafficOn = false;
  Handle<Transform> _spawnPoint;

  // --- state
  Handle<GameObject> currentVehicle;

  void awake() override { instance = this; }
  void onEnable() override { GetVehicle(0); }

  // The argument is not used: the controller's currentTruck chooses.
  void GetVehicle(int current);

  static void reflect(TypeBuilder<DS_MissionController>& t) {
    t.field(LH_FIELD(DS_MissionController, isTrafficOn))
        .field(LH_FIELD(DS_MissionController, _spawnPoint))
        .field(LH_FIELD(DS_MissionController, currentVehicle))
        .op(LH_OP(DS_MissionController, GetVehicle));
  }
};

}  // namespace lh
