/*
 * Exercises the menu by name rather than by direct calls. Buttons are bound to operation names and
 * clicked, and the results are read back from the save store and the menu's state. The type
 * registry is asked for types, fields and operations under their string names, and a menu object
 * is instantiated from another to see what carries over. Each test builds its own MenuScene, so
 * saved values do not pass from one test to the next.
 */
#include <gtest/gtest.h>

#include "menu/MenuScene.h"

namespace lh::test {
namespace {

// Presses a button bound by name, as content binds the menu's controls.
void press(MenuScene& m, const std::string& operation, Value argument = {}) {
  GameObject& go = m.f.object("Button_" + operation);
  Button& b = go.addComponent<Button>();
  // The binding holds the target, the operation name and the argument, and must be in place before
  // the click. Operations without a parameter, such as NextToModes, get the empty default Value.
  b.onClick.push_back(UiBinding{AnyHandle(m.root), operation, std::move(argument)});
  b.pointerClick();
}

TEST(MenuTypes, ControlsReachTheMenuByOperationName) {
  MenuScene m;
  m.open();
  press(m, "playScreenOptions", 2);
  EXPECT_TRUE(m.menu->settingsScreenCanvas->activeSelf());
  press(m, "SettingsControls", std::string("Tilt"));
  EXPECT_EQ(m.save().get(keys::Control), "Tilt");
  press(m, "SetCharacters", 1);
  EXPECT_EQ(m.save().get(keys::CharactersImage), 1);
  press(m, "VehicleSelectionButtons", 3);
  // The button number counts from one and the saved vehicle from zero, so button 3 stores 2.
  EXPECT_EQ(m.save().get(keys::CurrentVehicle), 2);
  press(m, "UpdateSelectedTex", std::string("Free"));
  EXPECT_EQ(m.save().get(keys::Mode), "Free");
  press(m, "NextToModes");
  EXPECT_EQ(m.menu->currentState, MainMenuState::GamePlayScreen);
  // Checked last, so it covers the clicks made above as well.
  EXPECT_EQ(m.f.log.count(LogLevel::Error), 0);
}

TEST(MenuTypes, EveryBehaviourAndItsSettingsAreRegistered) {
  MenuScene m;
  const TypeRegistry& types = m.f.engine().types();
  for (const char* type : {"MainMenuScript", "loadingPanelContainer", "VehicleSequence", "TrailerSelection",
                           "TruckSwitch"})
    ASSERT_NE(types.find(type), nullptr) << type;
  const TypeInfo& menu = *types.find("MainMenuScript");
  for (const char* field : {"careerMode", "loadingScrenCanvas", "characters_Highlighter", "freeLevelsUnlocked",
                            "shinnyStars_Career", "truckPrices", "priceTagParentTrailer", "currentState",
                            "percentage_DrivingSchool", "trailerCheck"})
    EXPECT_NE(menu.field(field), nullptr) << field;
  // The argument kinds have to agree with what buttons pass, for example the string "Tilt" for
  // SettingsControls.
  EXPECT_EQ(menu.op("SettingsControls")->argKind, ValueKind::String);
  EXPECT_EQ(menu.op("TrailerSelectionButtons")->argKind, ValueKind::Int);
  EXPECT_EQ(menu.op("UpdateOilTankerLevels")->argKind, ValueKind::None);
  for (const char* op : {"VanishedText", "VanishedTextTrailer", "Quit_YesBtn", "panelsTransition", "LevelsButtons",
                         "BackFromOilTankerLevelScreen", "ModesSpecs"})
    EXPECT_NE(menu.op(op), nullptr) << op;
  EXPECT_NE(types.find("TruckSwitch")->op("Switching"), nullptr);
  EXPECT_NE(types.find("loadingPanelContainer")->field("loadingPanelText"), nullptr);
}

TEST(MenuTypes, ACopiedMenuKeepsItsSettings) {
  MenuScene m;
  m.menu->truckPrices = {0, 250, 900};
  m.menu->careerTotalLevels = 15;
  m.menu->currentState = MainMenuState::TrailerSelectionScreen;
  GameObject* copy = m.f.engine().instantiate(*m.root);
  ASSERT_NE(copy, nullptr);
  copy->setActive(false);
  const MainMenuScript& c = *copy->getComponent<MainMenuScript>();
  // The prices were assigned before the copy was made. The mode name and link below are not
  // assigned in this test, so they show that values already on the menu are copied too.
  EXPECT_EQ(c.truckPrices, (std::vector<int>{0, 250, 900}));
  EXPECT_EQ(c.careerMode, "CareerScene");
  EXPECT_EQ(c.promoLinkTwoURL, "store://two");
  // The copy refers to the very same canvas object as the original, not to a duplicate of it.
  EXPECT_EQ(c.loadingScrenCanvas.get(), m.menu->loadingScrenCanvas.get());
  EXPECT_EQ(c.selectedDrivingSchoolTextures.size(), 20u);
  EXPECT_EQ(c.currentState, MainMenuState::TrailerSelectionScreen);
}

}  // namespace
}  // namespace lh::test
