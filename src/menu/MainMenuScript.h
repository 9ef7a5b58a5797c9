#pragma once
// The main menu: first-run defaults, one screen at a time with a loading canvas
// between screens, settings, avatars, links, mode and level choice, the garage,
// and finally the scene of the chosen mode. Everything the gameplay scenes need
// from here goes through saved data.
//
// Screens, settings, avatars and links are in MainMenuScript.cpp; modes and
// levels in MainMenuScriptModes.cpp; trucks and trailers in MainMenuScriptGarage.cpp;
// the list of settings content can fill in MainMenuScriptFields.cpp.
#include <string>
#include <string_view>
#include <vector>

#include "menu/MainMenuState.h"
#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/SaveStore.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Ui.h"

namespace lh {

class AudioSource;

class MainMenuScript : public Behaviour {
  LH_COMPONENT(MainMenuScript)

 public:
  // A mode opens once the previous mode's unlock counter reaches this (five levels cleared).
  static constexpr int kModeUnlockCounter = 6;
  static constexpr double kTransitionSeconds = 5.0;
  static constexpr double kGameplayLoadDelay = 1.0;
  static constexpr float kMessageSeconds = 2.5f;
  // The level list animation always works on these totals, whatever the level counts.
  static constexpr int kCareerAnimationTotal = 15;
  static constexpr int kDrivingSchoolAnimationTotal = 20;
  static constexpr float kListAnimationDelay = 0.8f;

  // ===== settings: screens and settings
  // Scene loaded for each saved "Mode".
  std::string careerMode;
  std::string oilTankerMode;
  std::string drivingSchoolMode;
  std::string openWorldMode;
  std::string freeMode;

  Handle<GameObject> playScreenCanvas;
  Handle<GameObject> settingsScreenCanvas;
  Handle<GameObject> modeSelectionScreen;
  Handle<GameObject> careerLevelsScreen;
  Handle<GameObject> oilTankerLevelsScreen;
  Handle<GameObject> drivingSchoolLevelsScreen;
  Handle<GameObject> vehicleSelectionPanel;
  Handle<GameObject> trailerSelectionPanel;
  Handle<GameObject> trucksParent;
  Handle<GameObject> trailersParent;
  Handle<GameObject> vehiclesCamera;
  Handle<GameObject> avatarSelectionPanel;
  // Carries a loadingPanelContainer.
  Handle<GameObject> loadingScrenCanvas;
  Handle<Text> coinsText;

  // Its length is the number of avatars; the three lists after it are at least as long.
  std::vector<Handle<GameObject>> characters;
  std::vector<Handle<GameObject>> characters_Highlighter;
  std::vector<Handle<GameObject>> avatar_PlayCard;
  std::vector<Handle<GameObject>> profilePic;

  // Per settings tab; tab 1 is the controls tab.
  std::vector<Handle<GameObject>> settingsTab_Highlighter;
  std::vector<Handle<GameObject>> settingsTab_Context;
  std::vector<Handle<GameObject>> settingsTab_Icon;

  Handle<Slider> soundSlider;
  Handle<Slider> musicSlider;
  Handle<GameObject> buttonsSelected;
  Handle<GameObject> steeringSelected;
  Handle<GameObject> tiltSelected;
  // Played once per press on the audio source of the menu object itself.
  std::string click;
  Handle<AudioSource> musicAudioSource;

  int careerTotalLevels = 0;
  int oilTankerTotalLevels = 0;
  int drivingSchoolTotalLevels = 0;

  // Store pages: this game, the maker's page, three other games.
  std::string rateUsURL;
  std::string visitStoreURL;
  std::string promoLinkOneURL;
  std::string promoLinkTwoURL;
  std::string promoLinkThreeURL;

  // ===== settings: mode cards (chosen look, open look, lock overlay, bars and texts)
  Handle<GameObject> careerSelectedTex, careerUnlockedTex, careerLockedTex;
  Handle<Scrollbar> careerProgressSelected, careerProgressUnlocked;
  Handle<Text> careerPercentageSelected, careerPercentageUnlocked, careerLevelsSelected, careerLevelsUnlocked;

  Handle<GameObject> oilTankerSelectedTex, oilTankerUnlockedTex, oilTankerLockedTex;
  Handle<Scrollbar> oilTankerProgressSelected, oilTankerProgressUnlocked;
  Handle<Text> oilTankerPercentageSelected, oilTankerPercentageUnlocked, oilTankerLevelsSelected,
      oilTankerLevelsUnlocked;

  Handle<GameObject> drivingSchoolSelectedTex, drivingSchoolUnlockedTex, drivingSchoolLockedTex;
  Handle<Scrollbar> drivingSchoolProgressSelected, drivingSchoolProgressUnlocked;
  Handle<Text> drivingSchoolPercentageSelected, drivingSchoolPercentageUnlocked, drivingSchoolLevelsSelected,
      drivingSchoolLevelsUnlocked;

  Handle<GameObject> openWorldSelectedTex, openWorldUnlockedTex, openWorldLockedTex;
  Handle<Scrollbar> openWorldProgressSelected, openWorldProgressUnlocked;
  Handle<Text> openWorldPercentageSelected, openWorldPercentageUnlocked, openWorldLevelsSelected,
      openWorldLevelsUnlocked;

  Handle<GameObject> freeSelectedTex, freeUnlockedTex, freeLockedTex;
  Handle<Scrollbar> freeProgressSelected, freeProgressUnlocked;
  Handle<Text> freePercentageSelected, freePercentageUnlocked, freeLevelsSelected, freeLevelsUnlocked;

  // ===== settings: level screens, one entry per level button (entry 0 is level 1)
  std::vector<Handle<GameObject>> levelObjects;  // career lock overlays
  std::vector<Handle<GameObject>> unlockedTextures;
  std::vector<Handle<GameObject>> selectedTextures;
  std::vector<Handle<GameObject>> lockedOilTankerTextures;
  std::vector<Handle<GameObject>> unlockedOilTankerTextures;
  std::vector<Handle<GameObject>> selectedOilTankerTextures;
  std::vector<Handle<GameObject>> lockedDrivingSchoolTextures;
  std::vector<Handle<GameObject>> unlockedDrivingSchoolTextures;
  std::vector<Handle<GameObject>> selectedDrivingSchoolTextures;
  Handle<Scrollbar> careerLevelScrollBar;
  Handle<Scrollbar> drivingSchoolLevelScrollBar;

  Handle<Text> totalLevels_Career, remainingLevels_Career, percentageText_Career;
  Handle<Scrollbar> progressBar_Career;
  Handle<GameObject> shinnyStars_Career;  // four star children
  Handle<Text> totalLevels_DrivingSchool, remainingLevels_DrivingSchool, percentageText_DrivingSchool;
  Handle<Scrollbar> progressBar_DrivingSchool;
  Handle<GameObject> shinnyStars_DrivingSchool;

  // ===== settings: garage (a model's position in these lists is its number everywhere)
  std::vector<Handle<GameObject>> trucks;
  std::vector<Handle<GameObject>> trucks_Specs;
  std::vector<int> truckPrices;
  Handle<GameObject> next;
  Handle<GameObject> buy;
  Handle<GameObject> priceTagParent;
  Handle<Text> priceText;
  Handle<Text> context;

  std::vector<Handle<GameObject>> trailer;
  std::vector<Handle<GameObject>> trailer_Specs;
  std::vector<int> trailerPrices;
  Handle<GameObject> nextTrailer;
  Handle<GameObject> buyTrailer;
  Handle<GameObject> priceTagParentTrailer;
  Handle<Text> priceTextTrailer;
  Handle<Text> contextTrailer;

  // ===== state
  // The screen the running or next transition leads to.
  MainMenuState currentState = MainMenuState::PlayScreen;
  int index = 0;
  int indexTrailer = 0;
  std::string vehCheck;
  std::string trailerCheck;
  int selectedLevel = 0;
  int selectedOilTankerLevel = 0;
  int selectedDrivingSchoolLevel = 0;
  float remaining_Career = 0.0f;
  float percentage_Career = 0.0f;
  float progress_Career = 0.0f;
  float remaining_DrivingSchool = 0.0f;
  float percentage_DrivingSchool = 0.0f;
  float progress_DrivingSchool = 0.0f;

  // ===== lifecycle
  void start() override;
  void update() override;
  void onDisable() override;
  void onApplicationPause(bool paused) override;

  // ===== screens and settings
  void buttonClick();
  void playScreenOptions(int option);
  void SettingButtons(int number);
  void SettingsTabsHandler(int number);
  void SettingsControls(std::string control);
  void SetCharacters(int number);
  void ManageCharactersImage();
  void RateUs();
  void VisitStore();
  void PromoLinkOne();
  void PromoLinkTwo();
  void PromoLinkThree();
  void Quit_YesBtn();
  void PrefsManager();
  Routine panelsTransition();
  Routine ShowBannerFunction(float delay);

  // ===== modes and levels
  void UpdateModes();
  void UpdateSelectedTex(std::string mode);
  void ModesSpecs();
  void CareerSpecs();
  void OilTankerSpecs();
  void DrivingSchoolSpecs();
  void OpenWorldSpecs();
  void FreeSpecs();
  void NextToModes();
  void BackToModes();

  void updateLevels();
  void UpdateOilTankerLevels();
  void updateLevels_DrivingSchool();
  void updateLevelSelection(int level);
  void UpdateOilTankerLevels(int level);
  void updateDrivingSchoolLevelSelection(int level);
  void selectLevel(int clickedLevel);
  void SelectOilTankerLevel(int clickedLevel);
  void selectDrivingSchoolLevel(int clickedLevel);
  void NextToCareerLevel();
  void NextToOilTankerLevel();
  void NextToDrivingSchoolLevel();
  void LevelsButtons(int number);
  void LevelsButtons_DrivingSchool(int number);
  void BackFromOilTankerLevelScreen();

  void CareerModeSpecs();
  void DrivingSchoolModeSpecs();
  void playLevelsSliderAnimation(int levelsCleared, int totalLevels, Scrollbar& slider);

  // ===== garage
  void VehicleSelectionButtons(int number);
  void TrailerSelectionButtons(int number);
  void ManageLockSys(int num);
  void ManageLockSysTrailer(int num);
  void VanishedText();
  void VanishedTextTrailer();

  static void reflect(TypeBuilder<MainMenuScript>& t);

 private:
  struct ModeCard;
  struct LevelList;
  struct ProgressPanel;
  struct Garage;

  SaveStore& store() const;
  // Sets the state and starts the transition to it.
  void transitionTo(MainMenuState state);
  void endTransition(MainMenuState state);
  // Starts loading the saved mode's scene; false (with an error naming the
  // mode and scene) when the mode names none or this build has no such scene.
  bool loadModeScene();

  ModeCard card(int mode);
  void cardSpecs(const ModeCard& c, int counter, int totalLevels, const char* what);
  void completionSpecs(const ModeCard& c, bool done);

  LevelList careerList();
  LevelList oilTankerList();
  LevelList drivingSchoolList();
  int refreshLevels(const LevelList& list, int counter);
  void highlightLevel(const LevelList& list, int level);
  void chooseLevel(const LevelList& list, IntKey levelKey, int clickedLevel);
  void nextToLevel(IntKey levelKey);
  void progressPanel(const ProgressPanel& panel, int counter, int totalLevels);

  Garage truckGarage();
  Garage trailerGarage();
  void browse(Garage& g, int step);
  void purchase(Garage& g);
  void refreshGarage(Garage& g);
  void manageLock(Garage& g, int num);
  void returnFromTrailers();
};

}  // namespace lh
