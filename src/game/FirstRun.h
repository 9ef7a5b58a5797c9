#pragma once
// What the main menu does to saved data when it starts: the first-run values, then
// the unlock counters brought back into range.
#include "platform/SaveStore.h"

namespace lh {

struct LevelCounts {
  int career = 0;
  int oilTanker = 0;
  int drivingSchool = 0;
};

// Stores the mode, the first-run values and the avatar flag as needed. Returns true
// when the avatar selection panel must be shown (once per install).
bool initialiseFirstRun(SaveStore& store);

// Each unlock counter of 0 or less becomes 1; one at or above its mode's level count
// becomes that mode's cap.
void normaliseUnlockCounters(SaveStore& store, const LevelCounts& counts);

// All of it, in the menu's order, the level keys last. Returns whether the avatar selection panel must be shown.
bool prepareSavedDataAtMenuStart(SaveStore& store, const LevelCounts& counts);

}  // namespace lh
