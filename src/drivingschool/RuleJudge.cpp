/*
 * Turns a volume's flags and the truck's signals or speed into verdicts, in three stages: entry,
 * inside and exit. Entry verdicts depend only on their arguments, while the zone rules share a
 * ZoneMemory between the inside and exit stages, so the caller must pass the same one to both.
 * Each zone rule sets its memory flag together with its verdict, which keeps it from being judged
 * twice.
 */
#include "drivingschool/RuleJudge.h"

namespace lh::ds {

// isHumanWalking and isTest are absent because no judging function here reads them; a volume with
// only those flags counts as judging nothing.
bool RuleFlags::judgesSomething() const {
  return isLeftTurn || isRightTurn || isTrafficLights || isUTurn || anyForbidden() || anyCourtesy() || isSpeedLimit ||
         isStopSign || isSchoolZone || isYield;
}

// Rules are checked independently, so one volume can give several verdicts: left turn plus traffic
// light, with the left indicator on and no green, gives a followed turn and a broken light.
std::vector<Verdict> judgeEntry(const RuleFlags& flags, const EntrySignals& signals) {
  std::vector<Verdict> out;
  if (flags.isLeftTurn) out.push_back({Rule::LeftTurn, signals.leftIndicator});
  if (flags.isRightTurn) out.push_back({Rule::RightTurn, signals.rightIndicator});
  if (flags.isTrafficLights) out.push_back({Rule::TrafficLight, signals.greenLit});
  // A U-turn is signalled like a right turn, and the indicator stays on.
  if (flags.isUTurn) out.push_back({Rule::UTurn, signals.rightIndicator});
  if (flags.anyForbidden()) out.push_back({Rule::Forbidden, false});
  if (flags.anyCourtesy()) out.push_back({Rule::Courtesy, true});
  return out;
}

// Called repeatedly while the truck is inside. At 60 km/h in a speed zone the first call reports
// the limit broken and sets checkSpeedLimit; later calls, and the exit, then stay silent on it.
std::vector<Verdict> judgeInside(const RuleFlags& flags, float speedKmh, ZoneMemory& memory) {
  std::vector<Verdict> out;
  if (flags.isSpeedLimit && speedKmh > kSpeedLimitKmh && !memory.checkSpeedLimit) {
    memory.checkSpeedLimit = true;
    out.push_back({Rule::SpeedLimit, false});
  }
  // Stop and yield work the other way round from the speed rules: inside the zone they can only be
  // followed, and breaking them shows on leaving.
  if (flags.isStopSign && speedKmh < kStandstillKmh && !memory.checkStopSign) {
    memory.checkStopSign = true;
    out.push_back({Rule::StopSign, true});
  }
  if (flags.isSchoolZone && speedKmh > kSchoolZoneKmh && !memory.schoolZone) {
    memory.schoolZone = true;
    out.push_back({Rule::SchoolZone, false});
  }
  if (flags.isYield && speedKmh < kStandstillKmh && !memory.checkYieldSign) {
    memory.checkYieldSign = true;
    out.push_back({Rule::Yield, true});
  }
  return out;
}

// An unset memory flag means the decisive moment never came. For a speed limit or school zone that
// is no excess, so the rule was followed; for a stop or yield it is no standstill, so it was
// broken.
std::vector<Verdict> judgeExit(const RuleFlags& flags, ZoneMemory& memory) {
  std::vector<Verdict> out;
  if (flags.isSpeedLimit && !memory.checkSpeedLimit) {
    memory.checkSpeedLimit = true;
    out.push_back({Rule::SpeedLimit, true});
  }
  if (flags.isStopSign && !memory.checkStopSign) {
    memory.checkStopSign = true;
    out.push_back({Rule::StopSign, false});
  }
  if (flags.isSchoolZone && !memory.schoolZone) {
    memory.schoolZone = true;
    out.push_back({Rule::SchoolZone, true});
  }
  if (flags.isYield && !memory.checkYieldSign) {
    memory.checkYieldSign = true;
    out.push_back({Rule::Yield, false});
  }
  return out;
}

const char* ruleName(Rule rule) {
  switch (rule) {
    case Rule::LeftTurn: return "left turn";
    case Rule::RightTurn: return "right turn";
    case Rule::TrafficLight: return "traffic light";
    case Rule::UTurn: return "U-turn";
    case Rule::Forbidden: return "no entry";
    case Rule::Courtesy: return "turn restriction";
    case Rule::SpeedLimit: return "speed limit";
    case Rule::StopSign: return "stop sign";
    case Rule::SchoolZone: return "school zone";
    case Rule::Yield: return "yield";
    case Rule::Pedestrian: return "pedestrian";
  }
  // Reached only by a value outside the enumerators; the cases have no default, so compilers can
  // warn when a new rule lacks a name.
  return "rule";
}

std::vector<std::string> contradictions(const RuleFlags& flags) {
  std::vector<std::string> out;
  // One indicator per turn: asking for both turns means one verdict is always lost.
  if (flags.isLeftTurn && (flags.isRightTurn || flags.isUTurn)) out.push_back("a left turn together with a right turn or U-turn");
  if (flags.anyForbidden() && flags.anyCourtesy()) out.push_back("a forbidden way that is also a turn restriction kept");
  // A stop needs a standstill that a speed zone never asks for, but a zone that
  // both stops and limits is sound; only stop and yield at once repeat each other.
  if (flags.isStopSign && flags.isYield) out.push_back("a stop line that is also a yield line");
  if (!flags.judgesSomething()) out.push_back("no rule at all (it only blocks the next entry judgment)");
  return out;
}

}  // namespace lh::ds
