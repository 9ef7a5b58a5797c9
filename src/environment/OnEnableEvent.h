#pragma once
// Fires a scene event a while after its object is enabled.
#include <vector>

#include "platform/Behaviour.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/UiBinding.h"

namespace lh {

class OnEnableEvent : public Behaviour {
  LH_COMPONENT(OnEnableEvent)

 public:
  // --- settings
  float eventDelay = 0.0f;  // seconds
  std::vector<UiBinding> eventToCall;

  void onEnable() override;
  void eventTrigger();

  static void reflect(TypeBuilder<OnEnableEvent>& t) {
    t.field(LH_FIELD(OnEnableEvent, eventDelay))
        .field(LH_FIELD(OnEnableEvent, eventToCall))
        .op(LH_OP(OnEnableEvent, eventTrigger));
  }
};

}  // namespace lh
