#pragma once
// Sound through an SDL audio device. Without a device the game runs silent.
#include <cstdint>

namespace lh {
class AudioSystem;
}

namespace lh::desktop {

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
};

}  // namespace lh::desktop
