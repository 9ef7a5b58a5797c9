/*
 * Adds the environment's component classes to the type registry, one call per class. The calls
 * only make the types known; no component is created or started here. As in the driving school's
 * list, a new class needs its header and its add line.
 */
#include "environment/EnvironmentTypes.h"

#include "environment/CustomEventCaller.h"
#include "environment/DeActiveObjects.h"
#include "environment/DeleteScript.h"
#include "environment/Destroyer.h"
#include "environment/EnvHandler.h"
#include "environment/FadeCanvasOnDrag.h"
#include "environment/HUDFPS.h"
#include "environment/LookAtCamera.h"
#include "environment/MessageController.h"
#include "environment/MinimapImage.h"
#include "environment/NewBehaviourScript.h"
#include "environment/OnDisableEvent.h"
#include "environment/OnEnableEvent.h"
#include "environment/Optimization.h"
#include "environment/ParticleTrigger.h"
#include "environment/RealWorldTimeExample.h"
#include "environment/SkyBoxData.h"
#include "environment/SkyboxChanger.h"
#include "environment/SoundController.h"
#include "environment/TextTyper.h"
#include "environment/TypeWriterEffect.h"
#include "environment/toggle_color.h"
#include "platform/TypeRegistry.h"

namespace lh {

void registerEnvironmentTypes(TypeRegistry& registry) {
  registry.add<FadeCanvasOnDrag>();
  registry.add<MessageController>();
  registry.add<TextTyper>();
  registry.add<TypeWriterEffect>();
  registry.add<SkyBoxData>();
  registry.add<SkyboxChanger>();
  registry.add<RealWorldTimeExample>();
  // DS_Optimization, which derives from this class and reuses its reflection, is registered with
  // the driving school's types.
  registry.add<Optimization>();
  // Not derived from Optimization: it has its own list and threshold and shares only the
  // deactivateExisting helper.
  registry.add<EnvHandler>();
  registry.add<OnEnableEvent>();
  registry.add<OnDisableEvent>();
  // Its reflection exposes callTheEvent and setIntensityOfBlur as operations, so renaming either
  // method also changes what content can bind to.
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
