#include "app/core/GameTypes.h"

#include "platform/TypeRegistry.h"

namespace lh {

void registerGameTypes(TypeRegistry& registry) {
  (void)registry;
}

}  // namespace lh
