#pragma once
// Every saved value the game keeps, under its exact key and type. The constants are
// named as the keys are spelt, odd spellings included ("coins", "RewardWacthed"):
// the names are in players' saved data and must never change.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/SaveStore.h"

namespace lh::keys {

// Progress and selection.
inline constexpr StringKey Mode{"Mode"};
inline constexpr IntKey CareerLevel{"CareerLevel"};
inline constexpr IntKey OilTankerLevel{"OilTankerLevel"};
inline constexpr IntKey DrivingSchoolLevel{"DrivingSchoolLevel"};
inline constexpr IntKey LevelsCleared{"LevelsCleared"};
inline constexpr IntKey OilTankerLevelsCleared{"OilTankerLevelsCleared"};
inline constexpr IntKey DrivingSchoolLevelsCleared{"DrivingSchoolLevelsCleared"};
inline constexpr IntKey OpenWorldLevelsCleared{"OpenWorldLevelsCleared"};
inline constexpr IntKey FreeLevelsCleared{"FreeLevelsCleared"};
inline constexpr IntKey TreasureMission{"TreasureMission"};
inline constexpr IntKey LogMission{"LogMission"};
inline constexpr IntKey ContainerMission{"ContainerMission"};
inline constexpr IntKey ContainerLifterMission{"ContainerLifterMission"};
inline constexpr IntKey WoodenBoxMission{"WoodenBoxMission"};
inline constexpr IntKey CarTransportationMission{"CarTransportationMission"};

// Coins and garage. Ownership of truck or trailer N is under vehicleKey(N) / trailerKey(N).
inline constexpr IntKey coins{"coins"};
inline constexpr IntKey SelectedVehicle{"SelectedVehicle"};
inline constexpr IntKey CurrentVehicle{"CurrentVehicle"};
inline constexpr IntKey SelectedTrailer{"SelectedTrailer"};
inline constexpr IntKey CurrentTrailer{"CurrentTrailer"};
inline constexpr IntKey Score{"Score"};

// Settings and profile. Only the presence of FirstTime is ever tested.
inline constexpr IntKey FirstTime{"FirstTime"};
inline constexpr FloatKey Sound{"Sound"};
inline constexpr FloatKey Music{"Music"};
inline constexpr StringKey Control{"Control"};
inline constexpr IntKey CharactersImage{"CharactersImage"};
inline constexpr IntKey Once{"Once"};

// Hand-offs within and between scenes.
inline constexpr IntKey SkipCutScene{"SkipCutScene"};
inline constexpr IntKey RotateCam{"RotateCam"};
inline constexpr IntKey RewardWacthed{"RewardWacthed"};
inline constexpr IntKey PocketCash{"PocketCash"};
inline constexpr FloatKey TankerFuel{"TankerFuel"};
inline constexpr FloatKey ImageBG{"ImageBG"};

// Switches the game reads and never writes.
inline constexpr IntKey LowerDvc{"LowerDvc"};
inline constexpr IntKey PServicesDB{"PServicesDB"};

// The values some string keys hold.
inline constexpr std::string_view kCareer = "Career";
inline constexpr std::string_view kOilTanker = "OilTanker";
inline constexpr std::string_view kDrivingSchool = "DrivingSchool";
inline constexpr std::string_view kOpenWorld = "OpenWorld";
inline constexpr std::string_view kFree = "Free";
inline constexpr std::string_view kButtons = "Buttons";
inline constexpr std::string_view kSteering = "Steering";
inline constexpr std::string_view kTilt = "Tilt";
inline constexpr std::string_view kUnlocked = "Unlocked";

// The highest value each mode's level key and unlock counter can reach. The driving
// school's last playable level is 20; reaching 21 marks the school complete.
inline constexpr int kCareerLevelCap = 16;
inline constexpr int kOilTankerLevelCap = 17;
inline constexpr int kDrivingSchoolLevelCap = 21;

// "Vehicle" / "Trailer" directly followed by the decimal index: truck 0 is "Vehicle0".
std::string vehicleKey(int n);
std::string trailerKey(int n);

enum class KeyType { Int, Float, String };

struct KeyInfo {
  std::string_view name;
  KeyType type;
};

// The fixed keys above, for tools that name saved values as text (scenarios, tests).
std::span<const KeyInfo> catalogue();
// The type of a fixed key or an ownership key; nullopt for a name the game never uses.
std::optional<KeyType> typeOf(std::string_view name);

// A level clear: the level key moves on while below its cap, and the unlock counter
// follows the level key whenever the level reaches or passes it.
void applyLevelClearProgress(SaveStore& store, IntKey levelKey, IntKey unlockKey, int cap);

// a + b held at the ends of int: a balance or a counter never wraps round.
int saturatingAdd(int a, int b);
// Adds delta to "coins", saturating, and returns the new balance.
int addCoins(SaveStore& store, int delta);

// Brings each mode's level key back into 1..cap and each mission turn into 0..INT_MAX-1,
// logging every value it changes. Where a gameplay scene starts, 0 (never chosen) is
// played as level 1 too; the menu keeps 0, which its level list turns into 1 itself.
enum class UnchosenLevel { Keep, PlayFirst };
void normaliseLevelKeys(SaveStore& store, UnchosenLevel unchosen);

}  // namespace lh::keys
