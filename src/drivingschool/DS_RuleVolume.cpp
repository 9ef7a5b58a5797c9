/*
 * Builds a plain RuleFlags value from the volume's settings, one assignment per flag, so the
 * judging functions can work on it without the behaviour. A flag left out of the list would reach
 * them as false, its default.
 */
#include "drivingschool/DS_RuleVolume.h"

namespace lh {

ds::RuleFlags DS_RuleVolume::flags() const {
  ds::RuleFlags f;
  f.isLeftTurn = isLeftTurn;
  f.isRightTurn = isRightTurn;
  f.isTrafficLights = isTrafficLights;
  f.isStopSign = isStopSign;
  f.isUTurn = isUTurn;
  f.isHumanWalking = isHumanWalking;
  f.isSpeedLimit = isSpeedLimit;
  f.isConstructionSite = isConstructionSite;
  f.isLaneChanges = isLaneChanges;
  f.isTest = isTest;
  f.isSchoolZone = isSchoolZone;
  f.isYield = isYield;
  f.isNoParking = isNoParking;
  f.isExitRoad = isExitRoad;
  f.isRoadClosed = isRoadClosed;
  f.isNotToTurnLeft = isNotToTurnLeft;
  f.isNotToTurnRight = isNotToTurnRight;
  f.isTurningLeft = isTurningLeft;
  f.isTurnRightOrLeft = isTurnRightOrLeft;
  return f;
}

}  // namespace lh
