#include "gameplay/GameplayTypes.h"

#include "gameplay/CharacterManager.h"
#include "gameplay/CutscenesHandler.h"
#include "gameplay/GameControllerScript.h"
#include "gameplay/LevelController.h"
#include "gameplay/MultiArray.h"
#include "gameplay/OnFootController.h"
#include "platform/TypeRegistry.h"

namespace lh {

void registerGameplayTypes(TypeRegistry& registry) {
  registry.add<GameControllerScript>();
  registry.add<OnFootController>();
  registry.add<LevelController>();
  registry.add<MultiArray>();
  registry.add<CutscenesHandler>();
  registry.add<CharacterManager>();
}

}  // namespace lh
