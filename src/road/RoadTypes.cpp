#include "road/RoadTypes.h"

#include "platform/TypeRegistry.h"
#include "road/CharacterManager.h"

namespace lh {

void registerRoadTypes(TypeRegistry& registry) { registry.add<CharacterManager>(); }

}  // namespace lh
