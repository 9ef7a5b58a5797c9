#pragma once
// A sound source on a scene object. Playback runs on real time, not game
// time: sounds go on while the game is paused unless the game stops them.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/TypeRegistry.h"
#include "platform/audio/AudioClip.h"

namespace lh {

class AudioSource : public Behaviour {
  LH_COMPONENT(AudioSource)

 public:
  // --- settings
  std::string clip;  // a clip name of the clip library
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = true;  // plays each time the source is enabled
  float spatialBlend = 0.0f;  // 0: heard the same everywhere; 1: fully placed in the world
  float minDistance = 1.0f;   // full volume up to here
  float maxDistance = 500.0f;  // no quieter beyond here

  static void reflect(TypeBuilder<AudioSource>& t) {
    t.field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("pitch", &AudioSource::pitch)
        .field("loop", &AudioSource::loop)
        .field("mute", &AudioSource::mute)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("spatialBlend", &AudioSource::spatialBlend)
        .field("minDistance", &AudioSource::minDistance)
        .field("maxDistance", &AudioSource::maxDistance)
        .op("Play", &AudioSource::play)
        .op("Stop", &AudioSource::stop)
        .op("Pause", &AudioSource::pause)
        .op("UnPause", &AudioSource::unPause)
        .op("PlayOneShot", &AudioSource::playOneShotOp);
  }

  // --- operations
  // Starts the clip from its beginning (a source that is playing restarts).
  void play();
  void stop();  // also ends one-shots
  void pause();
  void unPause();
  // Plays a clip once over whatever this source plays, without changing `clip`.
  void playOneShot(std::string_view clipName, float volumeScale = 1.0f);
  void playOneShot(std::shared_ptr<const AudioClip> c, float volumeScale = 1.0f);
  bool isPlaying() const;
  // Seconds into the clip.
  float time() const { return time_; }
  void setTime(float seconds);

  // The clip by its name (made on first use), or nullptr with one error logged.
  std::shared_ptr<const AudioClip> clipData();
  void setClip(std::shared_ptr<const AudioClip> c);
  // Length of the current clip in seconds (0 when there is none).
  float clipLength() { return clipData() ? clipData()->length() : 0.0f; }

  void onEnable() override;
  void onDisable() override;

  // --- for the audio system
  struct Voice {
    std::uint64_t id = 0;
    std::shared_ptr<const AudioClip> clip;
    float time = 0.0f;
    float volumeScale = 1.0f;
    bool loop = false;
    bool fresh = true;  // started this frame
  };
  // Moves the play heads on by dt seconds of real time; ends clips that ran out.
  void advance(float dt);
  // What is sounding now: the clip, then the one-shots.
  std::vector<Voice> voices() const;

 private:
  void playOneShotOp(std::string clipName) { playOneShot(clipName); }
  std::uint64_t newVoiceId();

  std::shared_ptr<const AudioClip> clip_;
  std::string resolvedName_;
  bool playing_ = false;
  bool paused_ = false;
  bool fresh_ = false;  // started this frame: the frame's time is not counted yet
  float time_ = 0.0f;
  std::uint64_t voiceId_ = 0;
  std::vector<Voice> oneShots_;
  bool warnedMissing_ = false;
};

}  // namespace lh
