#pragma once
// The rule flags shared by the driving school's alert and rule volumes, set
// in the editor, all false unless set. Only the derived volumes are added by
// content.
#include "drivingschool/RuleJudge.h"
#include "platform/Behaviour.h"
#include "platform/TypeRegistry.h"

namespace lh {

// The flags are the judge's own, so the volume hands them over as they are.
class DS_RuleVolume : public Behaviour, public ds::RuleFlags {
 public:
  const ds::RuleFlags& flags() const { return *this; }

 protected:
  DS_RuleVolume() = default;

  template <class T>
  static void reflectFlags(TypeBuilder<T>& t) {
    t.template field<bool>("isLeftTurn", &T::isLeftTurn)
        .template field<bool>("isRightTurn", &T::isRightTurn)
        .template field<bool>("isTrafficLights", &T::isTrafficLights)
        .template field<bool>("isStopSign", &T::isStopSign)
        .template field<bool>("isUTurn", &T::isUTurn)
        .template field<bool>("isHumanWalking", &T::isHumanWalking)
        .template field<bool>("isSpeedLimit", &T::isSpeedLimit)
        .template field<bool>("isConstructionSite", &T::isConstructionSite)
        .template field<bool>("isLaneChanges", &T::isLaneChanges)
        .template field<bool>("isTest", &T::isTest)
        .template field<bool>("isSchoolZone", &T::isSchoolZone)
        .template field<bool>("isYield", &T::isYield)
        .template field<bool>("isNoParking", &T::isNoParking)
        .template field<bool>("isExitRoad", &T::isExitRoad)
        .template field<bool>("isRoadClosed", &T::isRoadClosed)
        .template field<bool>("isNotToTurnLeft", &T::isNotToTurnLeft)
        .template field<bool>("isNotToTurnRight", &T::isNotToTurnRight)
        .template field<bool>("isTurningLeft", &T::isTurningLeft)
        .template field<bool>("isTurnRightOrLeft", &T::isTurnRightOrLeft);
  }
};

}  // namespace lh
