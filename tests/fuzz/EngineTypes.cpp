// The fuzz targets' hosts know the engine's own component types and none of the
// game's: the game's behaviour classes stay out of the fuzz build, so this stands
// in for the game's registration list (src/app/core/GameTypes.cpp) and keeps its
// engine half, in the same order.
#include "app/core/GameTypes.h"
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

void registerGameTypes(TypeRegistry& registry) {
  registerUiTypes(registry);
  registerTweenTypes(registry);
  registerCameraTypes(registry);
  registerMinimapTypes(registry);
  registerAnimationTypes(registry);
  registerAudioTypes(registry);
  registerFxTypes(registry);
  registerRenderTypes(registry);
  registerPhysicsTypes(registry);
  registerVehicleControllerTypes(registry);
  registerTrafficTypes(registry);
  registerCharacterTypes(registry);
  registerContentTypes(registry);
}

}  // namespace lh
