#pragma once
// The excavator unloading scene: drive to the truck, lift the logs, drive back, drop them.
#include "operations/SwipeOperation.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/TypeRegistry.h"
#include "platform/anim/Animator.h"

namespace lh {

class ExcavatorController : public SwipeOperation {
  LH_COMPONENT(ExcavatorController)

 public:
  // --- settings
  Handle<Animator> _logsAnim;
  Handle<GameObject> _cam_01, _cam_02, _cam_03, _cam_04;

  static const Table kUnloadLogs;

  void start() override;

  // Bound to both sliders' value changes.
  void ManageUnloadLogs();

  static void reflect(TypeBuilder<ExcavatorController>& t);
};

}  // namespace lh
