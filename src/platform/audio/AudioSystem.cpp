/*
 * Turns the state of the live sources into sound in two steps. At the end of a frame, endFrame()
 * advances the sources and publish() works out each voice's left and right gain, then swaps the
 * finished list in under mixMutex_. mix() takes the same lock and adds those voices to the output,
 * keeping a cursor for each voice id from one call to the next. Sources and listeners enter and
 * leave the lists as they are enabled and disabled.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"

namespace lh {

namespace {
// A second entry for the same source would advance its play heads twice a frame and mix it twice.
template <class T>
void addOnce(std::vector<Handle<T>>& list, T& x) {
  Handle<T> h(x);
  if (std::find(list.begin(), list.end(), h) == list.end()) list.push_back(h);
}
// Also sweeps out handles whose object is gone.
template <class T>
void removeFrom(std::vector<Handle<T>>& list, T& x) {
  T* p = &x;
  list.erase(std::remove_if(list.begin(), list.end(), [p](const Handle<T>& h) { return h.get() == p || !h; }),
             list.end());
}
}  // namespace

std::shared_ptr<const AudioClip> AudioSystem::clip(std::string_view name) {
  auto c = clips_.get(name);
  if (!c) Log::error("Audio: no clip named '" + std::string(name) + "'");
  return c;
}

// The volume is baked into the gains by publish(), so a change is heard from the next published
// list on.
void AudioSystem::setMasterVolume(float v) { masterVolume_ = std::clamp(v, 0.0f, 1.0f); }

// With minDistance 1 and maxDistance 500, distance 4 gives 0.25 and distance 1000 gives 0.002. The
// small floor prevents a division by zero, and hi is raised to at least lo because std::clamp
// needs ordered bounds.
float AudioSystem::rolloff(float distance, float minDistance, float maxDistance) {
  const float lo = std::max(minDistance, 1e-4f);
  const float hi = std::max(maxDistance, lo);
  const float d = std::clamp(distance, lo, hi);
  return lo / d;
}

void AudioSystem::add(AudioSource& s) { addOnce(sources_, s); }
void AudioSystem::remove(AudioSource& s) { removeFrom(sources_, s); }
void AudioSystem::add(AudioListener& l) { addOnce(listeners_, l); }
void AudioSystem::remove(AudioListener& l) { removeFrom(listeners_, l); }

// Advancing comes first, so clips that ran out this frame are not published.
void AudioSystem::endFrame() {
  const float dt = engine_.time().unscaledDeltaTime();
  for (const auto& h : sources_)
    if (AudioSource* s = h.get()) s->advance(dt);
  publish();
}

void AudioSystem::publish() {
  // The first active listener in the list is the ear. Without one, the ear sits at the origin with
  // its right along +x.
  Vec3 earPos(0.0f);
  Vec3 earRight(1.0f, 0.0f, 0.0f);
  for (const auto& h : listeners_) {
    if (AudioListener* l = h.get(); l && l->isActiveAndEnabled()) {
      earPos = l->transform().position();
      earRight = l->transform().right();
      break;
    }
  }
  std::vector<Mixed> next;
  for (const auto& h : sources_) {
    AudioSource* s = h.get();
    if (!s || !s->isActiveAndEnabled()) continue;
    const std::vector<AudioSource::Voice> voices = s->voices();
    if (voices.empty()) continue;
    // A muted source is still published, at zero gain, so its cursor moves on and unmuting comes
    // in at the right place.
    float gain = s->mute ? 0.0f : std::max(0.0f, s->volume) * masterVolume_;
    float pan = 0.0f;
    const float blend = std::clamp(s->spatialBlend, 0.0f, 1.0f);
    if (blend > 0.0f) {
      const Vec3 delta = s->transform().position() - earPos;
      const float d = glm::length(delta);
      const float att = rolloff(d, s->minDistance, s->maxDistance);
      // Blend 0.5 with a rolloff of 0.25 gives 1 - 0.75 * 0.5 = 0.625 of the gain.
      gain *= 1.0f + (att - 1.0f) * blend;
      if (d > 1e-4f) pan = glm::dot(delta / d, earRight) * blend;
    }
    // Panning only lowers the far side: pan 0.5 leaves the right at full gain and halves the left.
    const float left = gain * std::min(1.0f, 1.0f - pan);
    const float right = gain * std::min(1.0f, 1.0f + pan);
    for (const auto& v : voices) {
      Mixed m;
      m.id = v.id;
      m.clip = v.clip;
      m.startTime = v.time;
      m.left = left * v.volumeScale;
      m.right = right * v.volumeScale;
      m.pitch = std::max(0.0f, s->pitch);
      m.loop = v.loop;
      next.push_back(std::move(m));
    }
  }
  // Everything above runs without the lock, to keep the audio thread's wait short. next is
  // declared before the lock, so the old list it holds after the swap is freed once the lock is
  // released.
  std::lock_guard lock(mixMutex_);
  published_.swap(next);
  std::unordered_set<std::uint64_t> live;
  for (const auto& m : published_) live.insert(m.id);
  // Cursors of voices no longer published are dropped, which keeps the map from growing.
  for (auto it = cursors_.begin(); it != cursors_.end();) it = live.count(it->first) ? std::next(it) : cursors_.erase(it);
}

void AudioSystem::mix(float* stereoOut, int frames, int sampleRate) {
  if (!stereoOut || frames <= 0 || sampleRate <= 0) return;
  std::lock_guard lock(mixMutex_);
  for (const Mixed& m : published_) {
    const std::vector<float>& s = m.clip->samples;
    const double n = static_cast<double>(s.size());
    if (s.empty()) continue;
    // startTime counts only for an id seen for the first time; later calls go on from the stored
    // cursor, so frame timing cannot make a running voice jump.
    auto [it, inserted] = cursors_.try_emplace(m.id, static_cast<double>(m.startTime) * m.clip->sampleRate);
    double cursor = it->second;
    // Clip samples per output frame: a 22050 Hz clip on a 44100 Hz output at pitch 1 steps by 0.5,
    // and the values between samples are interpolated.
    const double step = static_cast<double>(m.clip->sampleRate) / sampleRate * m.pitch;
    for (int f = 0; f < frames; ++f) {
      if (cursor >= n) {
        if (!m.loop) break;
        cursor = std::fmod(cursor, n);
      }
      const std::size_t i0 = static_cast<std::size_t>(cursor);
      std::size_t i1 = i0 + 1;
      // Past the last sample, a loop blends toward its first sample and a single play holds the
      // last one.
      if (i1 >= s.size()) i1 = m.loop ? 0 : s.size() - 1;
      const float frac = static_cast<float>(cursor - static_cast<double>(i0));
      const float x = s[i0] + (s[i1] - s[i0]) * frac;
      stereoOut[2 * f] += x * m.left;
      stereoOut[2 * f + 1] += x * m.right;
      cursor += step;
    }
    it->second = cursor;
  }
}

std::size_t AudioSystem::publishedVoiceCount() const {
  std::lock_guard lock(mixMutex_);
  return published_.size();
}

float AudioListener::volume(Engine& engine) {
  AudioSystem* sys = engine.module<AudioSystem>();
  return sys ? sys->masterVolume() : 1.0f;
}

void AudioListener::setVolume(Engine& engine, float v) {
  if (AudioSystem* sys = engine.module<AudioSystem>()) sys->setMasterVolume(v);
}

void AudioListener::onEnable() {
  if (AudioSystem* sys = engine().module<AudioSystem>()) sys->add(*this);
}

void AudioListener::onDisable() {
  if (AudioSystem* sys = engine().module<AudioSystem>()) sys->remove(*this);
}

void registerAudioTypes(TypeRegistry& registry) {
  registry.add<AudioSource>();
  registry.add<AudioListener>();
}

// A second call keeps the system already installed, with its clips and registered sources.
void installAudio(Engine& engine) {
  if (!engine.module<AudioSystem>()) engine.addModule(std::make_unique<AudioSystem>(engine));
}

}  // namespace lh
