/*
 * Adds just the two cargo behaviours, a subset of what registerOpenWorldTypes adds.
 */
#include "openworld/OpenWorldTypes2.h"

#include "openworld/ContainerHandler.h"
#include "openworld/LuggageHandler.h"
#include "platform/TypeRegistry.h"

namespace lh {

void registerOpenWorldTypes2(TypeRegistry& registry) {
  registry.add<ContainerHandler>();
  registry.add<LuggageHandler>();
}

}  // namespace lh
