/*
 * Types a level's briefing into the text component of its own object, one character more at each
 * step. Enabling the object reads the saved level, lets TextManager choose fullText, and starts
 * the ShowText routine. Context starts the same routine again with whatever fullText holds by
 * then.
 */
#include "environment/TextTyper.h"

#include "game/SaveKeys.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Ui.h"

namespace lh {

namespace {
constexpr const char* kRefinery =
    "Go to the Oil Refinery and Fill your Tanker. Follow the CheckPoints and Map... ";
constexpr const char* kEmptyTanker = "Your Tanker is Empty Go to the Gas Station Refinery and Fill the Tanker... ";
}  // namespace

// Some levels share a text: 2, 8 and 14 use one, 5 and 11 another. Levels outside 1 to 16 give
// null, which TextManager takes as no briefing.
const char* TextTyper::briefingFor(int level) {
  switch (level) {
    case 1:
      return "Hello Rovan! We have a contract to provide fuel to our clients. This is your responsiblity to "
             "provide them on time... Now Go Ahead! ";
    case 2:
    case 8:
    case 14:
      return kRefinery;
    case 3:
      return "Gas Station in City needs fuel. Go there and provide fuel. Follow the checkpoints... ";
    case 4:
      return "Railway Engine is Running out of Fuel. Needs Fueling... ";
    case 5:
    case 11:
      return kEmptyTanker;
    case 6:
      return "Construction Site needs fuel. Go there and provide fuel. Follow the checkpoints and Map... ";
    case 7:
      return "There is a generator in Cargo Area is running out of Fuel, Needs Fuel... ";
    case 9:
      return "Ferris Wheels stops due to running out of fuel in generators. Needs Fuel... ";
    case 10:
      return "There is a generator in Soccer Play Ground is runnign out of Fuel, Go there and Provide Fuel... ";
    case 12:
      return "There is a generator in Parking Lot, is running out of Fuel, Needs Fuel... ";
    case 13:
      return "Tractor is Running out of Fuel. Needs Fuel... ";
    case 15:
      return "There is a generator in Police Station Needs Fuel, Provide them and reach on time... ";
    case 16:
      return "There is a generator in Hospital needs fuel, Provide them and follow the Map to reach on time... ";
    default:
      return nullptr;
  }
}

void TextTyper::onEnable() {
  // The text has to be chosen before the routine starts, since ShowText reads fullText as it goes.
  TextManager(engine().save().get(keys::OilTankerLevel));
  startRoutine(ShowText());
}

void TextTyper::TextManager(int level) {
  // Without a briefing for the level, fullText keeps the value it had, such as one set through its
  // reflected field.
  if (const char* briefing = briefingFor(level)) fullText = briefing;
}

Routine TextTyper::ShowText() {
  co_await seconds(textTypeDelay);
  // Runs from 0 up to and including the size, so the first step clears the field and the last
  // shows the whole text: "Go" is written as "", "G", "Go".
  for (std::size_t i = 0; i <= fullText.size(); ++i) {
    currentText = fullText.substr(0, i);
    // Looked up again at each step, because the routine pauses in between and the component may be
    // gone when it resumes.
    Text* field = gameObject().getComponent<Text>();
    if (!field) {
      Log::error("TextTyper on '" + gameObject().path() + "': its object has no text to type into");
      co_return;
    }
    field->text = currentText;
    co_await seconds(delay);
  }
}

// Types the text again without reading the saved level, unlike onEnable.
void TextTyper::Context() { startRoutine(ShowText()); }

void TextTyper::reflect(TypeBuilder<TextTyper>& t) {
  t.field(LH_FIELD(TextTyper, textTypeDelay))
      .field(LH_FIELD(TextTyper, delay))
      .field(LH_FIELD(TextTyper, fullText))
      .field(LH_FIELD(TextTyper, currentText))
      .op(LH_OP(TextTyper, TextManager))
      .op(LH_OP(TextTyper, ShowText))
      .op(LH_OP(TextTyper, Context));
}

}  // namespace lh
