#pragma once
// The excavator unloading scene: drive to the truck, lift the logs, drive back, drop them.
#include <string>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/TypeRegistry.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Slider.h"

namespace lh {

class ExcavatorController : public Behaviour {
  LH_COMPONENT(ExcavatorController)

 public:
  // --- settings
  Handle<Slider> horizontalSlider;
  Handle<Slider> verticalSlider;
  Handle<Animator> _logsAnim;
  Handle<GameObject> _cam_01, _cam_02, _cam_03, _cam_04;

  // --- state
  int _step = 0;

  static constexpr float kMsgDelay = 0.5f;

  void start() override;

  // Bound to both sliders' value changes.
  void ManageUnloadLogs();
  void DriveToTruck();
  void LiftLogs();
  void DriveBackToDropLogs();
  void DropLogs();

  Routine ShowMsg(std::string msg, float delay);

  static void reflect(TypeBuilder<ExcavatorController>& t);

 private:
  bool finished_ = false;
};

}  // namespace lh
