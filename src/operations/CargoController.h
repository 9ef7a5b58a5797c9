#pragma once
// The container lifter unloading scene: drive to the truck, lift the
// container off, drive away, set it down.
#include "operations/SwipeOperation.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/TypeRegistry.h"
#include "platform/anim/Animator.h"

namespace lh {

class CargoController : public SwipeOperation {
  LH_COMPONENT(CargoController)

 public:
  // --- settings
  Handle<Animator> _cargoAnim;
  // The starting view; this controller only ever switches cameras on.
  Handle<GameObject> _vitualCam_01;
  Handle<GameObject> _vitualCam_02;
  Handle<GameObject> _vitualCam_03;

  static constexpr float kAttachMsgDelay = 1.0f;
  static const Table kUnloadContainer;

  void start() override;

  // Bound to both sliders' value changes.
  void ManageUnloadContainer();
  // Not part of any step; a UI control may call it.
  void LiftContainer();

  static void reflect(TypeBuilder<CargoController>& t);
};

}  // namespace lh
