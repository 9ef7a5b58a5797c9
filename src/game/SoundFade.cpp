/*
 * Starts a sound and leaves its volume to the scene's tween system, or sets it directly.
 */
#include "game/SoundFade.h"

#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/tween/Tween.h"

namespace lh {

void playFadingIn(AudioSource& sound, float seconds) {
  if (auto* tweens = sound.engine().module<TweenSystem>()) {
    // The fade's callbacks outlive this call, so they hold a handle and test it in case the sound
    // is gone.
    Handle<AudioSource> src(&sound);
    TweenOptions options;
    options.target = AnyHandle(&sound);
    tweens->fade([src] { return src ? src->volume : 0.0f; },
                 [src](float v) {
                   if (src) src->volume = v;
                 },
                 1.0f, seconds, options);
  } else {
    sound.volume = 1.0f;
  }
  sound.play();
}

}  // namespace lh
