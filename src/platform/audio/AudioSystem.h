#pragma once
// The audio package: the clip library, the live sources and listener, and
// the mixer. Each frame (after the frame's destroys) the system advances
// every source on real time and publishes what is sounding; the host's audio
// thread calls mix(), which reads only that published list.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/EngineModule.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/ClipLibrary.h"

namespace lh {

class AudioSource;
class AudioListener;
class Engine;
class TypeRegistry;

class AudioSystem final : public EngineModule {
 public:
  explicit AudioSystem(Engine& engine) : engine_(engine) {}

  ClipLibrary& clips() { return clips_; }
  // The clip of that name, or nullptr with an error logged.
  std::shared_ptr<const AudioClip> clip(std::string_view name);

  float masterVolume() const { return masterVolume_; }
  void setMasterVolume(float v);

  void endFrame() override;

  // Any thread (the host's audio callback): adds the sounding voices into
  // stereoOut (interleaved left, right; frames pairs), which the caller zeroes.
  void mix(float* stereoOut, int frames, int sampleRate);
  // Voices in the list mix() reads.
  std::size_t publishedVoiceCount() const;

  // Called by sources and listeners as they are enabled and disabled.
  void add(AudioSource& s);
  void remove(AudioSource& s);
  void add(AudioListener& l);
  void remove(AudioListener& l);
  std::uint64_t nextVoiceId() { return ++lastVoiceId_; }

  // How loud a source at this distance is (1 up to minDistance, then falling
  // as minDistance / distance down to its value at maxDistance).
  static float rolloff(float distance, float minDistance, float maxDistance);

 private:
  struct Mixed {
    std::uint64_t id = 0;
    std::shared_ptr<const AudioClip> clip;
    float startTime = 0.0f;  // where the mixer starts a voice it has not seen yet
    float left = 0.0f;
    float right = 0.0f;
    float pitch = 1.0f;
    bool loop = false;
  };
  void publish();

  Engine& engine_;
  ClipLibrary clips_;
  float masterVolume_ = 1.0f;
  std::vector<Handle<AudioSource>> sources_;
  std::vector<Handle<AudioListener>> listeners_;
  std::uint64_t lastVoiceId_ = 0;

  mutable std::mutex mixMutex_;
  // Guarded by mixMutex_.
  std::vector<Mixed> published_;
  std::unordered_map<std::uint64_t, double> cursors_;  // mixer's own play heads, in clip samples
};

void registerAudioTypes(TypeRegistry& registry);
void installAudio(Engine& engine);

}  // namespace lh
