/*
 * Fires the bindings in eventToCAll on request; the blur operation does nothing.
 */
#include "environment/CustomEventCaller.h"

namespace lh {

void CustomEventCaller::callTheEvent() { invokeBindings(eventToCAll, *this, "eventToCAll"); }

void CustomEventCaller::setIntensityOfBlur(float /*intensity*/) {}

}  // namespace lh
