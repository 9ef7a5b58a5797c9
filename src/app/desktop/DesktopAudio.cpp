/*
 * Plays the game's sound by letting SDL's audio thread pull mixed stereo floats from the audio
 * system. Opening prepares everything the callback reads before the device is unpaused, and
 * closing stops the device before the mixer pointer is dropped. A failure to open leaves the
 * object closed, with a log line.
 */
#include "app/desktop/DesktopAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/Log.h"
#include "platform/audio/AudioSystem.h"

namespace lh::desktop {

DesktopAudio::~DesktopAudio() { close(); }

bool DesktopAudio::open(AudioSystem& system) {
  close();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::info(std::string("No audio: ") + SDL_GetError() + "; the game runs silent");
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &DesktopAudio::callback;
  want.userdata = this;
  SDL_AudioSpec got{};
  // Set before the device exists, since the callback reads it from another thread.
  system_ = &system;
  // Only the rate may differ from the request, so the callback can rely on two float channels.
  SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (id == 0) {
    system_ = nullptr;
    Log::info(std::string("No audio device: ") + SDL_GetError() + "; the game runs silent");
    return false;
  }
  device_ = id;
  sampleRate_ = got.freq;
  // A device opens paused, which leaves time to store the real rate first.
  SDL_PauseAudioDevice(id, 0);
  Log::info("Audio: " + std::string(SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?") + " at " +
            std::to_string(sampleRate_) + " Hz");
  return true;
}

void DesktopAudio::close() {
  if (device_ != 0) {
    // Closing waits for a running callback, so the mixer is not used after this.
    SDL_CloseAudioDevice(device_);
    device_ = 0;
  }
  system_ = nullptr;
}

void DesktopAudio::callback(void* self, std::uint8_t* stream, int bytes) {
  auto* me = static_cast<DesktopAudio*>(self);
  std::memset(stream, 0, static_cast<std::size_t>(bytes));
  if (!me->system_) return;
  // A frame is one float per channel: 8192 bytes make 1024 frames.
  int frames = bytes / static_cast<int>(2 * sizeof(float));
  // SDL hands a byte buffer aligned for its sample format.
  float* out = reinterpret_cast<float*>(stream);  // NOLINT
  me->system_->mix(out, frames, me->sampleRate_);
  for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
  const auto now = std::chrono::steady_clock::now();
  if (!me->pacing_) {
    me->pacing_ = true;
    me->started_ = now;
  }
  // At 48000 Hz, five instant mixes of 1024 frames are about 0.107 s ahead, over the 0.1
  // allowance, so the thread sleeps 56 ms.
  const double rest = me->pacer_.afterMix(frames, me->sampleRate_, std::chrono::duration<double>(now - me->started_).count());
  if (rest > 0.0) SDL_Delay(static_cast<Uint32>(rest * 1000.0));
}

}  // namespace lh::desktop
