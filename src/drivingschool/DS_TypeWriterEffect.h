#pragma once
// Types the lesson's instruction letter by letter into the label it sits on,
// with a click per step, starting a moment after the panel opens.
#include <string>

#include "platform/Behaviour.h"
#include "platform/Routine.h"
#include "platform/TypeRegistry.h"

namespace lh {

class AudioSource;

class DS_TypeWriterEffect : public Behaviour {
  LH_COMPONENT(DS_TypeWriterEffect)

 public:
  static inline Handle<DS_TypeWriterEffect> Instance;

  static constexpr float kStartDelay = 1.5f;

  // --- settings
  float delay = 0.1f;
  Handle<AudioSource> typerAudioSource;
  std::string typerAudioClip;

  // --- state
  std::string fullText;
  std::string currentText;

  void awake() override { Instance = this; }
  void onEnable() override;

  void Context() { startRoutine(ShowText()); }
  Routine ShowText();

  static void reflect(TypeBuilder<DS_TypeWriterEffect>& t);
};

}  // namespace lh
