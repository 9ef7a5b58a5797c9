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
#include "services/ServicesTypes.h"
#include "boot/BootTypes.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/GameplayTypes2.h"
#include "objectives/ObjectivesTypes.h"
#include "objectives/ObjectivesTypes2.h"
#include "operations/OperationsTypes.h"
#include "operations/OperationsTypes2.h"
#include "openworld/OpenWorldTypes.h"
#include "openworld/OpenWorldTypes2.h"
#include "environment/EnvironmentTypes.h"
#include "menu/MenuTypes.h"
#include "vehicle/VehicleTypes.h"
#include "road/RoadTypes.h"

namespace lh {

void registerGameTypes(TypeRegistry& registry) {
  // Engine packages first: game types may inherit their fields.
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

  registerServicesTypes(registry);
  registerBootTypes(registry);
  registerGameplayTypes(registry);
  registerGameplayTypes2(registry);
  registerObjectivesTypes(registry);
  registerObjectivesTypes2(registry);
  registerOperationsTypes(registry);
  registerOperationsTypes2(registry);
  registerOpenWorldTypes(registry);
  registerOpenWorldTypes2(registry);
  registerEnvironmentTypes(registry);
  registerMenuTypes(registry);
  registerVehicleTypes(registry);
  registerRoadTypes(registry);
}

}  // namespace lh
