#include "app/core/GameTypes.h"

#include "boot/BootTypes.h"
#include "drivingschool/DrivingSchoolTypes.h"
#include "environment/EnvironmentTypes.h"
#include "game/SharedTypes.h"
#include "gameplay/GameplayTypes.h"
#include "menu/MenuTypes.h"
#include "objectives/ObjectivesTypes.h"
#include "openworld/OpenWorldTypes.h"
#include "operations/OperationsTypes.h"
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
#include "road/RoadTypes.h"
#include "services/ServicesTypes.h"
#include "vehicle/VehicleTypes.h"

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

  registerSharedTypes(registry);
  registerBootTypes(registry);
  registerGameplayTypes(registry);
  registerObjectivesTypes(registry);
  registerOperationsTypes(registry);
  registerDrivingSchoolTypes(registry);
  registerOpenWorldTypes(registry);
  registerVehicleTypes(registry);
  registerRoadTypes(registry);
  registerMenuTypes(registry);
  registerServicesTypes(registry);
  registerEnvironmentTypes(registry);
}

}  // namespace lh
