#pragma once
// Types a two-part briefing letter by letter into two text fields, with a
// tick per letter. The part counter lives for the whole life of the object:
// enabling the object again types the second part once more, at its faster
// pace, which the briefing scenes rely on.
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/TypeRegistry.h"

namespace lh {

class AudioSource;
class Text;

class TypeWriterEffect : public Behaviour {
  LH_COMPONENT(TypeWriterEffect)

 public:
  // The one that started last.
  static inline Handle<TypeWriterEffect> instance;

  // --- settings
  float delay = 0.1f;  // seconds between two letters
  std::vector<std::string> context;
  std::vector<Handle<Text>> textComponent;  // part n is typed into entry n
  Handle<AudioSource> typerTick;

  // --- state
  std::string fullText;
  std::string currentText;
  int counter = 0;
  bool breakContext = false;

  static constexpr float kFirstPartDelay = 2.75f;
  static constexpr float kNextPartDelay = 1.0f;
  static constexpr float kSecondPartLetterDelay = 0.025f;

  void start() override;
  void onEnable() override;

  void Context();
  Routine ShowText();

  static void reflect(TypeBuilder<TypeWriterEffect>& t);
};

}  // namespace lh
