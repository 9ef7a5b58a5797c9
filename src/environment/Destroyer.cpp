/*
 * Hands its object to the engine once, at start, with destroyAfter as the delay.
 */
#include "environment/Destroyer.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace lh {

void Destroyer::start() { engine().destroy(gameObject(), destroyAfter); }

}  // namespace lh
