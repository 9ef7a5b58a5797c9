#pragma once
// The main menu's screens. The numbers are stored in content; 2 is unused.

namespace lh {

enum class MainMenuState : int {
  PlayScreen = 0,
  SettingsScreen = 1,
  ModeSelectionScreen = 3,
  CareerLevelSelection = 4,
  OilTankerLevelSelection = 5,
  DrivingSchoolLevelSelection = 6,
  VehicleSelectionScreen = 7,
  TrailerSelectionScreen = 8,
  LoadingScreen = 9,
  GamePlayScreen = 10,
};

}  // namespace lh
