/*
 * Checks how a briefing text is chosen from the saved level and then typed into a text field. The
 * tests store a level number, build a typer on an inactive panel, activate the panel and advance
 * simulated time. Because the text is chosen on enabling, the level must be saved before the
 * activation.
 */
#include <gtest/gtest.h>

#include <string>

#include "environment/EnvironmentTypes.h"
#include "environment/TextTyper.h"
#include "game/SaveKeys.h"
#include "platform/ui/Ui.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

const std::string kRefinery = "Go to the Oil Refinery and Fill your Tanker. Follow the CheckPoints and Map... ";
const std::string kEmptyTanker = "Your Tanker is Empty Go to the Gas Station Refinery and Fill the Tanker... ";
const std::string kOwn = "Drive safely ";

class TextTyperTest : public ::testing::Test {
 protected:
  TextTyperTest() {
    registerUiTypes(f.engine().types());
    registerEnvironmentTypes(f.engine().types());
  }

  // Inactive until enabled, as a briefing panel is.
  TextTyper& typer(float letterDelay, float firstDelay = 0.0f) {
    // Both members are replaced on each call, so a test that builds several typers reads the
    // newest panel. The field starts as "before", which makes the moment of clearing visible.
    panel = &f.object("Briefing");
    panel->setActive(false);
    field = &panel->addComponent<Text>();
    field->text = "before";
    TextTyper& t = panel->addComponent<TextTyper>();
    // The fallback text: levels without a briefing, such as 17, 0 and -3, must leave it as it is.
    t.fullText = kOwn;
    t.delay = letterDelay;
    t.textTypeDelay = firstDelay;
    return t;
  }

  Fixture f;
  GameObject* panel = nullptr;
  Text* field = nullptr;
};

TEST_F(TextTyperTest, TypesTheBriefingOfTheSavedOilTankerLevel) {
  const struct {
    int level;
    std::string briefing;
  } cases[] = {
      {1, "Hello Rovan! We have a contract to provide fuel to our clients. This is your responsiblity to provide them "
          "on time... Now Go Ahead! "},
      {2, kRefinery},
      {3, "Gas Station in City needs fuel. Go there and provide fuel. Follow the checkpoints... "},
      {4, "Railway Engine is Running out of Fuel. Needs Fueling... "},
      {5, kEmptyTanker},
      {6, "Construction Site needs fuel. Go there and provide fuel. Follow the checkpoints and Map... "},
      {7, "There is a generator in Cargo Area is running out of Fuel, Needs Fuel... "},
      {8, kRefinery},
      {9, "Ferris Wheels stops due to running out of fuel in generators. Needs Fuel... "},
      {10, "There is a generator in Soccer Play Ground is runnign out of Fuel, Go there and Provide Fuel... "},
      {11, kEmptyTanker},
      {12, "There is a generator in Parking Lot, is running out of Fuel, Needs Fuel... "},
      {13, "Tractor is Running out of Fuel. Needs Fuel... "},
      {14, kRefinery},
      {15, "There is a generator in Police Station Needs Fuel, Provide them and reach on time... "},
      {16, "There is a generator in Hospital needs fuel, Provide them and follow the Map to reach on time... "},
      {17, kOwn},
      {0, kOwn},
      {-3, kOwn},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    f.engine().save().set(keys::OilTankerLevel, c.level);
    TextTyper& t = typer(0.001f);
    panel->setActive(true);
    EXPECT_EQ(t.fullText, c.briefing);
    // Allows 0.02 s per character plus two spare, well above the 0.001 s letter delay. The 13
    // characters of kOwn, for instance, get 0.3 s.
    f.advance(0.02 * static_cast<double>(c.briefing.size() + 2));
    EXPECT_EQ(field->text, c.briefing) << "typed to the end";
    // The old panel goes before the next case adds another object named "Briefing"; the step gives
    // the engine a frame to finish the removal.
    f.engine().destroy(*panel);
    f.step();
  }
}

TEST_F(TextTyperTest, WaitsItsFirstDelayThenTypesLetterByLetterAtItsPace) {
  // Level 20 lies outside the briefings, so the "Abc" set below survives the enabling.
  f.engine().save().set(keys::OilTankerLevel, 20);
  TextTyper& t = typer(0.5f, 1.0f);
  t.fullText = "Abc";
  panel->setActive(true);
  const struct {
    double at;
    // Samples sit about 0.05 s after each expected change: cleared at 1.0 s, then letters at 1.5,
    // 2.0 and 2.5 s. The last sample shows that nothing follows the final letter.
    const char* shown;
  } steps[] = {{0.9, "before"}, {1.1, ""}, {1.55, "A"}, {2.05, "Ab"}, {2.55, "Abc"}, {5.0, "Abc"}};
  double now = 0.0;
  for (const auto& s : steps) {
    // The table holds absolute times, so only the difference is advanced: 0.2 s from 0.9 to 1.1.
    f.advance(s.at - now);
    now = s.at;
    EXPECT_EQ(field->text, s.shown) << "at " << s.at << " s";
  }
  EXPECT_EQ(t.currentText, "Abc");
}

TEST_F(TextTyperTest, ChoosesTheTextAfreshAtEveryEnabling) {
  f.engine().save().set(keys::OilTankerLevel, 4);
  TextTyper& t = typer(0.001f);
  panel->setActive(true);
  f.advance(2.0);
  panel->setActive(false);
  f.engine().save().set(keys::OilTankerLevel, 13);
  panel->setActive(true);
  EXPECT_EQ(t.fullText, "Tractor is Running out of Fuel. Needs Fuel... ");
  f.advance(2.0);
  EXPECT_EQ(field->text, t.fullText);
}

TEST_F(TextTyperTest, ATyperWithoutATextFieldReportsItAndStops) {
  GameObject& go = f.object("Bare");
  go.setActive(false);
  go.addComponent<TextTyper>().delay = 0.01f;
  go.setActive(true);
  f.advance(0.5);
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "TextTyper on 'Bare': its object has no text to type into"));
  // Half a second spans many 0.01 s letter delays, so a count of one proves the typer gave up
  // instead of reporting per letter.
  EXPECT_EQ(f.log.count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace lh::test
