#pragma once
// The rule flags shared by the driving school's alert and rule volumes, set
// in the editor, all false unless set. Only the derived volumes are added by
// content.
#include "drivingschool/RuleJudge.h"
#include "platform/Behaviour.h"
#include "platform/TypeRegistry.h"

namespace lh {

class DS_RuleVolume : public Behaviour {
 public:
  bool isLeftTurn = false;
  bool isRightTurn = false;
  bool isTrafficLights = false;
  bool isStopSign = false;
  bool isUTurn = false;
  bool isHumanWalking = false;
  bool isSpeedLimit = false;
  bool isConstructionSite = false;
  bool isLaneChanges = false;
  bool isTest = false;
  bool isSchoolZone = false;
  bool isYield = false;
  bool isNoParking = false;
  bool isExitRoad = false;
  bool isRoadClosed = false;
  bool isNotToTurnLeft = false;
  bool isNotToTurnRight = false;
  bool isTurningLeft = false;
  bool isTurnRightOrLeft = false;

  ds::RuleFlags flags() const;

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
