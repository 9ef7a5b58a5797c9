#pragma once
// The driving school's judge, on the player's truck. It collects route
// checkpoints, shows the signs and guides of alert volumes, judges every rule
// volume on entry, inside and on exit, and counts touching a pedestrian as a
// violation. Each verdict pays or takes 30 to 54 coins at once, shows a reward
// popup and an emoji on the driving canvas, and goes into the lesson report.
#include <string>
#include <utility>
#include <vector>

#include "drivingschool/RuleJudge.h"
#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/TypeRegistry.h"

namespace lh {

class AudioSource;
class Collider;
class DS_GameController;
class Text;
class VehicleController;

class DS_CheckPointTrigger : public Behaviour {
  LH_COMPONENT(DS_CheckPointTrigger)

 public:
  // Published when it is created; the reward popup reads the last verdict through it.
  static inline Handle<DS_CheckPointTrigger> instance;

  static inline const std::string kFollowed = "  Rule Followed:  ";
  static inline const std::string kViolated = "  Rule Violated:  ";
  // Coins per verdict: from 30 up to 54.
  static constexpr int kMinCoins = 30;
  static constexpr int kMaxCoinsExclusive = 55;
  static constexpr float kSplashHeight = 3.9f;
  static constexpr float kShowerDelay = 1.0f;
  static constexpr float kShowerTime = 2.5f;

  // --- settings
  std::vector<Handle<GameObject>> coinsSplash;
  Handle<AudioSource> splashSound;

  // --- state
  Handle<VehicleController> player;
  Handle<GameObject> currentSplash;
  std::string currentContext;
  std::string currentCredit;
  bool ruleViolatedCheck = false;
  // From the entry into a rule volume until the next reward popup goes.
  bool dsOperationHandled = false;
  // Each zone rule is judged once per truck.
  bool checkSpeedLimit = false;
  bool checkStopSign = false;
  bool schoolZone = false;
  bool checkYieldSign = false;
  bool checkCivilian = false;

  void awake() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerStay(Collider& other) override;
  void onTriggerExit(Collider& other) override;

  void ManageMissionClaimRewards(Text& context, Text& credit) const;
  void HandleCheckPointCollision(Collider& checkpointCollider);
  void HandleAlertTrigger(Collider& other);
  void HandleDSOperation(Collider& other);
  void CoinsSplashManager();
  void RuleFollowed();
  void RuleViolated();
  Routine CoinsSpreads(float delay);

  static void reflect(TypeBuilder<DS_CheckPointTrigger>& t);

 private:
  // One verdict: coins, popup, emoji, feedback, and its line in the lesson report.
  void judge(ds::Rule rule, bool followed, const std::string& where);
  // Pays or takes the coins and shows the popup; returns the amount.
  int pay(bool followed);
  void judgeAll(const std::vector<ds::Verdict>& verdicts, const std::string& where);
  // The sign or guide a rule shows on screen, hidden once it is judged.
  void hideSignOf(ds::Rule rule);
  float playerSpeed() const;
  bool greenLit(const std::string& where) const;
  ds::ZoneMemory memory() const;
  void remember(const ds::ZoneMemory& m);
  // A scene object of the controller, shown or hidden; a missing one is logged.
  void show(const char* name, Handle<GameObject> DS_GameController::*field, bool on);
  DS_GameController* controller(const char* what) const;
  // A truck touches a volume with several colliders (body, wheels): only the
  // first to enter and the last to leave make the truck enter and leave it.
  // Returns the volume's count after the change.
  int countContact(GameObject& volume, int change);
  std::vector<std::pair<Handle<GameObject>, int>> contacts_;
  Handle<GameObject> lastPickup_;
  bool lightMissingReported_ = false;
};

}  // namespace lh
