// The judge's verdicts as a table: the volume's flags, what the truck shows
// and how fast it goes, and the verdicts that come of it on entry, inside and
// on exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drivingschool/LessonReport.h"
#include "drivingschool/RuleJudge.h"

namespace lh::ds {
namespace {

// Starts from default flags and raises one or two of them. A null second pointer means a single
// flag, so each case names only what matters to it.
RuleFlags with(bool RuleFlags::*flag, bool RuleFlags::*second = nullptr) {
  RuleFlags f;
  f.*flag = true;
  if (second) f.*second = true;
  return f;
}

// The signals are, in order, left indicator, right indicator and green lamp. The expected list is
// compared whole, so a missing, extra or reordered verdict fails the case.
struct EntryCase {
  const char* what;
  RuleFlags flags;
  EntrySignals signals;
  std::vector<Verdict> expected;
};

TEST(RuleJudgeTest, EntryVerdicts) {
  using F = RuleFlags;
  // A turn looks only at its own indicator, so both lights on still satisfy a right turn, and a
  // U-turn goes by the right one. Several forbidding flags merge into one broken verdict, and
  // several courtesy flags into one kept verdict, whereas a turn and a traffic light in the same
  // volume are judged separately.
  const EntryCase cases[] = {
      {"left turn signalled", with(&F::isLeftTurn), {true, false, false}, {{Rule::LeftTurn, true}}},
      {"left turn without the indicator", with(&F::isLeftTurn), {false, false, false}, {{Rule::LeftTurn, false}}},
      {"left turn with the right indicator", with(&F::isLeftTurn), {false, true, false}, {{Rule::LeftTurn, false}}},
      {"right turn signalled", with(&F::isRightTurn), {false, true, false}, {{Rule::RightTurn, true}}},
      {"right turn with both indicators", with(&F::isRightTurn), {true, true, false}, {{Rule::RightTurn, true}}},
      {"right turn unsignalled", with(&F::isRightTurn), {true, false, false}, {{Rule::RightTurn, false}}},
      {"U-turn on the right indicator", with(&F::isUTurn), {false, true, false}, {{Rule::UTurn, true}}},
      {"U-turn on the left indicator", with(&F::isUTurn), {true, false, false}, {{Rule::UTurn, false}}},
      {"green light", with(&F::isTrafficLights), {false, false, true}, {{Rule::TrafficLight, true}}},
      {"red or yellow light", with(&F::isTrafficLights), {true, true, false}, {{Rule::TrafficLight, false}}},
      {"road closed", with(&F::isRoadClosed), {}, {{Rule::Forbidden, false}}},
      {"construction and lane change are one verdict", with(&F::isConstructionSite, &F::isLaneChanges), {},
       {{Rule::Forbidden, false}}},
      {"no parking", with(&F::isNoParking), {}, {{Rule::Forbidden, false}}},
      {"exit road", with(&F::isExitRoad), {}, {{Rule::Forbidden, false}}},
      {"no left turn kept", with(&F::isNotToTurnLeft, &F::isTurnRightOrLeft), {}, {{Rule::Courtesy, true}}},
      {"turning left kept", with(&F::isTurningLeft), {}, {{Rule::Courtesy, true}}},
      {"no right turn kept", with(&F::isNotToTurnRight), {}, {{Rule::Courtesy, true}}},
      {"a turn at a light gives two verdicts in order", with(&F::isLeftTurn, &F::isTrafficLights), {true, false, false},
       {{Rule::LeftTurn, true}, {Rule::TrafficLight, false}}},
      {"zone rules judge nothing on entry", with(&F::isSpeedLimit, &F::isStopSign), {true, true, true}, {}},
      {"walking people and tests carry no rule", with(&F::isHumanWalking, &F::isTest), {true, true, true}, {}},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(judgeEntry(c.flags, c.signals), c.expected);
  }
}

// The speeds are fed in one after another and share one memory. A rule appears either in the
// inside list or in the exit list, depending on when its outcome becomes certain.
struct ZoneCase {
  const char* what;
  RuleFlags flags;
  std::vector<float> speeds;  // one per physics step inside
  std::vector<Verdict> inside;
  std::vector<Verdict> onExit;
};

TEST(RuleJudgeTest, ZoneVerdictsComeOnceInsideOrOnExit) {
  using F = RuleFlags;
  // Limits and stops work in opposite directions. A limit is broken the moment it is exceeded and
  // can be called kept only on exit; a stop or yield is kept the moment the truck is slow enough
  // and can be called missed only on exit. The edges are strict: 51 passes and 51.1 fails, 41
  // passes and 41.5 fails, 0.99 is a stop and 1 is not.
  const ZoneCase cases[] = {
      {"exactly 51 km/h is within the limit", with(&F::isSpeedLimit), {40, 51, 51}, {}, {{Rule::SpeedLimit, true}}},
      {"51.1 km/h breaks it at once and only once", with(&F::isSpeedLimit), {50, 51.1f, 70, 30},
       {{Rule::SpeedLimit, false}}, {}},
      {"41 km/h in the school zone is fine", with(&F::isSchoolZone), {41, 30}, {}, {{Rule::SchoolZone, true}}},
      {"41.5 km/h in the school zone is not", with(&F::isSchoolZone), {41.5f, 45}, {{Rule::SchoolZone, false}}, {}},
      {"a stop at 0.99 km/h counts", with(&F::isStopSign), {20, 5, 0.99f, 0, 10}, {{Rule::StopSign, true}}, {}},
      {"rolling through at 1 km/h is no stop", with(&F::isStopSign), {20, 1, 1, 15}, {}, {{Rule::StopSign, false}}},
      {"yielding to a standstill", with(&F::isYield), {10, 0.2f}, {{Rule::Yield, true}}, {}},
      {"not yielding", with(&F::isYield), {10, 8}, {}, {{Rule::Yield, false}}},
      {"speed and school zone in one volume", with(&F::isSpeedLimit, &F::isSchoolZone), {45, 60},
       {{Rule::SchoolZone, false}, {Rule::SpeedLimit, false}}, {}},
      {"stop and speed limit in one volume", with(&F::isSpeedLimit, &F::isStopSign), {30, 0.5f, 30}, {{Rule::StopSign, true}},
       {{Rule::SpeedLimit, true}}},
  };
  for (const ZoneCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Fresh for each case, and passed to each inside step and to the exit. It is what keeps 51.1
    // followed by 70 from giving two verdicts, and what tells the exit which rules are already
    // settled.
    ZoneMemory memory;
    std::vector<Verdict> inside;
    for (float v : c.speeds) {
      for (const Verdict& verdict : judgeInside(c.flags, v, memory)) inside.push_back(verdict);
    }
    // The order within one step is speed, stop, school, yield; across steps it is the order they came.
    auto sorted = [](std::vector<Verdict> v) {
      // Comparing by rule alone is enough, because no rule occurs twice in a list.
      std::sort(v.begin(), v.end(), [](const Verdict& a, const Verdict& b) { return a.rule < b.rule; });
      return v;
    };
    // Sorting both sides leaves the order inside a volume untested. With 45 then 60 the school
    // zone breaks first and the speed limit one step later, but either order would pass. The exit
    // verdicts below are compared unsorted.
    EXPECT_EQ(sorted(inside), sorted(c.inside));
    EXPECT_EQ(judgeExit(c.flags, memory), c.onExit);
    // A second volume of the same kind in the same run is not judged again.
    for (float v : c.speeds) EXPECT_TRUE(judgeInside(c.flags, v, memory).empty());
    // Leaving does not clear the memory: rules decided in the first pass stay decided, so a new
    // run needs a new ZoneMemory.
    EXPECT_TRUE(judgeExit(c.flags, memory).empty());
  }
}

TEST(RuleJudgeTest, ContradictingOrEmptyFlagsAreNamed) {
  using F = RuleFlags;
  // A single rule, or two zone rules that can both be obeyed in one volume, give no message. Each
  // clashing pair below gives exactly one.
  EXPECT_TRUE(contradictions(with(&F::isLeftTurn)).empty());
  EXPECT_TRUE(contradictions(with(&F::isSpeedLimit, &F::isStopSign)).empty());
  EXPECT_EQ(contradictions(with(&F::isLeftTurn, &F::isRightTurn)).size(), 1u);
  EXPECT_EQ(contradictions(with(&F::isLeftTurn, &F::isUTurn)).size(), 1u);
  EXPECT_EQ(contradictions(with(&F::isRoadClosed, &F::isTurningLeft)).size(), 1u);
  EXPECT_EQ(contradictions(with(&F::isStopSign, &F::isYield)).size(), 1u);
  // A flag that carries no rule counts as empty, so a volume with only walking people is reported
  // just like one with nothing set.
  const std::vector<std::string> empty = contradictions(with(&F::isHumanWalking));
  // Stops the test before the index below could read past an empty list.
  ASSERT_EQ(empty.size(), 1u);
  EXPECT_NE(empty[0].find("no rule"), std::string::npos);
}

TEST(LessonReportTest, ListsEveryVerdictWithItsCoinsAndTheBalance) {
  LessonReport report;
  EXPECT_EQ(report.text(), "No rule was judged in this lesson.");
  // Coins are given as a positive amount, and the followed flag decides the sign. The balance is
  // therefore 42 - 35 - 30 = -23.
  report.add({"left turn", "LeftTurnRule", true, 42});
  report.add({"speed limit", "SpeedZone", false, 35});
  report.add({"pedestrian", "Walker1", false, 30});
  EXPECT_EQ(report.followedCount(), 1);
  EXPECT_EQ(report.brokenCount(), 2);
  EXPECT_EQ(report.balance(), -23);
  // Entries keep the order in which they were added, and the shorter word is padded so that the
  // rule names line up.
  EXPECT_EQ(report.text(),
            "Rules followed: 1   broken: 2   coins: -23\n"
            "Followed  left turn at LeftTurnRule  +42\n"
            "Broken    speed limit at SpeedZone  -35\n"
            "Broken    pedestrian at Walker1  -30");
}

}  // namespace
}  // namespace lh::ds
