#pragma once
// Types the oil-tanker mission briefing of the saved level into the text
// field on its own object, letter by letter, each time it is enabled.
#include <string>

#include "platform/Behaviour.h"
#include "platform/Routine.h"
#include "platform/TypeRegistry.h"

namespace lh {

class TextTyper : public Behaviour {
  LH_COMPONENT(TextTyper)

 public:
  // --- settings
  float textTypeDelay = 0.0f;  // seconds before the first letter
  // Seconds between two letters; scenes set their own, this is a fallback.
  float delay = 4.0f;
  // Replaced by the level's briefing for the levels that have one.
  std::string fullText;

  // --- state
  std::string currentText;

  void onEnable() override;

  void TextManager(int level);
  Routine ShowText();
  void Context();

  // The briefing of an oil-tanker level, or nullptr for a level without one.
  static const char* briefingFor(int level);

  static void reflect(TypeBuilder<TextTyper>& t);
};

}  // namespace lh
