/*
 * Pins down the names and types of the saved keys, the arithmetic on levels, counters and coins,
 * and the preparation of a save when the menu starts. Most tests are tables: a case writes its
 * starting values into a new SaveStore, calls one function on it and reads the result back through
 * the same typed keys. A new store per case keeps one row's values from reaching the next. The
 * menu-start preparation also takes the level counts of the content, because the point at which an
 * unlock counter counts as finished depends on them as well as on the caps.
 */
#include "game/SaveKeys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/FirstRun.h"
#include "platform/Log.h"
#include "platform/SaveStore.h"

namespace lh {
namespace {

// The level counts the shipped content has, which agree with the caps.
constexpr LevelCounts kShippedCounts{16, 17, 21};

TEST(SaveKeysTest, OwnershipKeysAppendTheIndexWithNothingBetween) {
  EXPECT_EQ(keys::vehicleKey(0), "Vehicle0");
  EXPECT_EQ(keys::vehicleKey(12), "Vehicle12");
  EXPECT_EQ(keys::trailerKey(3), "Trailer3");
  // An ownership key holds text, although its name ends in a number.
  EXPECT_EQ(keys::typeOf(keys::vehicleKey(0)), keys::KeyType::String);
}

TEST(SaveKeysTest, TheCatalogueNamesEachKeyOnceWithItsType) {
  std::set<std::string_view> names;
  for (const keys::KeyInfo& k : keys::catalogue()) {
    // insert() gives false in second when the name is already in the set, so a repeated entry
    // fails with its name.
    EXPECT_TRUE(names.insert(k.name).second) << "twice: " << k.name;
    EXPECT_EQ(keys::typeOf(k.name), k.type) << k.name;
  }
  struct Case {
    std::string_view name;
    std::optional<keys::KeyType> type;
  };
  // Lookups are exact, including case: coins has a type and Coins has none. RewardWacthed is the
  // spelling under which the value is saved, so correcting it would cut existing saves off from
  // their value. An ownership prefix needs its index directly behind it, which is why Vehicle
  // alone and Vehicle with a space before the 0 have no type.
  const Case cases[] = {
      {"coins", keys::KeyType::Int},
      {"Coins", std::nullopt},
      {"RewardWacthed", keys::KeyType::Int},
      {"RewardWatched", std::nullopt},
      {"Sound", keys::KeyType::Float},
      {"Mode", keys::KeyType::String},
      {"Trailer7", keys::KeyType::String},
      {"Vehicle", std::nullopt},
      {"Vehicle 0", std::nullopt},
      {"SelectedVehicle", keys::KeyType::Int},
  };
  for (const Case& c : cases) EXPECT_EQ(keys::typeOf(c.name), c.type) << c.name;
}

TEST(SaveKeysTest, LevelClearMovesTheLevelOnAndTheCounterFollows) {
  struct Case {
    const char* name;
    IntKey level, counter;
    int cap, levelBefore, counterBefore, levelAfter, counterAfter;
  };
  using namespace keys;
  // The level rises by one up to its cap, then the counter is lifted to the new level if it is
  // lower. Career 3 with counter 9 gives 4 and 9, so replaying an old level takes no unlocks away;
  // 3 with 3 gives 4 and 4. At the cap of 16 the level stays put, yet a counter of 5 still becomes
  // 16.
  const Case cases[] = {
      {"career 3 with 9 unlocked", CareerLevel, LevelsCleared, kCareerLevelCap, 3, 9, 4, 9},
      {"career 3 at the frontier", CareerLevel, LevelsCleared, kCareerLevelCap, 3, 3, 4, 4},
      {"career 16 at the cap", CareerLevel, LevelsCleared, kCareerLevelCap, 16, 16, 16, 16},
      {"career cap lifts a low counter", CareerLevel, LevelsCleared, kCareerLevelCap, 16, 5, 16, 16},
      {"oil tanker 16 reaches the cap", OilTankerLevel, OilTankerLevelsCleared, kOilTankerLevelCap, 16, 16, 17, 17},
      {"school 20 marks it complete", DrivingSchoolLevel, DrivingSchoolLevelsCleared, kDrivingSchoolLevelCap, 20, 20,
       21, 21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveStore store(":memory:");
    store.set(c.level, c.levelBefore);
    store.set(c.counter, c.counterBefore);
    applyLevelClearProgress(store, c.level, c.counter, c.cap);
    EXPECT_EQ(store.get(c.level), c.levelAfter);
    EXPECT_EQ(store.get(c.counter), c.counterAfter);
  }
}

TEST(FirstRunTest, AFreshInstallStartsWithTheFirstRunValues) {
  SaveStore store(":memory:");
  // The result tells a first run from a later one: true here, false in the next test, where the
  // store has already been prepared.
  EXPECT_TRUE(prepareSavedDataAtMenuStart(store, kShippedCounts));
  EXPECT_EQ(store.get(keys::coins), 1000);
  EXPECT_EQ(store.get(keys::Sound), 1.0f);
  EXPECT_EQ(store.get(keys::Music), 1.0f);
  EXPECT_EQ(store.get(keys::LevelsCleared), 1);
  EXPECT_EQ(store.get(keys::OilTankerLevelsCleared), 1);
  EXPECT_EQ(store.get(keys::DrivingSchoolLevelsCleared), 1);
  EXPECT_EQ(store.get(keys::Mode), "Career");
  EXPECT_TRUE(store.has(keys::FirstTime));
  EXPECT_EQ(store.get(keys::Once), 1);
}

TEST(FirstRunTest, ALaterStartKeepsWhatThePlayerChanged) {
  SaveStore store(":memory:");
  // This call fills in the first-run values. The edits must come after it, so that the second call
  // meets a prepared store with values that differ from the defaults.
  prepareSavedDataAtMenuStart(store, kShippedCounts);
  store.set(keys::coins, 250);
  store.set(keys::Sound, 0.3f);
  store.set(keys::Mode, keys::kDrivingSchool);
  store.set(keys::LevelsCleared, 9);
  EXPECT_FALSE(prepareSavedDataAtMenuStart(store, kShippedCounts));
  EXPECT_EQ(store.get(keys::coins), 250);
  EXPECT_EQ(store.get(keys::Sound), 0.3f);
  EXPECT_EQ(store.get(keys::Mode), "DrivingSchool");
  EXPECT_EQ(store.get(keys::LevelsCleared), 9);
}

TEST(FirstRunTest, UnlockCountersAreBroughtIntoRange) {
  struct Case {
    IntKey counter;
    int stored;
    LevelCounts counts;
    int expected;
  };
  using namespace keys;
  // Below 1 becomes 1 and above the cap becomes the cap: -4 gives 1, 40 gives 16, and 25 gives 21
  // for the driving school. With ten career levels, a counter of 10 has reached the end and jumps
  // to 16, while 9 is left alone.
  const Case cases[] = {
      {LevelsCleared, 0, kShippedCounts, 1},
      {LevelsCleared, -4, kShippedCounts, 1},
      {LevelsCleared, 9, kShippedCounts, 9},
      {LevelsCleared, 16, kShippedCounts, 16},
      {LevelsCleared, 40, kShippedCounts, 16},
      {OilTankerLevelsCleared, 17, kShippedCounts, 17},
      {DrivingSchoolLevelsCleared, 25, kShippedCounts, 21},
      // Content with fewer levels than the cap still moves a counter at its end to the cap.
      {LevelsCleared, 10, LevelCounts{10, 17, 21}, 16},
      {LevelsCleared, 9, LevelCounts{10, 17, 21}, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.counter.name) + " " + std::to_string(c.stored));
    SaveStore store(":memory:");
    // Marks the store as past its first run, so that the stored counter is examined as an existing
    // player's value.
    store.set(FirstTime, 1);
    store.set(c.counter, c.stored);
    prepareSavedDataAtMenuStart(store, c.counts);
    EXPECT_EQ(store.get(c.counter), c.expected);
  }
}

TEST(SaveKeysTest, SumsHoldAtTheEndsOfInt) {
  // The smallest int is built by subtraction because 2147483648 does not fit in an int, so it
  // cannot be written as a negated int literal.
  constexpr int kMax = 2147483647, kMin = -kMax - 1;
  struct Case {
    int a, b, sum;
  };
  // Sums beyond either end stop there, since signed overflow is undefined. 2147483148 + 500 would
  // be one above the maximum and gives the maximum; kMin + 3 - 4 would be one below the minimum
  // and gives the minimum. Operands of opposite sign cannot overflow, so kMin + kMax is exactly
  // -1.
  const Case cases[] = {
      {2147483148, 500, kMax}, {kMax, 1, kMax},  {kMax - 500, 500, kMax}, {kMin, -1, kMin},
      {kMin, kMax, -1},        {-5, 10, 5},      {kMax, kMin, -1},        {kMin + 3, -4, kMin},
  };
  for (const Case& c : cases) EXPECT_EQ(keys::saturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
  SaveStore store(":memory:");
  store.set(keys::coins, kMax - 10);
  EXPECT_EQ(keys::addCoins(store, 500), kMax);
  EXPECT_EQ(store.get(keys::coins), kMax);
}

TEST(SaveKeysTest, LevelKeysAreBroughtIntoTheirModesRanges) {
  constexpr int kMin = -2147483647 - 1;
  struct Case {
    IntKey key;
    int before, menuAfter, playAfter;
  };
  using namespace keys;
  // The columns are the stored value, then the result with Keep and with PlayFirst. A level of 0
  // means none chosen: Keep leaves it, PlayFirst makes it 1. Negative levels become 1 either way,
  // and career 17 becomes 16. The mission keys start at 0 instead and end at 2147483646, one short
  // of the int maximum, so adding one still fits.
  const Case cases[] = {
      {CareerLevel, kMin, 1, 1},        {CareerLevel, -1, 1, 1},        {CareerLevel, 0, 0, 1},
      {CareerLevel, 7, 7, 7},           {CareerLevel, 16, 16, 16},      {CareerLevel, 17, 16, 16},
      {CareerLevel, 999, 16, 16},       {OilTankerLevel, 17, 17, 17},   {OilTankerLevel, 18, 17, 17},
      {OilTankerLevel, -40, 1, 1},      {DrivingSchoolLevel, 21, 21, 21}, {DrivingSchoolLevel, 22, 21, 21},
      {DrivingSchoolLevel, 20, 20, 20}, {TreasureMission, -3, 0, 0},    {LogMission, 2147483647, 2147483646, 2147483646},
      {ContainerMission, 4, 4, 4},
  };
  for (const Case& c : cases) {
    for (UnchosenLevel unchosen : {UnchosenLevel::Keep, UnchosenLevel::PlayFirst}) {
      SaveStore store(":memory:");
      store.set(c.key, c.before);
      // Made anew in each pass, so a warning from an earlier one cannot satisfy the check below.
      LogCapture log;
      normaliseLevelKeys(store, unchosen);
      const int expected = unchosen == UnchosenLevel::Keep ? c.menuAfter : c.playAfter;
      const std::string where = std::string(c.key.name) + " " + std::to_string(c.before);
      EXPECT_EQ(store.get(c.key), expected) << where;
      // A warning naming the key is due exactly when the value changed. Career 0 therefore warns
      // with PlayFirst, which makes it 1, but not with Keep.
      EXPECT_EQ(log.contains(LogLevel::Warning, std::string(c.key.name)), expected != c.before) << where;
    }
  }
  SaveStore fresh(":memory:");
  // PlayFirst is the mode that turns 0 into 1, so treating an absent key as a stored 0 would show
  // up here as a newly written key.
  normaliseLevelKeys(fresh, UnchosenLevel::PlayFirst);
  EXPECT_FALSE(fresh.has(CareerLevel)) << "an absent key stays absent";
}

}  // namespace
}  // namespace lh
