/*
 * Registers TweenAnimation, the tween package's component type, with the type registry.
 */
#include "platform/tween/TweenTypes.h"

#include "platform/TypeRegistry.h"
#include "platform/tween/TweenAnimation.h"

namespace lh {

void registerTweenTypes(TypeRegistry& registry) { registry.add<TweenAnimation>(); }

}  // namespace lh
