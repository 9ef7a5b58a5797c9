#pragma once
// The open world's mission runner: the start-mission dialog's answers, which
// mission of a type comes next (the turn saved per type), starting it, the
// treasure count, and the return to free roaming after completion or exit.
#include <string>
#include <string_view>
#include <vector>

#include "objectives/EndingHooks.h"
#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace lh {

class TreasureArray;

class OpenWorldController : public Behaviour, public OpenWorldMissions {
  LH_COMPONENT(OpenWorldController)

 public:
  // Published when created.
  static inline Handle<OpenWorldController> instance;

  static constexpr int kMissionReward = 250;

  // --- settings
  Handle<GameObject> oWLoadingPanel;
  Handle<GameObject> missionTriggerPanel;
  Handle<Text> titleText;
  Handle<Text> contextText;
  Handle<Image> icon;
  Handle<GameObject> treasureCountSubPanel;
  Handle<Text> treasureCountText;
  Handle<GameObject> exitMission;
  Handle<GameObject> confettiEffect;
  Handle<GameObject> coinsAttractionParent;
  Handle<Text> coinsText;
  std::vector<Handle<TreasureArray>> treasureMission;
  std::vector<Handle<GameObject>> logMission;
  std::vector<Handle<GameObject>> containerMission;
  std::vector<Handle<GameObject>> containerLifterMission;
  std::vector<Handle<GameObject>> woodenBoxMission;
  std::vector<Handle<GameObject>> carTransportationMission;

  // --- state
  std::string missionType;
  Handle<Transform> resetPoint;
  int currentMission = 0;
  Handle<GameObject> currentActiveMission;
  int treasureCount = 0;
  Handle<GameObject> previousVehicle;

  void awake() override;

  void Yes();
  void No();
  void ExitMission();
  int IncrementAndClampSavedTurn(std::string_view savedKey, int missionArrayLength);
  void IncrementMissionCount() override;
  void CheckTreasureCount() override;
  Routine MissionCompleteFunction();
  void completeMission() override { startRoutine(MissionCompleteFunction()); }
  Routine ManageMission(float delay);
  Routine MissionExitFunction();
  void LoadingPanelActive();
  void LoadingPanelDeActive();
  void StopPlayerWithKinematic();
  void ResumePlayerWithKinematic();

  static void reflect(TypeBuilder<OpenWorldController>& t);

 private:
  std::string who() const;
  int currentTarget() const;
  void showTreasureCount();
  void setText(const Handle<Text>& target, const std::string& value, const char* field);
  void setMiniMapAlpha(float alpha);
  void pointMiniMapAtPlayer();
  void showOpenWorldContent(bool on);
  // True while a completion runs: it pays once, and the exit button cannot
  // cut into it.
  bool completing_ = false;

  bool startMissionFrom(const std::vector<Handle<GameObject>>& missions, std::string_view savedKey);
  // Step 1 of ManageMission: false when nothing was started.
  bool startChosenMission();
  // Replaces the player's truck with a fresh one at the mission's spawn point and
  // then puts it at the reset point; the old truck is kept when `keepOld` is set.
  void respawnPlayer(bool keepOld);
};

}  // namespace lh
