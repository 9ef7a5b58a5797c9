#pragma once
// A billboard that turns to the main camera about its vertical axis only.
#include "platform/Behaviour.h"
#include "platform/TypeRegistry.h"

namespace lh {

class LookAtCamera : public Behaviour {
  LH_COMPONENT(LookAtCamera)

 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  void lateUpdate() override;

  static void reflect(TypeBuilder<LookAtCamera>& /*t*/) {}
};

}  // namespace lh
