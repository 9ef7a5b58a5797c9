/*
 * Adds the minimap's two component types to the registry the caller passes in.
 */
#include "platform/minimap/MinimapTypes.h"

#include "platform/TypeRegistry.h"
#include "platform/minimap/Minimap.h"
#include "platform/minimap/MinimapMarker.h"

namespace lh {

void registerMinimapTypes(TypeRegistry& registry) {
  registry.add<MinimapMarker>();
  registry.add<Minimap>();
}

}  // namespace lh
