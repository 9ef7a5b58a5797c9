/*
 * Offers a mission while the player's truck is inside the volume. Entering copies this trigger's
 * texts, icon, mission type and reset point into the shared OpenWorldController, opens its dialog
 * and slows the game; leaving closes the dialog and restores normal speed. Nothing is started
 * here: the controller's Yes later acts on the values left behind by the trigger entered last.
 */
#include "openworld/MissionTriggerScript.h"

#include "game/Triggers.h"
#include "openworld/OpenWorldController.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/physics/Collider.h"

namespace lh {

std::string MissionTriggerScript::who() const { return gameObject().path() + " (MissionTriggerScript)"; }

void MissionTriggerScript::onTriggerEnter(Collider& other) {
  if (!game::touchedBy(other, playerTag)) return;
  ManageMissionUI();
  // Slowed even when no dialog could be shown; leaving the volume restores the speed in either
  // case.
  engine().time().setTimeScale(kDialogGameSpeed);
}

void MissionTriggerScript::onTriggerExit(Collider& other) {
  if (!game::touchedBy(other, playerTag)) return;
  OpenWorldController* ow = OpenWorldController::instance.get();
  if (GameObject* panel = ow ? ow->missionTriggerPanel.get() : nullptr) {
    panel->setActive(false);
  } else {
    Log::error(who() + ": there is no start-mission dialog to close");
  }
  // Yes and No also set the speed to 1, so after an answer this changes nothing; it matters when
  // the player drives off without answering.
  engine().time().setTimeScale(1.0f);
}

void MissionTriggerScript::ManageMissionUI() {
  OpenWorldController* ow = OpenWorldController::instance.get();
  if (!ow) {
    Log::error(who() + ": there is no OpenWorldController to offer the mission");
    return;
  }
  if (GameObject* panel = ow->missionTriggerPanel.get()) {
    panel->setActive(true);
  } else {
    Log::error(who() + ": the OpenWorldController's missionTriggerPanel is not set");
  }
  if (Text* t = ow->titleText.get()) t->text = title;
  if (Text* t = ow->contextText.get()) t->text = context;
  if (Image* image = ow->icon.get()) image->sprite = icon;
  // No flag set keeps the type of the trigger entered before.
  if (isTreasureHuntMission) {
    ow->missionType = "Treasure";
  } else if (isLogMission) {
    ow->missionType = "Log";
  } else if (isContainerMission) {
    ow->missionType = "Container";
  } else if (isContainerLifterMission) {
    ow->missionType = "ContainerLifter";
  } else if (isWoodenBoxMission) {
    ow->missionType = "WoodenBox";
  } else if (isCarTransportationMission) {
    ow->missionType = "CarTransportation";
  }
  // Read only when the mission ends, as the place where respawnPlayer puts the fresh truck.
  ow->resetPoint = playerResetPoint;
}

void MissionTriggerScript::reflect(TypeBuilder<MissionTriggerScript>& t) {
  t.field(LH_FIELD(MissionTriggerScript, playerTag))
      .field(LH_FIELD(MissionTriggerScript, playerResetPoint))
      .field(LH_FIELD(MissionTriggerScript, title))
      .field(LH_FIELD(MissionTriggerScript, context))
      .field(LH_FIELD(MissionTriggerScript, icon))
      .field(LH_FIELD(MissionTriggerScript, isTreasureHuntMission))
      .field(LH_FIELD(MissionTriggerScript, isLogMission))
      .field(LH_FIELD(MissionTriggerScript, isContainerMission))
      .field(LH_FIELD(MissionTriggerScript, isContainerLifterMission))
      .field(LH_FIELD(MissionTriggerScript, isWoodenBoxMission))
      .field(LH_FIELD(MissionTriggerScript, isCarTransportationMission))
      .op(LH_OP(MissionTriggerScript, ManageMissionUI));
}

}  // namespace lh
