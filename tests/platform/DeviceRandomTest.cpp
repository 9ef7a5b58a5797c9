/*
 * Checks the device's readings and URL opening, and the random generator's ranges and seeding. The
 * memory and clock tests first check the machine's real values loosely, then override them and
 * expect exact ones. The random tests use fixed seeds, so a run repeats the same draws and a check
 * that every value turns up does not pass one time and fail the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <set>
#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace lh {
namespace {

TEST(DeviceTest, SystemMemoryIsTheMachinesUntilOverridden) {
  Device device;
  EXPECT_GT(device.systemMemoryMB(), 0);
  device.overrideSystemMemoryMB(1536);
  EXPECT_EQ(device.systemMemoryMB(), 1536);
}

TEST(DeviceTest, LocalTimeIsTheLocalClockUntilOverridden) {
  auto now = [] {
    const std::time_t t = std::time(nullptr);
    std::tm parts{};
    localtime_r(&t, &parts);
    return LocalTime{parts.tm_hour, parts.tm_min};
  };
  Device device;
  const LocalTime before = now();
  const LocalTime read = device.localTime();
  const LocalTime after = now();
  // The minute may turn between the three readings.
  const bool matchesBefore = read.hour == before.hour && read.minute == before.minute;
  // If the clock gives 10:59 before and the device then reads 11:00, only this comparison holds.
  // Hour and minute are matched as a pair, so a mixed 10:00 would fail both.
  const bool matchesAfter = read.hour == after.hour && read.minute == after.minute;
  EXPECT_TRUE(matchesBefore || matchesAfter) << read.hour << ":" << read.minute;

  device.overrideLocalTime({23, 59});
  EXPECT_EQ(device.localTime().hour, 23);
  EXPECT_EQ(device.localTime().minute, 59);
}

TEST(DeviceTest, OpeningAURLGoesToTheHostOpenerOrTheLog) {
  LogCapture log;
  Device device;
  device.openURL("https://example.org/privacy");
  EXPECT_TRUE(log.contains(LogLevel::Info, "Open URL: https://example.org/privacy"));

  std::vector<std::string> handed;
  device.setURLOpener([&](const std::string& url) { handed.push_back(url); });
  // Drops the first URL's line, so that the empty log below shows the second went to the opener
  // alone.
  log.clear();
  device.openURL("https://example.org/more?a=1&b=2");
  EXPECT_EQ(handed, std::vector<std::string>{"https://example.org/more?a=1&b=2"});
  EXPECT_EQ(log.lines().size(), 0u);
  // The device records both URLs, whether or not an opener was set.
  EXPECT_EQ(device.openedURLs(),
            (std::vector<std::string>{"https://example.org/privacy", "https://example.org/more?a=1&b=2"}));
}

TEST(RandomTest, AnEmptyOrReversedRangeGivesItsMinimum) {
  struct Case {
    int min, max;
  };
  Random random(7);
  // The bounds are not swapped when reversed: range(5, 2) gives 5 and range(-1, -3) gives -1.
  for (const Case c : {Case{5, 5}, Case{5, 2}, Case{-1, -3}}) EXPECT_EQ(random.range(c.min, c.max), c.min);
  EXPECT_EQ(random.range(2.5f, 2.5f), 2.5f);
}

TEST(RandomTest, IntegersExcludeTheUpperBoundAndReachEveryOtherValue) {
  Random random(11);
  std::set<int> seen;
  // Five values are possible, -2 to 2, so 2000 draws give each about 400 chances to appear.
  for (int i = 0; i < 2000; ++i) seen.insert(random.range(-2, 3));
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
}

TEST(RandomTest, FloatsStayWithinBothBoundsAndReachTheUpperOne) {
  Random random(13);
  for (int i = 0; i < 2000; ++i) {
    const float v = random.range(-1.5f, 2.5f);
    ASSERT_GE(v, -1.5f);
    ASSERT_LE(v, 2.5f);
  }
  // Between two neighbouring floats every draw is one of the two ends, so both must come up.
  const float lo = 1.0f;
  const float hi = std::nextafter(lo, 2.0f);
  std::set<float> ends;
  for (int i = 0; i < 200; ++i) ends.insert(random.range(lo, hi));
  EXPECT_EQ(ends, (std::set<float>{lo, hi}));
}

TEST(RandomTest, TheSameSeedRepeatsTheSequence) {
  auto draws = [](Random& r) {
    std::vector<int> out;
    for (int i = 0; i < 20; ++i) out.push_back(r.range(0, 1000000));
    return out;
  };
  // a and b share a seed but not state: drawing from a first must not move b along.
  Random a(42), b(42), c(43);
  const auto first = draws(a);
  EXPECT_EQ(first, draws(b));
  EXPECT_NE(first, draws(c));
  // a has already made 20 draws, so this shows that seeding restarts the sequence from its
  // beginning.
  a.seed(42);
  EXPECT_EQ(draws(a), first);
}

}  // namespace
}  // namespace lh
