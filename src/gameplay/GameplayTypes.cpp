/*
 * Adds the gameplay scene's behaviours to the type registry in a single call, so that the engine
 * can know them by type.
 */
#include "gameplay/GameplayTypes.h"

#include "gameplay/CharacterManager.h"
#include "gameplay/CutscenesHandler.h"
#include "gameplay/GameControllerScript.h"
#include "gameplay/LevelController.h"
#include "gameplay/LightController.h"
#include "gameplay/MultiArray.h"
#include "gameplay/OnFootController.h"
#include "gameplay/TrafficCollision.h"
#include "gameplay/TrafficController.h"
#include "platform/TypeRegistry.h"

namespace lh {

// The registry has to exist before this call and is only added to. A new gameplay behaviour needs
// its own line here and its header above.
void registerGameplayTypes(TypeRegistry& registry) {
  registry.add<GameControllerScript>();
  registry.add<OnFootController>();
  registry.add<LevelController>();
  registry.add<MultiArray>();
  registry.add<CutscenesHandler>();
  registry.add<CharacterManager>();
  registry.add<TrafficController>();
  registry.add<TrafficCollision>();
  registry.add<LightController>();
}

}  // namespace lh
