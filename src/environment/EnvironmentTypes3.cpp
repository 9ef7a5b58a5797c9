/*
 * Adds fifteen small scene behaviours to the type registry passed in by the caller, with one add
 * call for each class. Nothing is created or run here, and no state is kept.
 */
#include "environment/EnvironmentTypes3.h"

#include "environment/CustomEventCaller.h"
#include "environment/DeActiveObjects.h"
#include "environment/DeleteScript.h"
#include "environment/Destroyer.h"
#include "environment/EnvHandler.h"
#include "environment/HUDFPS.h"
#include "environment/LookAtCamera.h"
#include "environment/MinimapImage.h"
#include "environment/NewBehaviourScript.h"
#include "environment/OnDisableEvent.h"
#include "environment/OnEnableEvent.h"
#include "environment/Optimization.h"
#include "environment/ParticleTrigger.h"
#include "environment/SoundController.h"
#include "environment/toggle_color.h"
#include "platform/TypeRegistry.h"

namespace lh {

// Each class is named by its template argument alone, so a behaviour added to this list also needs
// its header included above.
void registerEnvironmentTypes3(TypeRegistry& registry) {
  registry.add<Optimization>();
  registry.add<EnvHandler>();
  registry.add<OnEnableEvent>();
  registry.add<OnDisableEvent>();
  registry.add<CustomEventCaller>();
  registry.add<HUDFPS>();
  registry.add<LookAtCamera>();
  registry.add<MinimapImage>();
  registry.add<SoundController>();
  registry.add<Destroyer>();
  registry.add<DeActiveObjects>();
  registry.add<ParticleTrigger>();
  registry.add<DeleteScript>();
  registry.add<toggle_color>();
  registry.add<NewBehaviourScript>();
}

}  // namespace lh
