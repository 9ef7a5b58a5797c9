/*
 * Registers the lists of touch actions by name, so that they can be reached through reflection.
 */
#include "platform/ui/EventTrigger.h"

namespace lh {

void EventTrigger::reflect(TypeBuilder<EventTrigger>& t) {
  t.field("onPointerDown", &EventTrigger::onPointerDown)
      .field("onPointerUp", &EventTrigger::onPointerUp)
      .field("onPointerClick", &EventTrigger::onPointerClick)
      .field("onBeginDrag", &EventTrigger::onBeginDrag)
      .field("onEndDrag", &EventTrigger::onEndDrag);
}

}  // namespace lh
