/*
 * Tells the value type of a save key from its name, builds the numbered vehicle and trailer keys,
 * and moves progress on after a cleared level. Fixed names sit in a compile-time table, while
 * numbered ones are recognised by prefix and digits. The progress step works on the store directly
 * and does not consult the table.
 */
#include "boot/SaveKeys.h"

#include <algorithm>
#include <array>

namespace lh::keys {
namespace {

constexpr KeyInfo info(IntKey k) { return {k.name, KeyType::Int}; }
constexpr KeyInfo info(FloatKey k) { return {k.name, KeyType::Float}; }
constexpr KeyInfo info(StringKey k) { return {k.name, KeyType::String}; }

// A fixed key left out of this list makes typeOf return nullopt for its name.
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

bool isIndexed(std::string_view name, std::string_view prefix) {
  // A bare prefix is refused, because all_of would accept an empty digit part. "Vehicle12" passes;
  // "Vehicle" and "Vehicle1a" do not.
  if (!name.starts_with(prefix) || name.size() == prefix.size()) return false;
  const std::string_view digits = name.substr(prefix.size());
  return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string vehicleKey(int n) { return std::string(kVehiclePrefix) + std::to_string(n); }
std::string trailerKey(int n) { return std::string(kTrailerPrefix) + std::to_string(n); }

std::span<const KeyInfo> catalogue() { return kCatalogue; }

std::optional<KeyType> typeOf(std::string_view name) {
  for (const KeyInfo& k : kCatalogue) {
    if (k.name == name) return k.type;
  }
  if (isIndexed(name, kVehiclePrefix) || isIndexed(name, kTrailerPrefix)) return KeyType::String;
  return std::nullopt;
}

// With cap 10, level 4 and unlock 4 both become 5. Level 2 with unlock 7 becomes 3 and the unlock
// stays 7. At level 10 the level stays put, but the unlock is still raised to 10 if it was behind.
void applyLevelClearProgress(SaveStore& store, IntKey levelKey, IntKey unlockKey, int cap) {
  int level = store.get(levelKey);
  if (level < cap) {
    level += 1;
    store.set(levelKey, level);
  }
  if (level >= store.get(unlockKey)) store.set(unlockKey, level);
}

}  // namespace lh::keys
