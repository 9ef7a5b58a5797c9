/*
 * Schedules eventTrigger by name with eventDelay on enable; it runs the eventToCall bindings.
 */
#include "environment/OnEnableEvent.h"

namespace lh {

void OnEnableEvent::onEnable() { invoke("eventTrigger", eventDelay); }

void OnEnableEvent::eventTrigger() { invokeBindings(eventToCall, *this, "eventToCall"); }

}  // namespace lh
