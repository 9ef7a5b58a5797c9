/*
 * Builds a complete main menu in memory for the menu tests and offers short ways to start it and
 * read it back. The constructor registers types, adds audio, tweens and the vehicle registry,
 * creates the menu on an inactive root object and then fills in its references. Tests write save
 * keys between construction and open(), which switches the root on and runs the frame in which the
 * menu starts. After that they call menu methods and read flags, texts and save values. The engine
 * belongs to the fixture member, so the raw pointers and handles are good only while the MenuScene
 * lives.
 */
#pragma once
// A main menu built in code with every setting filled, the way the menu scene is
// authored: the play screen shown, the other screens, the garage and the loading
// canvas hidden. The mode scenes are empty scenes of the build list.
#include <string>
#include <vector>

#include "game/SaveKeys.h"
#include "menu/MainMenuScript.h"
#include "menu/MenuTypes.h"
#include "menu/loadingPanelContainer.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Ui.h"
#include "platform/vehicle/VehicleRegistry.h"
#include "support/Fixture.h"
#include "vehicle/VehicleTypes.h"

namespace lh::test {

// Sizes of the lists the menu is filled with. One level count sets both the total the menu is told
// and the length of that mode's three button lists, so the two agree. The constructor reads the
// shape once; changing it later has no effect.
struct MenuShape {
  int trucks = 3;
  int trailers = 2;
  int careerLevels = 15;
  int oilTankerLevels = 17;
  int drivingSchoolLevels = 20;
  int avatars = 3;
  int settingsTabs = 3;
};

class MenuScene {
 public:
  // fill() hands these names to the menu by position, and the same names go into the build list,
  // so that a mode's scene can be found by name. Reordering them here would give the modes each
  // other's scenes.
  static constexpr const char* kSceneNames[] = {"CareerScene", "OilTankerScene", "SchoolScene", "WorldScene",
                                                "FreeScene"};

  explicit MenuScene(MenuShape shape = {}) {
    Engine& e = f.engine();
    registerMenuTypes(e.types());
    registerVehicleTypes(e.types());
    registerUiTypes(e.types());
    registerAudioTypes(e.types());
    // Has to come before the clips below, which are added through the AudioSystem module.
    installAudio(e);
    installTweens(e);
    vehicles = &e.addModule(std::make_unique<VehicleRegistry>());
    // Both clips hold the same short constant signal under different names. The names have to
    // match the ones fill() gives to the menu's click and to the music source.
    AudioClip clickClip;
    clickClip.name = "click";
    clickClip.samples.assign(2205, 0.1f);
    e.module<AudioSystem>()->clips().add(clickClip);
    AudioClip musicClip = clickClip;
    musicClip.name = "music";
    e.module<AudioSystem>()->clips().add(musicClip);

    // The loaders report success and create nothing, so a loaded mode scene can be told by its
    // name alone.
    std::vector<BuildEntry> list{{"Boot", [](Engine&, Scene&) { return true; }},
                                 {"MainMenu", [](Engine&, Scene&) { return true; }}};
    for (const char* name : kSceneNames) list.push_back({name, [](Engine&, Scene&) { return true; }});
    e.scenes().setBuildList(std::move(list));

    root = &f.object("Menu");
    // Inactive while components are added, so that the menu's start waits for open() and finds its
    // references filled.
    root->setActive(false);
    clickSource = &root->addComponent<AudioSource>();
    clickSource->playOnAwake = false;
    menu = &root->addComponent<MainMenuScript>();
    fill(shape);
  }

  // Runs the menu's start (first frame).
  void open() {
    // Counters, volumes and other saved values the start depends on must be in the save by now,
    // because this frame reads them.
    root->setActive(true);
    f.step();
  }

  SaveStore& save() { return f.engine().save(); }
  // Counts the voices of the source on the menu's root object. The music has a source of its own,
  // so it does not add to the number.
  int clicks() const { return static_cast<int>(clickSource->voices().size()); }

  // Adds an object under ui, hidden unless asked otherwise; ui must exist by then, which is why
  // fill() creates it first. Screens and their buttons get the same parent, so hiding a screen
  // here leaves its buttons' flags as they were.
  GameObject& obj(const std::string& name, bool active = false) {
    GameObject& g = f.object(name, ui);
    g.setActive(active);
    return g;
  }
  Handle<Text> text(const std::string& name, bool active = true) { return obj(name, active).addComponent<Text>(); }
  Handle<Scrollbar> bar(const std::string& name) { return obj(name, true).addComponent<Scrollbar>(); }
  // Entries are named with their position, as in Character0 and Character1, and start hidden.
  // Tests compare these positions with what the menu shows.
  std::vector<Handle<GameObject>> list(const std::string& name, int n) {
    std::vector<Handle<GameObject>> out;
    for (int i = 0; i < n; ++i) out.emplace_back(obj(name + std::to_string(i)));
    return out;
  }

  static bool on(const Handle<GameObject>& h) { return h->activeSelf(); }
  static bool on(const Handle<Text>& h) { return h->gameObject().activeSelf(); }
  // Positions of the active entries.
  static std::vector<int> shown(const std::vector<Handle<GameObject>>& l) {
    // Reads each object's own flag. Flags off, on, off, on give {1, 3}, and a list with nothing on
    // gives an empty result.
    std::vector<int> out;
    for (std::size_t i = 0; i < l.size(); ++i)
      if (l[i]->activeSelf()) out.push_back(static_cast<int>(i));
    return out;
  }

  // Declared first and so destroyed last: the handle below goes away before the engine that owns
  // its target.
  Fixture f;
  GameObject* root = nullptr;
  GameObject* ui = nullptr;
  AudioSource* clickSource = nullptr;
  AudioSource* music = nullptr;
  MainMenuScript* menu = nullptr;
  VehicleRegistry* vehicles = nullptr;
  Handle<Text> loadingText;

 private:
  // Writes straight into the menu's fields, so the constructor has to create the menu before
  // calling this.
  void fill(const MenuShape& shape) {
    MainMenuScript& m = *menu;
    ui = &f.object("UI");
    m.careerMode = kSceneNames[0];
    m.oilTankerMode = kSceneNames[1];
    m.drivingSchoolMode = kSceneNames[2];
    m.openWorldMode = kSceneNames[3];
    m.freeMode = kSceneNames[4];

    m.playScreenCanvas = obj("Play", true);
    m.settingsScreenCanvas = obj("Settings");
    m.modeSelectionScreen = obj("Modes");
    m.careerLevelsScreen = obj("CareerLevels");
    m.oilTankerLevelsScreen = obj("OilTankerLevels");
    m.drivingSchoolLevelsScreen = obj("SchoolLevels");
    m.vehicleSelectionPanel = obj("VehiclePanel");
    m.trailerSelectionPanel = obj("TrailerPanel");
    m.trucksParent = obj("Trucks");
    m.trailersParent = obj("Trailers");
    m.vehiclesCamera = obj("GarageCamera");
    m.avatarSelectionPanel = obj("Avatars");
    GameObject& loading = obj("Loading");
    m.loadingScrenCanvas = loading;
    // The line is a child of the loading canvas with a flag of its own, and tests look at both
    // flags. The container on the canvas holds the handle for the menu, while loadingText keeps a
    // copy for the tests.
    GameObject& line = f.object("LoadingLine", &loading);
    loadingText = line.addComponent<Text>();
    loading.addComponent<loadingPanelContainer>().loadingPanelText = loadingText;
    m.coinsText = text("Coins");

    m.characters = list("Character", shape.avatars);
    m.characters_Highlighter = list("Highlight", shape.avatars);
    m.avatar_PlayCard = list("PlayCard", shape.avatars);
    m.profilePic = list("Profile", shape.avatars);
    m.settingsTab_Highlighter = list("TabHighlight", shape.settingsTabs);
    m.settingsTab_Context = list("TabPage", shape.settingsTabs);
    m.settingsTab_Icon = list("TabIcon", shape.settingsTabs);

    m.soundSlider = obj("SoundSlider", true).addComponent<Slider>();
    m.musicSlider = obj("MusicSlider", true).addComponent<Slider>();
    m.buttonsSelected = obj("ButtonsMark");
    m.steeringSelected = obj("SteeringMark");
    m.tiltSelected = obj("TiltMark");
    m.click = "click";
    music = &obj("Music", true).addComponent<AudioSource>();
    music->clip = "music";
    music->playOnAwake = false;
    m.musicAudioSource = *music;
    m.careerTotalLevels = shape.careerLevels;
    m.oilTankerTotalLevels = shape.oilTankerLevels;
    m.drivingSchoolTotalLevels = shape.drivingSchoolLevels;
    // Five different targets, so that a test can tell which link was opened and in what order.
    m.rateUsURL = "store://this-game";
    m.visitStoreURL = "store://maker";
    m.promoLinkOneURL = "store://one";
    m.promoLinkTwoURL = "store://two";
    m.promoLinkThreeURL = "store://three";

    fillCards();

    // Three parallel lists per mode: the same position is the locked, open and chosen picture of
    // one level button. They need equal lengths for a position to mean the same level in each.
    m.levelObjects = list("CareerLock", shape.careerLevels);
    m.unlockedTextures = list("CareerOpen", shape.careerLevels);
    m.selectedTextures = list("CareerChosen", shape.careerLevels);
    m.lockedOilTankerTextures = list("TankerLock", shape.oilTankerLevels);
    m.unlockedOilTankerTextures = list("TankerOpen", shape.oilTankerLevels);
    m.selectedOilTankerTextures = list("TankerChosen", shape.oilTankerLevels);
    m.lockedDrivingSchoolTextures = list("SchoolLock", shape.drivingSchoolLevels);
    m.unlockedDrivingSchoolTextures = list("SchoolOpen", shape.drivingSchoolLevels);
    m.selectedDrivingSchoolTextures = list("SchoolChosen", shape.drivingSchoolLevels);
    m.careerLevelScrollBar = bar("CareerList");
    m.drivingSchoolLevelScrollBar = bar("SchoolList");
    m.totalLevels_Career = text("CareerTotal");
    m.remainingLevels_Career = text("CareerRemaining");
    m.percentageText_Career = text("CareerPercent");
    m.progressBar_Career = bar("CareerProgress");
    m.shinnyStars_Career = stars("CareerStars");
    m.totalLevels_DrivingSchool = text("SchoolTotal");
    m.remainingLevels_DrivingSchool = text("SchoolRemaining");
    m.percentageText_DrivingSchool = text("SchoolPercent");
    m.progressBar_DrivingSchool = bar("SchoolProgress");
    m.shinnyStars_DrivingSchool = stars("SchoolStars");

    // Trucks hang under trucksParent rather than ui, and both parent and truck start hidden.
    // Prices are 1000 times the position: 0, 1000 and 2000 for three trucks, so the first is free
    // and the 1000 coins of a first run equal the price of the second.
    for (int i = 0; i < shape.trucks; ++i) {
      m.trucks.emplace_back(f.object("Truck" + std::to_string(i), m.trucksParent.get()));
      m.trucks.back()->setActive(false);
      m.truckPrices.push_back(1000 * i);
    }
    m.trucks_Specs = list("TruckSpecs", shape.trucks);
    m.next = obj("Next");
    m.buy = obj("Buy");
    m.priceTagParent = obj("PriceTag");
    m.priceText = text("Price");
    m.context = text("Message", false);
    // The same layout under trailersParent with half the price step: 0 and 500 for two trailers.
    for (int i = 0; i < shape.trailers; ++i) {
      m.trailer.emplace_back(f.object("Trailer" + std::to_string(i), m.trailersParent.get()));
      m.trailer.back()->setActive(false);
      m.trailerPrices.push_back(500 * i);
    }
    m.trailer_Specs = list("TrailerSpecs", shape.trailers);
    m.nextTrailer = obj("NextTrailer");
    m.buyTrailer = obj("BuyTrailer");
    m.priceTagParentTrailer = obj("PriceTagTrailer");
    m.priceTextTrailer = text("PriceTrailer");
    m.contextTrailer = text("MessageTrailer", false);
  }

  // A visible parent with four hidden children, so child(0) to child(3) exist and a star is lit
  // only after something turns it on.
  Handle<GameObject> stars(const std::string& name) {
    GameObject& s = obj(name, true);
    for (int i = 0; i < 4; ++i) f.object(name + std::to_string(i), &s).setActive(false);
    return s;
  }

  // Builds the same nine objects for each of the five modes. The lambda takes the menu's handles
  // by reference and assigns them, so the arguments must follow the order of its parameters.
  // Neighbouring ones share a type, and swapping two of them would still compile.
  void fillCards() {
    MainMenuScript& m = *menu;
    auto card = [&](const std::string& p, Handle<GameObject>& sel, Handle<GameObject>& open,
                    Handle<GameObject>& lock, Handle<Scrollbar>& barSel, Handle<Scrollbar>& barOpen,
                    Handle<Text>& pctSel, Handle<Text>& pctOpen, Handle<Text>& lvSel, Handle<Text>& lvOpen) {
      // The three pictures start hidden, while the bars and texts below start visible.
      sel = obj(p + "Selected");
      open = obj(p + "Unlocked");
      lock = obj(p + "Locked");
      barSel = bar(p + "ProgressSelected");
      barOpen = bar(p + "ProgressUnlocked");
      pctSel = text(p + "PercentSelected");
      pctOpen = text(p + "PercentUnlocked");
      lvSel = text(p + "LevelsSelected");
      lvOpen = text(p + "LevelsUnlocked");
    };
    card("career", m.careerSelectedTex, m.careerUnlockedTex, m.careerLockedTex, m.careerProgressSelected,
         m.careerProgressUnlocked, m.careerPercentageSelected, m.careerPercentageUnlocked, m.careerLevelsSelected,
         m.careerLevelsUnlocked);
    card("oilTanker", m.oilTankerSelectedTex, m.oilTankerUnlockedTex, m.oilTankerLockedTex,
         m.oilTankerProgressSelected, m.oilTankerProgressUnlocked, m.oilTankerPercentageSelected,
         m.oilTankerPercentageUnlocked, m.oilTankerLevelsSelected, m.oilTankerLevelsUnlocked);
    card("drivingSchool", m.drivingSchoolSelectedTex, m.drivingSchoolUnlockedTex, m.drivingSchoolLockedTex,
         m.drivingSchoolProgressSelected, m.drivingSchoolProgressUnlocked, m.drivingSchoolPercentageSelected,
         m.drivingSchoolPercentageUnlocked, m.drivingSchoolLevelsSelected, m.drivingSchoolLevelsUnlocked);
    card("openWorld", m.openWorldSelectedTex, m.openWorldUnlockedTex, m.openWorldLockedTex,
         m.openWorldProgressSelected, m.openWorldProgressUnlocked, m.openWorldPercentageSelected,
         m.openWorldPercentageUnlocked, m.openWorldLevelsSelected, m.openWorldLevelsUnlocked);
    card("free", m.freeSelectedTex, m.freeUnlockedTex, m.freeLockedTex, m.freeProgressSelected,
         m.freeProgressUnlocked, m.freePercentageSelected, m.freePercentageUnlocked, m.freeLevelsSelected,
         m.freeLevelsUnlocked);
  }
};

}  // namespace lh::test
