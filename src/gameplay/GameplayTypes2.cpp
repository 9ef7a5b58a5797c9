/*
 * Adds the walking-on-foot controller to the type registry it is given.
 */
#include "gameplay/GameplayTypes2.h"

#include "gameplay/OnFootController.h"
#include "platform/TypeRegistry.h"

namespace lh {

void registerGameplayTypes2(TypeRegistry& registry) { registry.add<OnFootController>(); }

}  // namespace lh
