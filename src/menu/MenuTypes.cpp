/*
 * Adds the menu's script types to the registry it is given, with one add call for each type.
 */
#include "menu/MenuTypes.h"

#include "menu/MainMenuScript.h"
#include "menu/TrailerSelection.h"
#include "menu/TruckSwitch.h"
#include "menu/loadingPanelContainer.h"
#include "platform/TypeRegistry.h"

namespace lh {

void registerMenuTypes(TypeRegistry& registry) {
  registry.add<MainMenuScript>();
  registry.add<loadingPanelContainer>();
  registry.add<TrailerSelection>();
  registry.add<TruckSwitch>();
}

}  // namespace lh
