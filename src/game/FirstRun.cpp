/*
 * Fills and repairs saved data through the store it is given. prepareSavedDataAtMenuStart runs the
 * steps in order: starting values first, then the range check on the unlock counters, then the
 * level keys.
 */
#include "game/FirstRun.h"

#include "game/SaveKeys.h"

namespace lh {
namespace {

void normalise(SaveStore& store, IntKey counter, int levelCount, int cap) {
  // The lower bound is applied first and the value read again, so a counter of 0 with a level
  // count of 1 becomes 1 and then the cap.
  if (store.get(counter) <= 0) store.set(counter, 1);
  if (store.get(counter) >= levelCount) store.set(counter, cap);
}

}  // namespace

bool initialiseFirstRun(SaveStore& store) {
  if (store.get(keys::Mode).empty()) store.set(keys::Mode, keys::kCareer);
  // Tests that the key exists, not its value, so existing progress and coins are not overwritten.
  if (!store.has(keys::FirstTime)) {
    store.set(keys::FirstTime, 1);
    store.set(keys::Sound, 1.0f);
    store.set(keys::Music, 1.0f);
    store.set(keys::LevelsCleared, 1);
    store.set(keys::OilTankerLevelsCleared, 1);
    store.set(keys::DrivingSchoolLevelsCleared, 1);
    store.set(keys::coins, 1000);
  }
  // Separate from FirstTime: a save that has FirstTime but a zero Once still gets true, a single
  // time.
  if (store.get(keys::Once) != 0) return false;
  store.set(keys::Once, 1);
  return true;
}

void normaliseUnlockCounters(SaveStore& store, const LevelCounts& counts) {
  normalise(store, keys::LevelsCleared, counts.career, keys::kCareerLevelCap);
  normalise(store, keys::OilTankerLevelsCleared, counts.oilTanker, keys::kOilTankerLevelCap);
  normalise(store, keys::DrivingSchoolLevelsCleared, counts.drivingSchool, keys::kDrivingSchoolLevelCap);
}

bool prepareSavedDataAtMenuStart(SaveStore& store, const LevelCounts& counts) {
  const bool showAvatarPanel = initialiseFirstRun(store);
  normaliseUnlockCounters(store, counts);
  keys::normaliseLevelKeys(store, keys::UnchosenLevel::Keep);
  return showAvatarPanel;
}

}  // namespace lh
