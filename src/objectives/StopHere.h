#pragma once
// A stop volume on the road that holds the truck for an operation before the
// destination: the container lifter's pick-up point, or a ship lift that lowers
// the truck. Fires once.
#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/Transform.h"
#include "platform/TypeRegistry.h"

namespace lh {

class Animator;

class StopHere : public Behaviour {
  LH_COMPONENT(StopHere)

 public:
  // Published when it starts.
  static inline Handle<StopHere> instance;

  // --- settings
  bool containerLifter = false;
  bool shipLifter = false;
  Handle<Animator> liftAnim;
  Handle<GameObject> lifterCam;
  Handle<Transform> positionReset;

  // --- state
  bool check = false;

  void start() override;
  void onTriggerEnter(Collider& other) override;

  Routine LifterOperatioManager();
  Routine TruckStopsAtShipLift();
  Routine DisappearChilds();

  static void reflect(TypeBuilder<StopHere>& t);

 private:
  void holdPlayer();
  // Where the truck hung before it rode the lift, so it goes back there.
  Handle<GameObject> truckParent_;
};

}  // namespace lh
