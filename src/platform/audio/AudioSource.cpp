/*
 * Keeps the play heads of one source: a main clip that can pause, seek and loop, and a list of
 * one-shots laid over it. The operations only change this state; advance() then moves it on by
 * real time, and voices() hands out a snapshot of what sounds. The mixer keeps its own position
 * for each voice id, so play(), unPause() and setTime() take a new id to make it start again from
 * time_.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioSystem.h"

namespace lh {

namespace {
std::string who(const AudioSource& s) { return "AudioSource on '" + s.gameObject().path() + "'"; }
}  // namespace

void AudioSource::onEnable() {
  if (AudioSystem* sys = engine().module<AudioSystem>()) sys->add(*this);
  if (playOnAwake && !clip.empty()) play();
}

void AudioSource::onDisable() {
  stop();
  if (AudioSystem* sys = engine().module<AudioSystem>()) sys->remove(*this);
}

std::uint64_t AudioSource::newVoiceId() {
  AudioSystem* sys = engine().module<AudioSystem>();
  return sys ? sys->nextVoiceId() : 0;
}

// The cached clip holds while the public clip name is unchanged, so assigning another name is
// enough to switch clips. A failed lookup is tried again on the next call, but only the first
// failure of this source is logged, even if the name changes later.
std::shared_ptr<const AudioClip> AudioSource::clipData() {
  if (clip_ && resolvedName_ == clip) return clip_;
  clip_.reset();
  resolvedName_ = clip;
  if (clip.empty()) return nullptr;
  if (AudioSystem* sys = engine().module<AudioSystem>()) clip_ = sys->clips().get(clip);
  if (!clip_ && !warnedMissing_) {
    warnedMissing_ = true;
    Log::error(who(*this) + ": no audio clip named '" + clip + "'");
  }
  return clip_;
}

// Sets the name along with the clip, so clipData() keeps this clip instead of looking its name up
// in the library. Null clears both.
void AudioSource::setClip(std::shared_ptr<const AudioClip> c) {
  clip_ = std::move(c);
  clip = clip_ ? clip_->name : std::string();
  resolvedName_ = clip;
}

void AudioSource::play() {
  if (!isActiveAndEnabled()) {
    Log::warning(who(*this) + " is disabled or inactive and cannot play");
    return;
  }
  if (!clipData()) return;
  playing_ = true;
  paused_ = false;
  fresh_ = true;
  time_ = 0.0f;
  voiceId_ = newVoiceId();
}

void AudioSource::stop() {
  playing_ = false;
  paused_ = false;
  time_ = 0.0f;
  oneShots_.clear();
}

// playing_ stays true during a pause, and one-shots are not held: they sound on.
void AudioSource::pause() {
  if (playing_) paused_ = true;
}

void AudioSource::unPause() {
  if (paused_) {
    paused_ = false;
    voiceId_ = newVoiceId();  // the mixer picks the clip up again at time_
  }
}

void AudioSource::setTime(float seconds) {
  const float len = clipData() ? clip_->length() : 0.0f;
  time_ = std::clamp(seconds, 0.0f, len);
  voiceId_ = newVoiceId();
}

void AudioSource::playOneShot(std::string_view clipName, float volumeScale) {
  AudioSystem* sys = engine().module<AudioSystem>();
  auto c = sys ? sys->clips().get(clipName) : nullptr;
  if (!c) {
    Log::error(who(*this) + ": no audio clip named '" + std::string(clipName) + "' to play once");
    return;
  }
  playOneShot(std::move(c), volumeScale);
}

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> c, float volumeScale) {
  if (!c) {
    Log::error(who(*this) + ": playOneShot was given no clip");
    return;
  }
  if (!isActiveAndEnabled()) {
    Log::warning(who(*this) + " is disabled or inactive and cannot play");
    return;
  }
  Voice v;
  v.id = newVoiceId();
  v.clip = std::move(c);
  v.volumeScale = volumeScale;
  oneShots_.push_back(std::move(v));
}

bool AudioSource::isPlaying() const { return (playing_ && !paused_) || !oneShots_.empty(); }

void AudioSource::advance(float dt) {
  // A negative pitch counts as 0, so heads never run backwards. At pitch 2, a frame of 0.02 s
  // moves them 0.04 s.
  const float step = dt * std::max(0.0f, pitch);
  if (playing_ && !paused_ && clip_) {
    if (fresh_) {
      fresh_ = false;
    } else {
      time_ += step;
    }
    const float len = clip_->length();
    if (time_ >= len) {
      // A 2 s loop that reaches 2.1 s goes on at 0.1 s under the same voice id, because the mixer
      // wraps its own cursor. The length test keeps fmod from a zero divisor; an empty clip ends
      // here instead.
      if (loop && len > 0.0f) {
        time_ = std::fmod(time_, len);
      } else {
        playing_ = false;
        time_ = 0.0f;
      }
    }
  }
  for (auto& v : oneShots_) {
    if (v.fresh) {
      v.fresh = false;
    } else {
      v.time += step;
    }
  }
  // The clip pointer can be used unchecked, since playOneShot() turns null clips away.
  oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                 [](const Voice& v) { return v.time >= v.clip->length(); }),
                  oneShots_.end());
}

std::vector<AudioSource::Voice> AudioSource::voices() const {
  std::vector<Voice> out;
  if (playing_ && !paused_ && clip_) {
    Voice v;
    v.id = voiceId_;
    v.clip = clip_;
    v.time = time_;
    v.loop = loop;
    out.push_back(std::move(v));
  }
  for (const auto& v : oneShots_) out.push_back(v);
  return out;
}

}  // namespace lh
