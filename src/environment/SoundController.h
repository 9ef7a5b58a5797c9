/*
 * Starts and stops one audio source through two operations registered by name. No held state is
 * kept here, so the sound depends on StartHorn being followed by a StopHorn call.
 */
#pragma once
// The horn button: sounds while held.
#include "platform/Behaviour.h"
#include "platform/TypeRegistry.h"
#include "platform/audio/AudioSource.h"

namespace lh {

class SoundController : public Behaviour {
  LH_COMPONENT(SoundController)

 public:
  // --- settings
  Handle<AudioSource> hornAudioSource;

  void StartHorn() { hornAudioSource->play(); }
  void StopHorn() { hornAudioSource->stop(); }

  static void reflect(TypeBuilder<SoundController>& t) {
    t.field(LH_FIELD(SoundController, hornAudioSource))
        .op(LH_OP(SoundController, StartHorn))
        .op(LH_OP(SoundController, StopHorn));
  }
};

}  // namespace lh
