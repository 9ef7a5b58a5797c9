#pragma once
// The driving school's truck lights: the same indicators, hazard, headlights
// and sounds as the other modes, with switches of its own (the turn rules test
// them) and the driving-school controller's icons. It is published as soon as
// it is created.
#include "gameplay/LightController.h"
#include "platform/TypeRegistry.h"

namespace lh {

class DS_LightController : public LightController {
  LH_COMPONENT(DS_LightController)

 public:
  static inline Handle<DS_LightController> instance;
  static inline bool isLeft = false;
  static inline bool isRight = false;
  static inline bool isLightOn = false;

  void awake() override { instance = this; }

  static void reflect(TypeBuilder<DS_LightController>& t);

 protected:
  void publishOnStart() override {}
  bool& leftSwitch() override { return isLeft; }
  bool& rightSwitch() override { return isRight; }
  bool& lightSwitch() override { return isLightOn; }
  GameplayController* controller() const override;
};

}  // namespace lh
