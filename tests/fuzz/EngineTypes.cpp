// The fuzz targets' hosts know the engine's own component types and none of the
// game's: the game's behaviour classes stay out of the fuzz build.
#include "app/core/EngineTypes.h"
#include "app/core/GameTypes.h"

namespace lh {

void registerGameTypes(TypeRegistry& registry) { registerEngineTypes(registry); }

}  // namespace lh
