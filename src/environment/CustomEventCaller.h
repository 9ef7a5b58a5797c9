#pragma once
// Lets animation events and other scene events fire a scene event of its own.
#include <vector>

#include "platform/Behaviour.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/UiBinding.h"

namespace lh {

class CustomEventCaller : public Behaviour {
  LH_COMPONENT(CustomEventCaller)

 public:
  // --- settings
  std::vector<UiBinding> eventToCAll;

  void callTheEvent();
  // Kept so that content bound to it still loads; blur is not drawn.
  void setIntensityOfBlur(float intensity);

  static void reflect(TypeBuilder<CustomEventCaller>& t) {
    t.field(LH_FIELD(CustomEventCaller, eventToCAll))
        .op(LH_OP(CustomEventCaller, callTheEvent))
        .op(LH_OP(CustomEventCaller, setIntensityOfBlur));
  }
};

}  // namespace lh
