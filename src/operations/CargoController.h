#pragma once
// The container lifter unloading scene: drive to the truck, lift the
// container off, drive away, set it down.
#include <string>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/TypeRegistry.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Slider.h"

namespace lh {

class CargoController : public Behaviour {
  LH_COMPONENT(CargoController)

 public:
  // --- settings
  Handle<Slider> horizontalSlider;
  Handle<Slider> verticalSlider;
  Handle<Animator> _cargoAnim;
  // The starting view; this controller only ever switches cameras on.
  Handle<GameObject> _vitualCam_01;
  Handle<GameObject> _vitualCam_02;
  Handle<GameObject> _vitualCam_03;

  // --- state
  int _step = 0;

  static constexpr float kMsgDelay = 0.5f;
  static constexpr float kAttachMsgDelay = 1.0f;

  void start() override;

  // Bound to both sliders' value changes.
  void ManageUnloadContainer();
  void DriveToContainer();
  void AttachContainer();
  void DriveAwayContainer();
  void DropContainer();
  // Not part of any step; a UI control may call it.
  void LiftContainer();

  Routine ShowMsg(std::string msg, float delay);

  static void reflect(TypeBuilder<CargoController>& t);

 private:
  bool finished_ = false;
};

}  // namespace lh
