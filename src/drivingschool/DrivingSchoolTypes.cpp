/*
 * Adds the driving school's component classes to the type registry, one call per class. Each class
 * brings its own reflect function, which names the fields and operations it exposes. A new class
 * needs both its header above and an add line below.
 */
#include "drivingschool/DrivingSchoolTypes.h"

#include "drivingschool/DS_AlertTrigger.h"
#include "drivingschool/DS_CheckPointTrigger.h"
#include "drivingschool/DS_CheckPointsManager.h"
#include "drivingschool/DS_ClaimRewards.h"
#include "drivingschool/DS_CoinsCounter.h"
#include "drivingschool/DS_DestroyObject.h"
#include "drivingschool/DS_Destination.h"
#include "drivingschool/DS_GameController.h"
#include "drivingschool/DS_InstructionHandler.h"
#include "drivingschool/DS_LightController.h"
#include "drivingschool/DS_LoadBar.h"
#include "drivingschool/DS_MissionController.h"
#include "drivingschool/DS_Optimization.h"
#include "drivingschool/DS_RoadStopper.h"
#include "drivingschool/DS_StopPlayer.h"
#include "drivingschool/DS_TrafficCollision.h"
#include "drivingschool/DS_TriggerCollider.h"
#include "drivingschool/DS_TypeWriterEffect.h"
#include "drivingschool/DS_VehicleManager.h"
#include "drivingschool/InstructionsData.h"
#include "platform/TypeRegistry.h"

namespace lh {

// TypeRegistry is only declared in DrivingSchoolTypes.h, so the calls here rely on the full header
// included above.
void registerDrivingSchoolTypes(TypeRegistry& registry) {
  registry.add<DS_GameController>();
  registry.add<DS_CheckPointTrigger>();
  registry.add<DS_AlertTrigger>();
  // The base DS_RuleVolume has no line of its own: its constructor is protected, and reflectFlags
  // lists its flags for the derived class.
  registry.add<DS_TriggerCollider>();
  registry.add<DS_CheckPointsManager>();
  // A plain Component rather than a Behaviour; it only holds texts.
  registry.add<InstructionsData>();
  registry.add<DS_InstructionHandler>();
  registry.add<DS_TypeWriterEffect>();
  registry.add<DS_ClaimRewards>();
  registry.add<DS_CoinsCounter>();
  registry.add<DS_Destination>();
  registry.add<DS_MissionController>();
  registry.add<DS_LoadBar>();
  registry.add<DS_StopPlayer>();
  registry.add<DS_VehicleManager>();
  registry.add<DS_TrafficCollision>();
  // Its reflection starts from that of Optimization and adds ObjsDeActive.
  registry.add<DS_Optimization>();
  registry.add<DS_RoadStopper>();
  registry.add<DS_DestroyObject>();
  registry.add<DS_LightController>();
}

}  // namespace lh
