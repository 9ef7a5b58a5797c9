/*
 * Shows the judge's latest verdict in the popup as soon as it is enabled: colour and face come
 * from ruleViolatedCheck, the words from the judge itself. The popup then books its own
 * destruction, and being destroyed is what reopens judging.
 */
#include "drivingschool/DS_ClaimRewards.h"

#include "drivingschool/DS_CheckPointTrigger.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace lh {

void DS_ClaimRewards::onEnable() {
  DS_CheckPointTrigger* judge = DS_CheckPointTrigger::instance.get();
  if (!judge) {
    Log::error("DS_ClaimRewards on '" + gameObject().path() + "': no DS_CheckPointTrigger has judged anything to show");
  } else {
    const bool violated = judge->ruleViolatedCheck;
    if (Text* credit = creditText.get()) credit->color = violated ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1};
    if (GameObject* face = (violated ? cryEmoji : happyEmoji).get()) face->setActive(true);
    Text* context = contextText.get();
    Text* credit = creditText.get();
    if (context && credit) judge->ManageMissionClaimRewards(*context, *credit);
    else Log::error("DS_ClaimRewards on '" + gameObject().path() + "': contextText or creditText is not set");
  }
  // Reached on the error paths too, so a popup that could not be filled still goes after
  // kLifetime.
  engine().destroy(gameObject(), kLifetime);
}

void DS_ClaimRewards::onDestroy() {
  // The next rule volume's entry is judged again.
  if (DS_CheckPointTrigger* judge = DS_CheckPointTrigger::instance.get()) judge->dsOperationHandled = false;
}

}  // namespace lh
