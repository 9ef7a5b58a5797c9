#pragma once
// The driving school's verdicts as plain functions of what the truck shows at
// a rule volume: which rules a volume's flags stand for, and whether each was
// followed, on entry (indicators, the light), at each physics step inside
// (speed) and on exit. The truck's checkpoint trigger pays and shows them.
#include <string>
#include <vector>

namespace lh::ds {

// The rule flags a rule volume (and, with the alert panel flag, an alert
// volume) carries, in the order the editor lists them.
struct RuleFlags {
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

  // Entering one of these is always wrong; one verdict for all of them.
  bool anyForbidden() const { return isConstructionSite || isLaneChanges || isNoParking || isExitRoad || isRoadClosed; }
  // Passing one of these is always right; one verdict for all of them.
  bool anyCourtesy() const { return isNotToTurnLeft || isNotToTurnRight || isTurningLeft || isTurnRightOrLeft; }
  // Whether the volume judges anything at all.
  bool judgesSomething() const;
};

enum class Rule {
  LeftTurn,
  RightTurn,
  TrafficLight,
  UTurn,
  Forbidden,
  Courtesy,
  SpeedLimit,
  StopSign,
  SchoolZone,
  Yield,
  Pedestrian,
};

struct Verdict {
  Rule rule;
  bool followed;
  friend bool operator==(const Verdict&, const Verdict&) = default;
};

// What the truck shows on entry. `greenLit` is whether the scene's traffic
// light shows green at that moment.
struct EntrySignals {
  bool leftIndicator = false;
  bool rightIndicator = false;
  bool greenLit = false;
};

// The four zone rules are judged at most once per truck, that is once per level run.
struct ZoneMemory {
  bool checkSpeedLimit = false;
  bool checkStopSign = false;
  bool schoolZone = false;
  bool checkYieldSign = false;
};

// The limits are strict: 51 and 41 km/h are within them, 1 km/h is not a stop.
inline constexpr float kSpeedLimitKmh = 51.0f;
inline constexpr float kSchoolZoneKmh = 41.0f;
inline constexpr float kStandstillKmh = 1.0f;

// Turns, U-turn, light, forbidden and courtesy volumes, in that order.
std::vector<Verdict> judgeEntry(const RuleFlags& flags, const EntrySignals& signals);
// Speed and school zones at the first excess; stop and yield at the first standstill.
std::vector<Verdict> judgeInside(const RuleFlags& flags, float speedKmh, ZoneMemory& memory);
// The zone rules that got no verdict inside get theirs on leaving.
std::vector<Verdict> judgeExit(const RuleFlags& flags, ZoneMemory& memory);

// What the lesson report and the log call a rule.
const char* ruleName(Rule rule);
// Flags that cannot all be obeyed, or that cancel each other, named for the
// log; empty when the volume is sound.
std::vector<std::string> contradictions(const RuleFlags& flags);

}  // namespace lh::ds
