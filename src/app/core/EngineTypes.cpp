/*
 * Fills a TypeRegistry with the engine's component types by handing the same registry to each
 * package's register function in turn. No Engine is passed, so the modules are installed
 * separately, by installStandardModules.
 */
#include "app/core/EngineTypes.h"

#include "platform/TypeRegistry.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/camera/CameraTypes.h"
#include "platform/character/WalkingCharacter.h"
#include "platform/content/TriggerActions.h"
#include "platform/fx/FxSystem.h"
#include "platform/minimap/MinimapTypes.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/MeshRenderer.h"
#include "platform/traffic/TrafficSystem.h"
#include "platform/tween/TweenTypes.h"
#include "platform/ui/UiTypes.h"
#include "platform/vehicle/VehicleRegistry.h"

namespace lh {

void registerEngineTypes(TypeRegistry& registry) {
  registerUiTypes(registry);
  registerTweenTypes(registry);
  registerCameraTypes(registry);
  registerMinimapTypes(registry);
  registerAnimationTypes(registry);
  registerAudioTypes(registry);
  registerFxTypes(registry);
  // The render benchmark calls this again on a registry the host's constructor has already filled,
  // so registering these types twice must stay harmless.
  registerRenderTypes(registry);
  registerPhysicsTypes(registry);
  registerVehicleControllerTypes(registry);
  registerTrafficTypes(registry);
  registerCharacterTypes(registry);
  registerContentTypes(registry);
}

}  // namespace lh
