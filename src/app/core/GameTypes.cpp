#include "app/core/GameTypes.h"

#include "boot/BootTypes.h"
#include "drivingschool/DrivingSchoolTypes.h"
#include "environment/EnvironmentTypes.h"
#include "environment/EnvironmentTypes2.h"
#include "environment/EnvironmentTypes3.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/GameplayTypes2.h"
#include "menu/MenuTypes.h"
#include "objectives/ObjectivesTypes.h"
#include "objectives/ObjectivesTypes2.h"
#include "openworld/OpenWorldTypes.h"
#include "openworld/OpenWorldTypes2.h"
#include "openworld/OpenWorldTypes3.h"
#include "operations/OperationsTypes.h"
#include "operations/OperationsTypes2.h"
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
#include "road/RoadTypes2.h"
#include "road/RoadTypes3.h"
#include "services/ServicesTypes.h"
#include "vehicle/VehicleTypes.h"
#include "vehicle/VehicleTypes2.h"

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

  registerBootTypes(registry);
  registerGameplayTypes(registry);
  registerGameplayTypes2(registry);
  registerObjectivesTypes(registry);
  registerObjectivesTypes2(registry);
  registerOperationsTypes(registry);
  registerOperationsTypes2(registry);
  registerDrivingSchoolTypes(registry);
  registerOpenWorldTypes(registry);
  registerOpenWorldTypes2(registry);
  registerOpenWorldTypes3(registry);
  registerVehicleTypes(registry);
  registerVehicleTypes2(registry);
  registerRoadTypes(registry);
  registerRoadTypes2(registry);
  registerRoadTypes3(registry);
  registerMenuTypes(registry);
  registerServicesTypes(registry);
  registerEnvironmentTypes(registry);
  registerEnvironmentTypes2(registry);
  registerEnvironmentTypes3(registry);
}

}  // namespace lh
