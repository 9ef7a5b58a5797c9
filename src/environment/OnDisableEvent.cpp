/*
 * Schedules eventTrigger by name with eventDelay on disable; it runs the eventToCall bindings.
 */
#include "environment/OnDisableEvent.h"

namespace lh {

void OnDisableEvent::onDisable() { invoke("eventTrigger", eventDelay); }

void OnDisableEvent::eventTrigger() { invokeBindings(eventToCall, *this, "eventToCall"); }

}  // namespace lh
