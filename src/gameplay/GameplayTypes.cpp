#include "gameplay/GameplayTypes.h"

#include "gameplay/GameControllerScript.h"
#include "platform/TypeRegistry.h"

namespace lh {

void registerGameplayTypes(TypeRegistry& registry) { registry.add<GameControllerScript>(); }

}  // namespace lh
