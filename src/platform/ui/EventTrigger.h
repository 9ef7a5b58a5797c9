#pragma once
#include <vector>

#include "platform/Behaviour.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/UiBinding.h"

namespace lh {

// Touch events on any UI object, for actions that are not a control's own
// (a drag on the steering area fading other panels, say). Fires whatever the
// canvas groups' interactable flags say; touches blocked by a group never
// reach it.
class EventTrigger final : public Behaviour {
  LH_COMPONENT(EventTrigger)

 public:
  std::vector<UiBinding> onPointerDown;
  std::vector<UiBinding> onPointerUp;
  // A touch that goes down and lifts on this object without dragging.
  std::vector<UiBinding> onPointerClick;
  // A touch that went down here and moved further than the drag threshold.
  std::vector<UiBinding> onBeginDrag;
  std::vector<UiBinding> onEndDrag;

  static void reflect(TypeBuilder<EventTrigger>& t);
};

}  // namespace lh
