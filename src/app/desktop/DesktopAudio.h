#pragma once
// Sound through an SDL audio device. Without a device the game runs silent.
#include <algorithm>
#include <chrono>
#include <cstdint>

namespace lh {
class AudioSystem;
}

namespace lh::desktop {

// How long the audio thread should rest after mixing, so a device that never
// blocks (a dummy or file driver) is fed at the pace sound plays instead of
// as fast as the mixer runs. Real devices block on their own and stay well
// under the allowance, so they never rest.
class AudioPacer {
 public:
  // `frames` were just mixed at `sampleRate`; `elapsed` seconds of wall clock
  // have passed since the first call. Returns the seconds to rest.
  double afterMix(int frames, int sampleRate, double elapsed) {
    produced_ += static_cast<double>(frames) / std::max(sampleRate, 1);
    const double ahead = produced_ - elapsed;
    return ahead > kAllowance ? ahead - kAllowance * 0.5 : 0.0;
  }
  static constexpr double kAllowance = 0.1;  // seconds of sound a device may buffer ahead

 private:
  double produced_ = 0.0;
};

class DesktopAudio {
 public:
  DesktopAudio() = default;
  ~DesktopAudio();
  DesktopAudio(const DesktopAudio&) = delete;
  DesktopAudio& operator=(const DesktopAudio&) = delete;

  // Opens the default device and starts calling the system's mixer. Logs and
  // returns false when there is no device.
  bool open(AudioSystem& system);
  void close();
  bool isOpen() const { return device_ != 0; }

 private:
  static void callback(void* self, std::uint8_t* stream, int bytes);
  AudioSystem* system_ = nullptr;
  std::uint32_t device_ = 0;
  int sampleRate_ = 48000;
  AudioPacer pacer_;
  std::chrono::steady_clock::time_point started_{};
  bool pacing_ = false;
};

}  // namespace lh::desktop
