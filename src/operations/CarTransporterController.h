#pragma once
// The car transporter unloading scene: lower the ramp, roll the first car
// off, raise the ramp, roll the second car off. Both sliders run 0 to 1 in
// every step; each is rewound when its turn comes round again.
#include "operations/SwipeOperation.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/TypeRegistry.h"
#include "platform/anim/Animator.h"

namespace lh {

class CarTransporterController : public SwipeOperation {
  LH_COMPONENT(CarTransporterController)

 public:
  // --- settings
  Handle<Animator> _anim;
  // The starting view; this controller never switches it.
  Handle<GameObject> _cam01;
  Handle<GameObject> _cam02;
  Handle<GameObject> _cam03;
  Handle<GameObject> _cam04;

  static const Table kUnloadCars;

  void start() override;

  // Bound to both sliders' value changes.
  void ManageSlider();

  static void reflect(TypeBuilder<CarTransporterController>& t);
};

}  // namespace lh
