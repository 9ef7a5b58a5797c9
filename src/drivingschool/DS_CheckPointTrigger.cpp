/*
 * Turns the truck's trigger contacts into coins, screen signs and report entries. A contact is
 * sorted by the tag of the volume's object. Rule volumes pass their flags, with the indicator,
 * light or speed readings, to the ds judge functions, and each verdict that comes back goes
 * through judge, which calls pay. The zone flags live in this component's fields and are copied
 * into a ZoneMemory and back around the calls that use them. Once dsOperationHandled is set,
 * further rule volumes get no entry judgment until it is reset.
 */
#include "drivingschool/DS_CheckPointTrigger.h"

#include <algorithm>

#include "drivingschool/DS_AlertTrigger.h"
#include "drivingschool/DS_CheckPointsManager.h"
#include "drivingschool/DS_GameController.h"
#include "drivingschool/DS_LightController.h"
#include "drivingschool/DS_TriggerCollider.h"
#include "game/SaveKeys.h"
#include "game/Shown.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/FeedbackPlayer.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleController.h"
#include "road/TrafficLight.h"

namespace lh {

using ds::Rule;

void DS_CheckPointTrigger::awake() {
  // With several of these in a scene, the one that woke last is the published one.
  instance = this;
  // The truck's own controller first; a truck without one judges the scene's first.
  player = gameObject().getComponentInChildren<VehicleController>(true);
  if (!player) player = engine().findObjectOfType<VehicleController>();
}

// The text in `what` only completes the log line. Callers must still test the result for null.
DS_GameController* DS_CheckPointTrigger::controller(const char* what) const {
  DS_GameController* gc = DS_GameController::instance.get();
  if (!gc) Log::error("DS_CheckPointTrigger on '" + gameObject().path() + "': no DS_GameController for " + what);
  return gc;
}

// The member pointer lets one function serve every sign and guide, and LH_FIELD supplies both the
// name for the log and the pointer.
void DS_CheckPointTrigger::show(const char* name, Handle<GameObject> DS_GameController::*field, bool on) {
  DS_GameController* gc = controller(name);
  if (!gc) return;
  setShown(*gc, gc->*field, on, name);
}

// --- entering, staying, leaving

int DS_CheckPointTrigger::countContact(GameObject& volume, int change) {
  // Volumes destroyed while touched send no exit; their entries go.
  std::erase_if(contacts_, [](const auto& c) { return c.first.isEmpty(); });
  // A body and two wheels entering one volume count 1, 2, 3, and leaving count 2, 1, 0. An entry
  // that reaches 0 stays in the list and is used again on the next visit.
  for (auto& [handle, count] : contacts_) {
    if (handle.get() != &volume) continue;
    // The clamp keeps a surplus exit from going below 0, which would make the next real entry miss
    // the count of 1.
    count = std::max(0, count + change);
    return count;
  }
  if (change > 0) contacts_.emplace_back(Handle<GameObject>(&volume), change);
  // An exit from a volume with no entry returns 0, so the caller treats it as the last one to
  // leave.
  return std::max(0, change);
}

void DS_CheckPointTrigger::onTriggerEnter(Collider& other) {
  GameObject& go = other.gameObject();
  const bool judged = go.compareTag("Alert") || go.compareTag("DSOperations") || go.compareTag("Civilian");
  // Checkpoints are left out of the count, since HandleCheckPointCollision refuses repeats through
  // lastPickup_.
  if (judged && countContact(go, +1) != 1) return;
  if (go.compareTag("CheckPoint")) HandleCheckPointCollision(other);
  if (go.compareTag("Alert")) HandleAlertTrigger(other);
  // The latch blocks only the entry judgment: onTriggerStay and onTriggerExit do not look at it,
  // so a volume entered while it is set can still be judged inside and on leaving.
  if (go.compareTag("DSOperations") && !dsOperationHandled) {
    dsOperationHandled = true;
    HandleDSOperation(other);
  }
  // One violation covers the contact: a second pedestrian touched before the flag clears is not
  // charged.
  if (go.compareTag("Civilian") && !checkCivilian) {
    checkCivilian = true;
    judge(Rule::Pedestrian, false, go.name());
  }
}

void DS_CheckPointTrigger::onTriggerStay(Collider& other) {
  GameObject& go = other.gameObject();
  if (!go.compareTag("DSOperations")) return;
  const DS_TriggerCollider* volume = go.getComponent<DS_TriggerCollider>();
  if (!volume) return;  // named when it was entered
  ds::ZoneMemory m = memory();
  const std::vector<ds::Verdict> verdicts = ds::judgeInside(volume->flags(), playerSpeed(), m);
  // Written back before the payout. Without this, changes made to the copy would be lost and the
  // next stay call would judge from the old flags.
  remember(m);
  judgeAll(verdicts, volume->where());
}

void DS_CheckPointTrigger::onTriggerExit(Collider& other) {
  GameObject& go = other.gameObject();
  const bool judged = go.compareTag("Alert") || go.compareTag("DSOperations") || go.compareTag("Civilian");
  // Until the last of the truck's colliders has left, the truck still counts as inside.
  if (judged && countContact(go, -1) != 0) return;
  if (go.compareTag("DSOperations")) {
    if (const DS_TriggerCollider* volume = go.getComponent<DS_TriggerCollider>()) {
      const ds::RuleFlags flags = volume->flags();
      // Entry hides these guides too, but the latch may have skipped that, so they are hidden
      // again on the way out.
      if (flags.isLeftTurn) show(LH_FIELD(DS_GameController, leftHighlighter), false);
      if (flags.isRightTurn) show(LH_FIELD(DS_GameController, rightHighlighter), false);
      if (flags.isTrafficLights) show(LH_FIELD(DS_GameController, trafficLightParent), false);
      ds::ZoneMemory m = memory();
      const std::vector<ds::Verdict> verdicts = ds::judgeExit(flags, m);
      remember(m);
      judgeAll(verdicts, volume->where());
    }
  }
  if (go.compareTag("Civilian")) checkCivilian = false;
}

// --- the volumes

void DS_CheckPointTrigger::HandleCheckPointCollision(Collider& checkpointCollider) {
  GameObject& checkpoint = checkpointCollider.gameObject();
  // Several of the truck's colliders can report the same checkpoint, and only the first report may
  // give a splash and a sound.
  if (lastPickup_.get() == &checkpoint) return;
  lastPickup_ = checkpoint;
  DS_CheckPointsManager::checkPointTriggered = true;
  // Must run before the splash is created below, because it picks the currentSplash used there.
  CoinsSplashManager();
  if (AudioSource* sound = splashSound.get()) sound->play();
  if (const GameObject* splash = currentSplash.get()) {
    const Pose at{checkpoint.transform().position() + Vec3(0.0f, kSplashHeight, 0.0f), checkpoint.transform().rotation()};
    engine().instantiate(*splash, at);
  }
  // Comes last, since the checkpoint's position and rotation are read for the splash above.
  engine().destroy(checkpoint);
}

void DS_CheckPointTrigger::CoinsSplashManager() {
  if (coinsSplash.empty()) {
    currentSplash.reset();
    Log::error("DS_CheckPointTrigger on '" + gameObject().path() + "': coinsSplash is empty, so no splash shows");
    return;
  }
  // The upper bound is exclusive: three splashes give an index from 0 to 2. The empty list has
  // already returned, so the range holds at least one index.
  currentSplash = coinsSplash[static_cast<std::size_t>(engine().random().range(0, static_cast<int>(coinsSplash.size())))];
}

// The flags are tested one by one and not as alternatives, so one volume can show several signs
// and open the panel as well.
void DS_CheckPointTrigger::HandleAlertTrigger(Collider& other) {
  const DS_AlertTrigger* alert = other.gameObject().getComponent<DS_AlertTrigger>();
  if (!alert) {
    Log::error("DS_CheckPointTrigger on '" + gameObject().path() + "': the alert volume '" + other.gameObject().path() +
               "' has no DS_AlertTrigger, so it shows nothing");
    return;
  }
  if (alert->isAlertPanel) {
    show(LH_FIELD(DS_GameController, missionAlertPanel), true);
    // Game time drops to a quarter only along with the panel. Leaving the volume does not set it
    // back.
    engine().time().setTimeScale(0.25f);
  }
  if (alert->isLeftTurn) show(LH_FIELD(DS_GameController, leftHighlighter), true);
  if (alert->isRightTurn) show(LH_FIELD(DS_GameController, rightHighlighter), true);
  if (alert->isTrafficLights) show(LH_FIELD(DS_GameController, trafficLightParent), true);
  if (alert->isStopSign) show(LH_FIELD(DS_GameController, stopSign), true);
  // A U-turn has no guide of its own and borrows the right-turn one, which is why
  // HandleDSOperation hides that guide for both.
  if (alert->isUTurn) show(LH_FIELD(DS_GameController, rightHighlighter), true);
  if (alert->isSpeedLimit) show(LH_FIELD(DS_GameController, speedLimitIcon), true);
  if (alert->isSchoolZone) show(LH_FIELD(DS_GameController, schoolZoneWarning), true);
}

void DS_CheckPointTrigger::HandleDSOperation(Collider& other) {
  GameObject& go = other.gameObject();
  const DS_TriggerCollider* volume = go.getComponent<DS_TriggerCollider>();
  if (!volume) {
    Log::error("DS_CheckPointTrigger on '" + gameObject().path() + "': the rule volume '" + go.path() +
               "' has no DS_TriggerCollider, so it judges nothing");
    return;
  }
  // A local copy, so dropping the traffic light flag further down affects this entry only and
  // leaves the volume as it was.
  ds::RuleFlags flags = volume->flags();
  // Sampled once, at the moment of entry.
  ds::EntrySignals signals;
  signals.leftIndicator = DS_LightController::isLeft;
  signals.rightIndicator = DS_LightController::isRight;
  if (flags.isTrafficLights) {
    show(LH_FIELD(DS_GameController, trafficLightParent), false);
    TrafficLight* light = TrafficLight::instance.get();
    if (light) {
      const MeshRenderer* green = light->greenLight.get();
      // A light whose greenLight is not set reads as not green.
      signals.greenLit = green && green->gameObject().activeSelf();
    } else {
      // Nothing to obey: the learner is not charged for a light the lesson forgot.
      Log::error("DS_CheckPointTrigger on '" + gameObject().path() + "': the rule volume '" + go.path() +
                 "' judges a traffic light, but the scene has none; the light is not judged");
      flags.isTrafficLights = false;
    }
  }
  if (flags.isLeftTurn) show(LH_FIELD(DS_GameController, leftHighlighter), false);
  if (flags.isRightTurn || flags.isUTurn) show(LH_FIELD(DS_GameController, rightHighlighter), false);
  // The signals were sampled before this call, so the button presses in the loop below cannot
  // change a verdict of the same entry.
  const std::vector<ds::Verdict> verdicts = ds::judgeEntry(flags, signals);
  for (const ds::Verdict& v : verdicts) {
    judge(v.rule, v.followed, volume->where());
    // A signalled turn switches its indicator off, as a press of its button would.
    if (v.followed && (v.rule == Rule::LeftTurn || v.rule == Rule::RightTurn)) {
      // The argument is true for the left button and false for the right.
      if (DS_GameController* gc = controller("the indicator buttons")) gc->pressIndicatorButton(v.rule == Rule::LeftTurn);
    }
  }
}

// --- verdicts

void DS_CheckPointTrigger::judgeAll(const std::vector<ds::Verdict>& verdicts, const std::string& where) {
  // Used for verdicts from inside and on exit. Entry verdicts do not pass through here, as
  // HandleDSOperation hides its own guides.
  for (const ds::Verdict& v : verdicts) {
    judge(v.rule, v.followed, where);
    hideSignOf(v.rule);
  }
}

void DS_CheckPointTrigger::hideSignOf(Rule rule) {
  switch (rule) {
    case Rule::SpeedLimit: show(LH_FIELD(DS_GameController, speedLimitIcon), false); break;
    case Rule::SchoolZone: show(LH_FIELD(DS_GameController, schoolZoneWarning), false); break;
    // Stop and yield share one sign object, so a verdict on either hides it.
    case Rule::StopSign: case Rule::Yield: show(LH_FIELD(DS_GameController, stopSign), false); break;
    default: break;
  }
}

void DS_CheckPointTrigger::judge(Rule rule, bool followed, const std::string& where) {
  // Paid first, because the report entry carries the amount. A missing controller has already been
  // logged by pay, so the report is then skipped without another message.
  const int coins = pay(followed);
  if (DS_GameController* gc = DS_GameController::instance.get()) gc->recordJudgment({ds::ruleName(rule), where, followed, coins});
}

// Pays without a report entry, unlike judge; RuleViolated does the same.
void DS_CheckPointTrigger::RuleFollowed() { pay(true); }

void DS_CheckPointTrigger::RuleViolated() { pay(false); }

// A violation that draws 42 shows "-42", lowers the balance by 42 and returns 42. The result has
// no sign, so callers need `followed` to tell a gain from a loss.
int DS_CheckPointTrigger::pay(bool followed) {
  // The popup reads these when it becomes active, so they are written first.
  ruleViolatedCheck = !followed;
  const int amount = engine().random().range(kMinCoins, kMaxCoinsExclusive);
  currentContext = followed ? kFollowed : kViolated;
  currentCredit = (followed ? "+" : "-") + std::to_string(amount);
  // No lower bound: the balance may go below zero.
  SaveStore& save = engine().save();
  keys::addCoins(save, followed ? amount : -amount);
  DS_GameController* gc = controller("the reward popup");
  // The coins have already moved by now, so the amount is returned even though no popup can show.
  if (!gc) return amount;
  GameObject* canvas = gc->vehicleCanvas.get();
  if (!canvas) {
    Log::error("DS_GameController on '" + gc->gameObject().path() + "': vehicleCanvas is not set, so no popup shows");
  } else {
    const Handle<GameObject>& emoji = followed ? gc->happyEmojiTemplate : gc->cryEmojiTemplate;
    if (gc->claimRewardTemplates) engine().instantiate(*gc->claimRewardTemplates, *canvas);
    if (emoji) engine().instantiate(*emoji, *canvas);
  }
  // Outside the canvas test, so the coin shower or the flash and shake still play when the popup
  // cannot.
  if (followed) {
    startRoutine(CoinsSpreads(kShowerDelay));
  } else {
    if (FeedbackPlayer* flash = gc->flashFeedback.get()) flash->play();
    if (FeedbackPlayer* shake = gc->impulse.get()) shake->play();
  }
  return amount;
}

Routine DS_CheckPointTrigger::CoinsSpreads(float delay) {
  co_await seconds(delay);
  show(LH_FIELD(DS_GameController, coinsSpreads), true);
  co_await seconds(kShowerTime);
  show(LH_FIELD(DS_GameController, coinsSpreads), false);
}

// Only the latest verdict is kept, so when one volume yields two, a call made after both gets the
// second.
void DS_CheckPointTrigger::ManageMissionClaimRewards(Text& context, Text& credit) const {
  context.text = currentContext;
  credit.text = currentCredit;
}

// --- helpers

float DS_CheckPointTrigger::playerSpeed() const {
  const VehicleController* v = player.get();
  // Without a vehicle the zone rules see a truck standing still.
  return v ? v->speedKmh() : 0.0f;
}

// The values are matched by position, so their order must follow ZoneMemory's own. A new zone flag
// needs a place here and in remember.
ds::ZoneMemory DS_CheckPointTrigger::memory() const { return {checkSpeedLimit, checkStopSign, schoolZone, checkYieldSign}; }

void DS_CheckPointTrigger::remember(const ds::ZoneMemory& m) {
  checkSpeedLimit = m.checkSpeedLimit;
  checkStopSign = m.checkStopSign;
  schoolZone = m.schoolZone;
  checkYieldSign = m.checkYieldSign;
}

// The contact counts and lastPickup_ are not registered, so work through reflection does not see
// them.
void DS_CheckPointTrigger::reflect(TypeBuilder<DS_CheckPointTrigger>& t) {
  using T = DS_CheckPointTrigger;
  t.field(LH_FIELD(T, coinsSplash))
      .field(LH_FIELD(T, splashSound))
      .field(LH_FIELD(T, player))
      .field(LH_FIELD(T, currentSplash))
      .field(LH_FIELD(T, currentContext))
      .field(LH_FIELD(T, currentCredit))
      .field(LH_FIELD(T, ruleViolatedCheck))
      .field(LH_FIELD(T, dsOperationHandled))
      .field(LH_FIELD(T, checkSpeedLimit))
      .field(LH_FIELD(T, checkStopSign))
      .field(LH_FIELD(T, schoolZone))
      .field(LH_FIELD(T, checkYieldSign))
      .field(LH_FIELD(T, checkCivilian))
      .op(LH_OP(T, CoinsSplashManager))
      .op(LH_OP(T, RuleFollowed))
      .op(LH_OP(T, RuleViolated))
      .op(LH_OP(T, CoinsSpreads));
}

}  // namespace lh
