/*
 * Copies the current lesson's instruction when the panel is enabled, then after a delay runs a
 * routine that shows one more letter per step. The text is fixed in onEnable, before the routine
 * measures it.
 */
#include "drivingschool/DS_TypeWriterEffect.h"

#include "drivingschool/DS_InstructionHandler.h"
#include "platform/Log.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Text.h"

namespace lh {

void DS_TypeWriterEffect::onEnable() {
  // The handler takes its lesson when it starts, before the panel opens.
  const DS_InstructionHandler* handler = DS_InstructionHandler::Instance.get();
  const InstructionsData* r = handler ? handler->record(handler->DSLevel) : nullptr;
  if (!handler) Log::error("DS_TypeWriterEffect on '" + gameObject().path() + "': no DS_InstructionHandler, nothing to type");
  // Without a handler or a record the text is empty; the routine still runs its single empty step,
  // which clears the label.
  fullText = r ? r->instruction_Context : std::string();
  invoke("Context", kStartDelay);
}

Routine DS_TypeWriterEffect::ShowText() {
  // The empty first step clicks too: n letters take n + 1 clicks.
  for (std::size_t k = 0; k <= fullText.size(); ++k) {
    // For "Go" the label shows "", "G" and "Go" in turn, with a pause of delay seconds after each.
    currentText = fullText.substr(0, k);
    if (Text* label = gameObject().getComponent<Text>()) label->text = currentText;
    if (AudioSource* source = typerAudioSource.get()) source->playOneShot(typerAudioClip);
    co_await seconds(delay);
  }
}

void DS_TypeWriterEffect::reflect(TypeBuilder<DS_TypeWriterEffect>& t) {
  using T = DS_TypeWriterEffect;
  t.field(LH_FIELD(T, delay))
      .field(LH_FIELD(T, typerAudioSource))
      .field(LH_FIELD(T, typerAudioClip))
      .field(LH_FIELD(T, fullText))
      .field(LH_FIELD(T, currentText))
      .op(LH_OP(T, Context))
      .op(LH_OP(T, ShowText));
}

}  // namespace lh
