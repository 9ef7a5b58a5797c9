#pragma once
// The car transporter unloading scene: lower the ramp, roll the first car
// off, raise the ramp, roll the second car off. Both sliders run 0 to 1 in
// every step; each is rewound when its turn comes round again.
#include <string>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/TypeRegistry.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Slider.h"

namespace lh {

class CarTransporterController : public Behaviour {
  LH_COMPONENT(CarTransporterController)

 public:
  // --- settings
  Handle<Slider> horizontalSlider;
  Handle<Slider> verticalSlider;
  Handle<Animator> _anim;
  // The starting view; this controller never switches it.
  Handle<GameObject> _cam01;
  Handle<GameObject> _cam02;
  Handle<GameObject> _cam03;
  Handle<GameObject> _cam04;

  // --- state
  int _step = 0;

  static constexpr float kMsgDelay = 0.5f;

  void start() override;

  // Bound to both sliders' value changes.
  void ManageSlider();
  void LifterOpen();
  void UnloadCar01();
  void LifterClose();
  void UnloadCar02();

  Routine ShowMsg(std::string msg, float delay);

  static void reflect(TypeBuilder<CarTransporterController>& t);

 private:
  bool finished_ = false;
};

}  // namespace lh
