#pragma once
// Fires a scene event a while after its object is disabled.
#include <vector>

#include "platform/Behaviour.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/UiBinding.h"

namespace lh {

class OnDisableEvent : public Behaviour {
  LH_COMPONENT(OnDisableEvent)

 public:
  // --- settings
  float eventDelay = 0.0f;  // seconds
  std::vector<UiBinding> eventToCall;

  void onDisable() override;
  void eventTrigger();

  static void reflect(TypeBuilder<OnDisableEvent>& t) {
    t.field(LH_FIELD(OnDisableEvent, eventDelay))
        .field(LH_FIELD(OnDisableEvent, eventToCall))
        .op(LH_OP(OnDisableEvent, eventTrigger));
  }
};

}  // namespace lh
