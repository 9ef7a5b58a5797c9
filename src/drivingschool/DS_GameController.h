#pragma once
// The one controller of the driving-school scene: the gameplay controller every
// mode shares, with the school's own level key, lesson templates and timers,
// the lesson screens (instruction panel, slow-motion alert panel, highlighters
// pointing at the indicator buttons or the brake), the rule signs the judge
// switches on the driving screen, and the lesson report of every verdict.
#include <optional>
#include <string>
#include <vector>

#include "drivingschool/LessonReport.h"
#include "game/GameplayController.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/TypeRegistry.h"
#include "platform/camera/FeedbackPlayer.h"
#include "platform/ui/Ui.h"

namespace lh {

class DS_GameController : public GameplayController {
  LH_COMPONENT(DS_GameController)

 public:
  // The live controller, published as soon as it is created.
  static inline Handle<DS_GameController> instance;
  // While true the lesson's distance counter runs; set only by DistanceCheck.
  static inline bool isGamePlay = false;
  static inline bool skipCheck = false;

  // The lessons the saved data knows of.
  static constexpr int kLessons = 20;

  // --- settings
  // One lesson template and one countdown in seconds per lesson, index lesson - 1.
  std::vector<Handle<GameObject>> DSLevelsTemplates;
  std::vector<float> DSLevelTimer;
  Handle<FeedbackPlayer> flashFeedback;
  Handle<GameObject> leftIndicatorButton;
  Handle<GameObject> rightIndicatorButton;
  Handle<GameObject> missionInstructionPanel;
  Handle<GameObject> missionAlertPanel;
  Handle<GameObject> leftIndicatorHighlighter;
  Handle<GameObject> rightIndicatorHighlighter;
  Handle<GameObject> brakePedalHighlighter;
  Handle<GameObject> leftHighlighter;
  Handle<GameObject> rightHighlighter;
  Handle<GameObject> trafficLightParent;
  Handle<GameObject> speedLimitIcon;
  Handle<GameObject> stopSign;
  Handle<GameObject> schoolZoneWarning;
  // The on-screen copies of the traffic light's lamps.
  Handle<GameObject> redLight;
  Handle<GameObject> yellowLight;
  Handle<GameObject> greenLight;
  Handle<GameObject> coinsSpreads;
  Handle<GameObject> confettiEffect;
  Handle<GameObject> claimRewardTemplates;
  Handle<GameObject> happyEmojiTemplate;
  Handle<GameObject> cryEmojiTemplate;
  // The driving canvas, parent of the reward popups and emojis.
  Handle<GameObject> vehicleCanvas;
  // Where the clear and game-over dialogs show the lesson report.
  Handle<Text> clearLessonReport;
  Handle<Text> failedLessonReport;

  // --- state
  int DSLevel = 0;
  int gameScore = 0;

  // Every verdict of this lesson run.
  ds::LessonReport report;

  // --- lifecycle
  void awake() override;
  void start() override;

  // --- the lesson
  Routine LevelsInstantiation(float delay);
  void LevelProceeds() override;
  void Continue();
  void AlertOK();
  void HighlighterButtonClicked();
  // A press of the on-screen left or right indicator button, as a finger would make it.
  void pressIndicatorButton(bool left);
  // The judge's verdicts come here to be logged and shown at the end.
  void recordJudgment(ds::Judgment judgment);
  // Writes the report into the dialog's text and the log.
  void publishReport(const Handle<Text>& target, const char* field);

  static void reflect(TypeBuilder<DS_GameController>& t);

 protected:
  bool& distanceRunning() override { return isGamePlay; }
  bool readSavedLevels() override;
  std::vector<float>* levelTimerList(int& index) override;
  void playCelebration() override;
  std::optional<int> nextLevelScene() override;
  void undoLevelProgress() override;
  void onEngineStarted() override;
  TruckLights* lights() override;
  void onLevelCleared() override { publishReport(LH_NAMED(clearLessonReport)); }
  void onGameOver() override { publishReport(LH_NAMED(failedLessonReport)); }

 private:
  void pressButton(const Handle<GameObject>& button, const char* field);
};

}  // namespace lh
