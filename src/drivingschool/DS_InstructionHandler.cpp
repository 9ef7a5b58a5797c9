/*
 * Copies one lesson's record into the labels and icons of both panels. Enabling only starts a
 * routine; start turns the controller's lesson number into a list index, and the routine reads
 * that index after its short wait. The wait thus gives start the chance to set the index before a
 * record is chosen.
 */
#include "drivingschool/DS_InstructionHandler.h"

#include "drivingschool/DS_GameController.h"
#include "platform/Log.h"

namespace lh {

void DS_InstructionHandler::start() {
  // Lesson 3 becomes index 2. Without a controller the index keeps its default of 0, the first
  // record.
  if (const DS_GameController* gc = DS_GameController::instance.get()) DSLevel = gc->DSLevel - 1;
  else Log::error("DS_InstructionHandler on '" + gameObject().path() + "': no DS_GameController, lesson 1's texts are shown");
}

const InstructionsData* DS_InstructionHandler::record(int index) const {
  if (index >= 0 && static_cast<std::size_t>(index) < instructionsData.size()) {
    if (const InstructionsData* r = instructionsData[static_cast<std::size_t>(index)].get()) return r;
  }
  // Reached both for an index outside the list and for an empty slot; the message counts lessons
  // from 1 again.
  Log::error("DS_InstructionHandler on '" + gameObject().path() + "': instructionsData has no record for lesson " +
             std::to_string(index + 1));
  return nullptr;
}

Routine DS_InstructionHandler::HandleInstructions(float delay) {
  co_await seconds(delay);
  const InstructionsData* r = record(DSLevel);
  if (!r) co_return;
  // Icon and title go to both panels, the alert text to one. Each target is tested by itself, so
  // an unset one does not stop the others.
  if (Image* icon = instruction_Icon.get()) icon->sprite = r->icon;
  if (Image* icon = alert_Icon.get()) icon->sprite = r->icon;
  if (Text* title = instruction_ContextTitle.get()) title->text = r->contextTitle;
  if (Text* title = alert_ContextTitle.get()) title->text = r->contextTitle;
  if (Text* text = alert_Context.get()) text->text = r->alert_Context;
}

void DS_InstructionHandler::reflect(TypeBuilder<DS_InstructionHandler>& t) {
  using T = DS_InstructionHandler;
  t.field(LH_FIELD(T, instruction_ContextTitle))
      .field(LH_FIELD(T, instruction_Icon))
      .field(LH_FIELD(T, instruction_Context))
      .field(LH_FIELD(T, alert_ContextTitle))
      .field(LH_FIELD(T, alert_Context))
      .field(LH_FIELD(T, alert_Icon))
      .field(LH_FIELD(T, instructionsData))
      .field(LH_FIELD(T, DSLevel))
      .op(LH_OP(T, HandleInstructions));
}

}  // namespace lh
