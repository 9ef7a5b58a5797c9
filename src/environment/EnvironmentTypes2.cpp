/*
 * Puts the ambient-look data, the weather controller and the clock-driven mode switcher into the
 * type registry passed in by the caller.
 */
#include "environment/EnvironmentTypes2.h"

#include "environment/RealWorldTimeExample.h"
#include "environment/SkyBoxData.h"
#include "environment/SkyboxChanger.h"
#include "platform/TypeRegistry.h"

namespace lh {

void registerEnvironmentTypes2(TypeRegistry& registry) {
  registry.add<SkyBoxData>();
  registry.add<SkyboxChanger>();
  registry.add<RealWorldTimeExample>();
}

}  // namespace lh
