// The driving school's creation steps, lesson start, lesson screens, level
// progress and lesson report; everything else is the shared controller's.
#include "drivingschool/DS_GameController.h"

#include <algorithm>
#include <string>

#include "drivingschool/DS_LightController.h"
#include "drivingschool/DS_MissionController.h"
#include "drivingschool/DS_TriggerCollider.h"
#include "game/SaveKeys.h"
#include "game/SharedReflection.h"
#include "game/Shown.h"
#include "gameplay/PlayableLevel.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"

namespace lh {

void DS_GameController::awake() {
  // The lesson's behaviours look for the controller while the scene is still being created.
  instance = this;
  GameplayController::awake();
}

// Loads DSLevel, the lesson number counted from 1 that the timers, templates and highlighters here
// are chosen by.
bool DS_GameController::readSavedLevels() {
  DSLevel = engine().save().get(keys::DrivingSchoolLevel);
  // The scene plays a lesson it has, whatever the save says.
  return settlePlayableLevel(engine(), gameObject().path() + " (DS_GameController)", keys::DrivingSchoolLevel,
                             DSLevelsTemplates, DSLevel);
}

void DS_GameController::start() {
  GameplayController::start();
  instance = this;
  // A static outlives the scene, so a value left from an earlier run has to be cleared here.
  skipCheck = false;
}

// Hands the base controller the school's own countdowns, with lesson 3 at index 2. The index is
// not checked here: a DSLevel of 0 would give -1.
std::vector<float>* DS_GameController::levelTimerList(int& index) {
  index = DSLevel - 1;
  return &DSLevelTimer;
}

Routine DS_GameController::LevelsInstantiation(float delay) {
  co_await seconds(delay);
  const int index = DSLevel - 1;
  // The sign is tested before the cast, since -1 would turn into a huge unsigned number. With 20
  // templates, lesson 20 uses index 19 and lesson 21 is refused, as is an empty slot in the list.
  if (index < 0 || static_cast<std::size_t>(index) >= DSLevelsTemplates.size() || !DSLevelsTemplates[static_cast<std::size_t>(index)]) {
    logError("DSLevelsTemplates has no lesson template for lesson " + std::to_string(DSLevel));
    co_return;
  }
  GameObject* lesson = engine().instantiate(*DSLevelsTemplates[static_cast<std::size_t>(index)]);
  // Still playable to its destination, but nothing in it is judged.
  if (lesson && lesson->getComponentsInChildren<DS_TriggerCollider>(true).empty()) {
    Log::warning(lesson->path() + ": lesson " + std::to_string(DSLevel) + " has no rule volume (DS_TriggerCollider), so no rule is judged in it");
  }
}

// Whether a lesson has traffic is decided by its mission controller, so that must be running
// before the engine starts; without it the error is logged and no traffic is started.
void DS_GameController::onEngineStarted() {
  const DS_MissionController* mission = DS_MissionController::instance.get();
  if (!mission) {
    logError("the engine started with no lesson's mission controller running");
    return;
  }
  if (mission->isTrafficOn) startRoutine(StartTraffic(1.5f));
}

// Returns null, after logging, while no DS_LightController is live.
TruckLights* DS_GameController::lights() {
  LightController* lc = DS_LightController::instance.get();
  if (!lc) logError("the truck has no DS_LightController running");
  return lc;
}

void DS_GameController::playCelebration() { setShown(*this, confettiEffect, true, "confettiEffect"); }

void DS_GameController::LevelProceeds() {
  // Taken before the early return below, so the time left is counted even when the school is
  // already finished and no progress is applied.
  takeTimeLeft(DSLevelTimer, DSLevel);
  SaveStore& save = engine().save();
  // A saved number above kLessons means the school is done: at 20 the clear still counts, at 21
  // the save is left alone.
  if (save.get(keys::DrivingSchoolLevel) > kLessons) return;
  keys::applyLevelClearProgress(save, keys::DrivingSchoolLevel, keys::DrivingSchoolLevelsCleared,
                                keys::kDrivingSchoolLevelCap);
}

// Decides by the saved lesson number, not by DSLevel, which still holds the lesson just played.
// Progress therefore has to be saved before this is asked.
std::optional<int> DS_GameController::nextLevelScene() {
  // Past the last lesson the school is done.
  if (engine().save().get(keys::DrivingSchoolLevel) > kLessons) return kMainMenuScene;
  // The lessons share one scene, so going on means loading the same scene again; readSavedLevels
  // then picks up the saved number.
  return engine().scenes().activeSceneBuildIndex();
}

void DS_GameController::undoLevelProgress() {
  SaveStore& save = engine().save();
  // Steps back one lesson but never below the first: a saved 5 becomes 4, while 1 stays 1.
  save.set(keys::DrivingSchoolLevel, std::max(1, save.get(keys::DrivingSchoolLevel) - 1));
}

// --- the lesson screens

void DS_GameController::Continue() {
  // Leaves the instruction panel for the engine start control, with the state saying that the
  // lesson now waits for it.
  currentState = GameState::isWaitForStart;
  setShown(*this, missionInstructionPanel, false, "missionInstructionPanel");
  setShown(*this, engineStart, true, "engineStart");
}

// Closes the alert. In lessons 1 to 4 the time scale is left as it is and a highlighter appears,
// so HighlighterButtonClicked has to be called to bring normal speed back; other lessons resume at
// once. A lesson added to this switch needs its case there too, or its highlighter stays up.
void DS_GameController::AlertOK() {
  // The first four lessons hold the slow motion until the learner presses the control shown.
  switch (DSLevel) {
    case 3: case 4: setShown(*this, brakePedalHighlighter, true, "brakePedalHighlighter"); break;
    case 2: setShown(*this, rightIndicatorHighlighter, true, "rightIndicatorHighlighter"); break;
    case 1: setShown(*this, leftIndicatorHighlighter, true, "leftIndicatorHighlighter"); break;
    default: engine().time().setTimeScale(1.0f); break;
  }
  setShown(*this, missionAlertPanel, false, "missionAlertPanel");
}

// Second half of AlertOK: hides the highlighter that the same lesson number showed. For the
// indicators it also passes the press on to the real button, so that the button's own click
// handlers run; the brake lessons only lose their highlighter.
void DS_GameController::HighlighterButtonClicked() {
  switch (DSLevel) {
    case 3: case 4: setShown(*this, brakePedalHighlighter, false, "brakePedalHighlighter"); break;
    case 2:
      setShown(*this, rightIndicatorHighlighter, false, "rightIndicatorHighlighter");
      pressButton(LH_NAMED(rightIndicatorButton));
      setShown(*this, rightHighlighter, false, "rightHighlighter");
      break;
    case 1:
      setShown(*this, leftIndicatorHighlighter, false, "leftIndicatorHighlighter");
      pressButton(LH_NAMED(leftIndicatorButton));
      setShown(*this, leftHighlighter, false, "leftHighlighter");
      break;
    default: break;
  }
  // Outside the switch, so normal speed returns whatever the lesson, even when the indicator
  // button was missing and only an error was logged.
  engine().time().setTimeScale(1.0f);
}

void DS_GameController::pressIndicatorButton(bool left) {
  if (left) pressButton(LH_NAMED(leftIndicatorButton));
  else pressButton(LH_NAMED(rightIndicatorButton));
}

// Clicks the button on the given object. LH_NAMED supplies both the handle and the field's name,
// which is used only in the error; an empty handle and an object without a Button are reported
// alike.
void DS_GameController::pressButton(const Handle<GameObject>& button, const char* field) {
  GameObject* go = button.get();
  Button* b = go ? go->getComponent<Button>() : nullptr;
  if (!b) {
    logError(std::string(field) + " is not set to a button");
    return;
  }
  b->invokeClick();
}

// --- the lesson report

void DS_GameController::recordJudgment(ds::Judgment judgment) {
  // The sign comes from followed, not from the amount: a broken rule with coins of 50 is logged as
  // "-50 coins".
  Log::info(std::string("Lesson ") + std::to_string(DSLevel) + ": " + (judgment.followed ? "followed " : "broken ") +
            judgment.rule + " at " + judgment.where + " (" + (judgment.followed ? "+" : "-") +
            std::to_string(judgment.coins) + " coins)");
  // Has to stay after the log line, because the move may leave the judgment's strings empty.
  report.add(std::move(judgment));
}

// Called on level clear and on game over, each with its own dialog label. The log gets the report
// line by line, so the verdicts can be read there even if the label is not set.
void DS_GameController::publishReport(const Handle<Text>& target, const char* field) {
  Log::info("Lesson " + std::to_string(DSLevel) + " report:");
  for (const std::string& line : report.lines()) Log::info("  " + line);
  setText(target, report.text(), field);
}

void DS_GameController::reflect(TypeBuilder<DS_GameController>& t) {
  using G = DS_GameController;
  // The shared controller's entries are inherited first and the school's own added below. Of the
  // state, only DSLevel and gameScore are registered; the report and the statics are not.
  t.inherit(reflectionOf<GameplayController>());
  // settings
  t.field(LH_FIELD(G, DSLevelsTemplates))
      .field(LH_FIELD(G, DSLevelTimer))
      .field(LH_FIELD(G, flashFeedback))
      .field(LH_FIELD(G, leftIndicatorButton))
      .field(LH_FIELD(G, rightIndicatorButton))
      .field(LH_FIELD(G, missionInstructionPanel))
      .field(LH_FIELD(G, missionAlertPanel))
      .field(LH_FIELD(G, leftIndicatorHighlighter))
      .field(LH_FIELD(G, rightIndicatorHighlighter))
      .field(LH_FIELD(G, brakePedalHighlighter))
      .field(LH_FIELD(G, leftHighlighter))
      .field(LH_FIELD(G, rightHighlighter))
      .field(LH_FIELD(G, trafficLightParent))
      .field(LH_FIELD(G, speedLimitIcon))
      .field(LH_FIELD(G, stopSign))
      .field(LH_FIELD(G, schoolZoneWarning))
      .field(LH_FIELD(G, redLight))
      .field(LH_FIELD(G, yellowLight))
      .field(LH_FIELD(G, greenLight))
      .field(LH_FIELD(G, coinsSpreads))
      .field(LH_FIELD(G, confettiEffect))
      .field(LH_FIELD(G, claimRewardTemplates))
      .field(LH_FIELD(G, happyEmojiTemplate))
      .field(LH_FIELD(G, cryEmojiTemplate))
      .field(LH_FIELD(G, vehicleCanvas))
      .field(LH_FIELD(G, clearLessonReport))
      .field(LH_FIELD(G, failedLessonReport));
  // state
  t.field(LH_FIELD(G, DSLevel)).field(LH_FIELD(G, gameScore));
  // operations
  t.op(LH_OP(G, LevelsInstantiation))
      .op(LH_OP(G, Continue))
      .op(LH_OP(G, AlertOK))
      .op(LH_OP(G, HighlighterButtonClicked));
}

}  // namespace lh
