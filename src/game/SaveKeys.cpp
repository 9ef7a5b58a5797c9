/*
 * Holds the list of known save keys with their types, and the rules for changing stored progress
 * and coins. Fixed keys sit in one table, while vehicle and trailer keys are built from a prefix
 * and a number and recognised by the same prefix. Level progress is raised up to a cap, coins are
 * added without wrapping round, and normaliseLevelKeys pulls stored level numbers back into range.
 * These functions work directly on the SaveStore they are given.
 */
#include "game/SaveKeys.h"

#include <algorithm>
#include <array>
#include <limits>

#include "platform/Log.h"

namespace lh::keys {
namespace {

// The overload picks the type from the key's own C++ type, so a table entry cannot disagree with
// the key it describes.
constexpr KeyInfo info(IntKey k) { return {k.name, KeyType::Int}; }
constexpr KeyInfo info(FloatKey k) { return {k.name, KeyType::Float}; }
constexpr KeyInfo info(StringKey k) { return {k.name, KeyType::String}; }

// The array size follows from the list. A fixed key left out here is unknown to typeOf.
constexpr std::array kCatalogue = {
    info(Mode),           info(CareerLevel),       info(OilTankerLevel),
    info(DrivingSchoolLevel), info(LevelsCleared), info(OilTankerLevelsCleared),
    info(DrivingSchoolLevelsCleared), info(OpenWorldLevelsCleared), info(FreeLevelsCleared),
    info(TreasureMission), info(LogMission),       info(ContainerMission),
    info(ContainerLifterMission), info(WoodenBoxMission), info(CarTransportationMission),
    info(coins),          info(SelectedVehicle),   info(CurrentVehicle),
    info(SelectedTrailer), info(CurrentTrailer),   info(Score),
    info(FirstTime),      info(Sound),             info(Music),
    info(Control),        info(CharactersImage),   info(Once),
    info(SkipCutScene),   info(RotateCam),         info(RewardWacthed),
    info(PocketCash),     info(TankerFuel),        info(ImageBG),
    info(LowerDvc),       info(PServicesDB),
};

constexpr std::string_view kVehiclePrefix = "Vehicle";
constexpr std::string_view kTrailerPrefix = "Trailer";

// Needs at least one character after the prefix, and digits only. "Vehicle12" passes, "Vehicle"
// and "Vehicle-1" do not, so a key made from a negative number is not recognised.
bool isIndexed(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix) || name.size() == prefix.size()) return false;
  const std::string_view digits = name.substr(prefix.size());
  return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string vehicleKey(int n) { return std::string(kVehiclePrefix) + std::to_string(n); }
std::string trailerKey(int n) { return std::string(kTrailerPrefix) + std::to_string(n); }

// The span points into a table that lives as long as the program, so it may be kept.
std::span<const KeyInfo> catalogue() { return kCatalogue; }

std::optional<KeyType> typeOf(std::string_view name) {
  for (const KeyInfo& k : kCatalogue) {
    if (k.name == name) return k.type;
  }
  // Numbered keys hold text. Other names give no type at all.
  if (isIndexed(name, kVehiclePrefix) || isIndexed(name, kTrailerPrefix)) return KeyType::String;
  return std::nullopt;
}

// Advances the level by one up to cap and lets the unlock key follow, never lowering it. With cap
// 10, level 3 and unlock 3 both become 4; on a replay with unlock 7 the level becomes 4 and 7
// stays. At level 10 the level is not written again.
void applyLevelClearProgress(SaveStore& store, IntKey levelKey, IntKey unlockKey, int cap) {
  int level = store.get(levelKey);
  if (level < cap) {
    level += 1;
    store.set(levelKey, level);
  }
  if (level >= store.get(unlockKey)) store.set(unlockKey, level);
}

int saturatingAdd(int a, int b) {
  int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  // A sum can overflow only when both numbers have the same sign, so the sign of b tells which end
  // was passed. The largest int plus 1 stays the largest int.
  return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

// Returns exactly what was stored, so callers can show the balance without reading it again.
int addCoins(SaveStore& store, int delta) {
  const int balance = saturatingAdd(store.get(coins), delta);
  store.set(coins, balance);
  return balance;
}

namespace {

// Leaves an absent key absent and writes only when the value changes, so an in-range save causes
// no warning. With range 1..10, 14 becomes 10, and 0 becomes 1 unless keepZero is set. low must
// not exceed high.
void clampKey(SaveStore& store, IntKey key, int low, int high, bool keepZero) {
  if (!store.has(key)) return;
  const int value = store.get(key);
  if (value == 0 && keepZero) return;
  const int fixed = value < low ? low : value > high ? high : value;
  if (fixed == value) return;
  Log::warning("Saved \"" + std::string(key.name) + "\" " + std::to_string(value) + " is outside " +
               std::to_string(low) + ".." + std::to_string(high) + "; it is now " + std::to_string(fixed));
  store.set(key, fixed);
}

}  // namespace

void normaliseLevelKeys(SaveStore& store, UnchosenLevel unchosen) {
  // A stored 0 in the three level keys survives only when the caller asks to keep it. The turn
  // keys below need no such exception, since their range starts at 0.
  const bool keepZero = unchosen == UnchosenLevel::Keep;
  clampKey(store, CareerLevel, 1, kCareerLevelCap, keepZero);
  clampKey(store, OilTankerLevel, 1, kOilTankerLevelCap, keepZero);
  clampKey(store, DrivingSchoolLevel, 1, kDrivingSchoolLevelCap, keepZero);
  // A turn is any index (it is taken modulo its list), but the next one is stored + 1.
  for (IntKey turn : {TreasureMission, LogMission, ContainerMission, ContainerLifterMission, WoodenBoxMission,
                      CarTransportationMission})
    clampKey(store, turn, 0, std::numeric_limits<int>::max() - 1, false);
}

}  // namespace lh::keys
