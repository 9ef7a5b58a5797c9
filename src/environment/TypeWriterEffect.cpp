/*
 * Reveals two strings one after the other, each growing by a letter per step. Enabling the object
 * schedules Context, which picks the string for the current counter and starts ShowText. ShowText
 * writes the growing prefix and waits between steps; after a non-empty first part it raises the
 * counter and schedules Context again. The chain ends with the second part, for which Context sets
 * breakContext.
 */
#include "environment/TypeWriterEffect.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Ui.h"

namespace lh {

void TypeWriterEffect::start() { instance = this; }

void TypeWriterEffect::onEnable() { invoke("Context", kFirstPartDelay); }

void TypeWriterEffect::Context() {
  // Copies entry index of context into fullText. A missing entry is logged and gives false, so
  // Context returns before it starts a routine.
  auto part = [this](int index) -> bool {
    if (index >= static_cast<int>(context.size())) {
      Log::error("TypeWriterEffect on '" + gameObject().path() + "': context has no entry " +
                 std::to_string(index) + " (size " + std::to_string(context.size()) + ")");
      return false;
    }
    fullText = context[static_cast<std::size_t>(index)];
    return true;
  };
  if (counter == 0) {
    if (!part(0)) return;
  } else if (counter == 1) {
    // The faster pace overwrites delay itself, so it also holds when the object is enabled again.
    delay = kSecondPartLetterDelay;
    if (!part(1)) return;
    breakContext = true;
  }
  startRoutine(ShowText());
}

// A part of three letters takes four steps (0, 1, 2 and 3 letters) and four waits, so 0.4 seconds
// at a delay of 0.1.
Routine TypeWriterEffect::ShowText() {
  // Every step up to and including the whole text, so an empty part still
  // shows (and ticks) once.
  for (std::size_t i = 0; i <= fullText.size(); ++i) {
    currentText = fullText.substr(0, i);
    // Tested on every step, because the text field may go away during a wait.
    if (counter < 0 || counter >= static_cast<int>(textComponent.size()) ||
        !textComponent[static_cast<std::size_t>(counter)]) {
      Log::error("TypeWriterEffect on '" + gameObject().path() + "': textComponent has no text for part " +
                 std::to_string(counter));
      co_return;
    }
    textComponent[static_cast<std::size_t>(counter)]->text = currentText;
    if (AudioSource* tick = typerTick.get()) {
      tick->play();
    } else {
      Log::error("TypeWriterEffect on '" + gameObject().path() + "': typerTick is not set");
    }
    co_await seconds(delay);
  }
  // The counter is compared with the length of the part just typed: an empty
  // first part therefore ends the letter.
  if (counter < static_cast<int>(fullText.size()) && !breakContext) {
    ++counter;
    invoke("Context", kNextPartDelay);
  }
}

void TypeWriterEffect::reflect(TypeBuilder<TypeWriterEffect>& t) {
  t.field(LH_FIELD(TypeWriterEffect, delay))
      .field(LH_FIELD(TypeWriterEffect, context))
      .field(LH_FIELD(TypeWriterEffect, textComponent))
      .field(LH_FIELD(TypeWriterEffect, typerTick))
      .field(LH_FIELD(TypeWriterEffect, fullText))
      .field(LH_FIELD(TypeWriterEffect, currentText))
      .field(LH_FIELD(TypeWriterEffect, counter))
      .field(LH_FIELD(TypeWriterEffect, breakContext))
      .op(LH_OP(TypeWriterEffect, Context))
      .op(LH_OP(TypeWriterEffect, ShowText));
}

}  // namespace lh
