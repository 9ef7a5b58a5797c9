/*
 * Hands FirstLevelScript and LoadBar to the caller's registry, one add per type.
 */
#include "boot/BootTypes.h"

#include "boot/FirstLevelScript.h"
#include "boot/LoadBar.h"
#include "platform/TypeRegistry.h"

namespace lh {

void registerBootTypes(TypeRegistry& registry) {
  registry.add<FirstLevelScript>();
  registry.add<LoadBar>();
}

}  // namespace lh
