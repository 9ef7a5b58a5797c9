#include "objectives/ObjectivesTypes.h"

#include "objectives/CutscenesHandler.h"
#include "objectives/LevelController.h"
#include "objectives/LevelToClear.h"
#include "objectives/MultiArray.h"
#include "platform/TypeRegistry.h"

namespace lh {

void registerObjectivesTypes(TypeRegistry& registry) {
  registry.add<LevelController>();
  registry.add<MultiArray>();
  registry.add<CutscenesHandler>();
  registry.add<LevelToClear>();
}

}  // namespace lh
