/*
 * Synthesizes the game's sound clips from formulas instead of loading them. The constructor only
 * stores a recipe under each name; get() runs a recipe on first request and keeps the result, so
 * later requests share one clip. The recipes build on a few helpers: makeClip() calls a function
 * of time for each sample, env() shapes loudness, and Noise and LowPass give rough or dull
 * textures. Loops either fit whole cycles into their length, fall silent at the seam, or pass
 * through foldLoop().
 */
#include "platform/audio/ClipLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace lh {

namespace {

constexpr float kRate = static_cast<float>(ClipLibrary::kSampleRate);
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// Deterministic noise, so every run makes the same clips.
class Noise {
 public:
  // A zero state would stay zero through every shift and xor, so seed 0 becomes 1.
  explicit Noise(std::uint32_t seed) : s_(seed ? seed : 1u) {}
  float next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    // Maps the 32-bit state to -1..1: a state of 2147483648 gives 0.
    return static_cast<float>(s_) / 2147483648.0f - 1.0f;
  }

 private:
  std::uint32_t s_;
};

// One-pole low-pass; a is the share of the new sample.
struct LowPass {
  float a;
  float y = 0.0f;
  float operator()(float x) { return y += a * (x - y); }
};

std::size_t samplesFor(float seconds) { return static_cast<std::size_t>(seconds * kRate); }
float timeAt(std::size_t i) { return static_cast<float>(i) / kRate; }

// With sound false the clip keeps its length but stays silent: no one will
// hear it, and making the sound is most of a clip's cost.
AudioClip makeClip(bool sound, std::string name, float seconds, bool loopable,
                   const std::function<float(float, std::size_t)>& f) {
  AudioClip c;
  c.name = std::move(name);
  c.sampleRate = ClipLibrary::kSampleRate;
  c.loopable = loopable;
  c.samples.resize(samplesFor(seconds));
  if (sound)
    for (std::size_t i = 0; i < c.samples.size(); ++i) c.samples[i] = f(timeAt(i), i);
  return c;
}

// Blends the extra tail of a clip made longer than needed into its head, so
// noisy loops wrap without a click.
void foldLoop(AudioClip& c, float loopSeconds) {
  const std::size_t n = samplesFor(loopSeconds);
  const std::size_t fade = c.samples.size() > n ? c.samples.size() - n : 0;
  // Sample 0 becomes the old sample n, the natural successor of the new last sample n - 1, so the
  // wrap is seamless. The weight then slides from the tail back to the head's own sound.
  for (std::size_t i = 0; i < fade; ++i) {
    const float w = static_cast<float>(i) / static_cast<float>(fade);
    c.samples[i] = c.samples[i] * w + c.samples[n + i] * (1.0f - w);
  }
  c.samples.resize(n);
  c.loopable = true;
}

// A linear rise over attack seconds times a decay that runs from t = 0 and falls to about 37% at t
// = decay. Negative t gives 0, which lets callers delay a sound by subtracting its start time.
float env(float t, float attack, float decay) {
  if (t < 0.0f) return 0.0f;
  const float a = attack > 0.0f ? std::min(1.0f, t / attack) : 1.0f;
  return a * std::exp(-t / decay);
}

// Phase is in cycles, not radians, here and in triangle().
float square(float phase) { return std::sin(kTau * phase) >= 0.0f ? 1.0f : -1.0f; }
// Starts at 1, reaches -1 at half a cycle and returns to 1.
float triangle(float phase) {
  const float p = phase - std::floor(phase);
  return 4.0f * std::abs(p - 0.5f) - 1.0f;
}

float ping(float t, float freq, float decay) { return t < 0.0f ? 0.0f : std::sin(kTau * freq * t) * env(t, 0.002f, decay); }

// Noise is drawn only inside the 0.04 s window. By its end the decay has fallen to about 0.001, so
// the cut is not heard.
float clickAt(float t, float freq, Noise& n) {
  if (t < 0.0f || t > 0.04f) return 0.0f;
  return (0.6f * std::sin(kTau * freq * t) + 0.4f * n.next()) * env(t, 0.0005f, 0.006f);
}

AudioClip engine(bool sound) {
  // Harmonics of a 45 Hz firing rate, each a whole number of cycles in 2 s.
  return makeClip(sound, "engine", 2.0f, true, [](float t, std::size_t) {
    // The wobble also fits the loop: 7 Hz makes 14 whole cycles in 2 s.
    const float wobble = 1.0f + 0.15f * std::sin(kTau * 7.0f * t);
    float s = 0.0f;
    for (int h = 1; h <= 6; ++h) s += std::sin(kTau * 45.0f * static_cast<float>(h) * t) / static_cast<float>(h);
    return 0.3f * wobble * s;
  });
}

// The higher click at 0 and the lower one at 0.25 s stay evenly spaced when the 0.5 s loop
// repeats.
AudioClip indicator(bool sound) {
  Noise n(7);
  return makeClip(sound, "indicator", 0.5f, true, [&](float t, std::size_t) {
    return 0.7f * (clickAt(t, 2200.0f, n) + clickAt(t - 0.25f, 1600.0f, n));
  });
}

AudioClip headlight(bool sound) {
  Noise n(11);
  return makeClip(sound, "headlight", 0.15f, false, [&](float t, std::size_t) {
    return 0.8f * (clickAt(t, 1800.0f, n) + 0.6f * clickAt(t - 0.06f, 1200.0f, n));
  });
}

AudioClip horn(bool sound) {
  return makeClip(sound, "horn", 1.2f, false, [](float t, std::size_t) {
    // Rises over 30 ms and falls over the last 80 ms, so the square waves neither start nor stop
    // with a click.
    const float e = std::min(1.0f, t / 0.03f) * std::min(1.0f, (1.2f - t) / 0.08f);
    const float s = 0.5f * square(370.0f * t) + 0.5f * square(466.0f * t);
    return 0.35f * e * s;
  });
}

AudioClip wiper(bool sound) {
  Noise n(13);
  LowPass lp{0.08f};
  return makeClip(sound, "wiper", 1.5f, true, [&](float t, std::size_t) {
    // One sine cycle, squared, gives two strokes per loop, loudest at 0.375 s and 1.125 s. It is
    // near zero at both ends, so the noise needs no foldLoop().
    const float sweep = std::pow(std::abs(std::sin(kTau * t / 1.5f)), 2.0f);
    return 0.5f * sweep * lp(n.next());
  });
}

// A burst of dispatcher chatter: squelch at both ends, a voice between. Each
// message has its own voice pitch, speaking rate and noise.
AudioClip radio(bool sound, const char* name, std::uint32_t seed, float pitch, float rate) {
  Noise n(seed);
  LowPass lp{0.35f};
  return makeClip(sound, name, 2.5f, false, [&, pitch, rate](float t, std::size_t) {
    const float squelch = (t < 0.08f || t > 2.42f) ? 0.4f * std::sin(kTau * 1400.0f * t) : 0.0f;
    // The product of a fast and a slow sine, with its negative parts cut to silence, breaks the
    // voice into uneven syllables and pauses.
    const float syllables = std::max(0.0f, std::sin(kTau * rate * t) * std::sin(kTau * 0.9f * t + 1.0f));
    const float voice = std::sin(kTau * (pitch + 40.0f * std::sin(kTau * 3.0f * t)) * t);
    const float speech = (t > 0.1f && t < 2.4f) ? syllables * (0.5f * voice + 0.5f * lp(n.next())) : 0.0f;
    return 0.6f * (speech + squelch) + 0.03f * n.next();
  });
}

AudioClip hiss(bool sound, const char* name, float seconds, std::uint32_t seed, float decay) {
  Noise n(seed);
  LowPass lp{0.5f};
  return makeClip(sound, name, seconds, false, [&, decay](float t, std::size_t) { return 0.5f * env(t, 0.01f, decay) * lp(n.next()); });
}

// Half a second of tone, faded out over its last 10 ms, then half a second of silence, so the loop
// beeps once a second.
AudioClip reverse(bool sound) {
  return makeClip(sound, "reverse", 1.0f, true, [](float t, std::size_t) {
    return t < 0.5f ? 0.4f * std::sin(kTau * 1000.0f * t) * std::min(1.0f, (0.5f - t) / 0.01f) : 0.0f;
  });
}

AudioClip coins(bool sound) {
  return makeClip(sound, "coins", 0.4f, false, [](float t, std::size_t) {
    return 0.4f * (ping(t, 988.0f, 0.06f) + ping(t - 0.08f, 1319.0f, 0.12f));
  });
}

// Four rising notes start 0.15 s apart, and the last rings longest. Each carries a quieter octave
// that dies twice as fast.
AudioClip winning(bool sound) {
  const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
  return makeClip(sound, "winning", 1.5f, false, [notes](float t, std::size_t) {
    float s = 0.0f;
    for (int i = 0; i < 4; ++i) {
      const float start = 0.15f * static_cast<float>(i);
      const float decay = i == 3 ? 0.45f : 0.12f;
      s += ping(t - start, notes[i], decay) + 0.3f * ping(t - start, 2.0f * notes[i], decay * 0.5f);
    }
    return 0.3f * s;
  });
}

AudioClip click(bool sound) {
  Noise n(19);
  return makeClip(sound, "click", 0.05f, false, [&](float t, std::size_t) { return 0.8f * clickAt(t, 3000.0f, n); });
}

AudioClip typewriter(bool sound) {
  Noise n(23);
  return makeClip(sound, "typewriter", 0.06f, false, [&](float t, std::size_t) {
    return 0.7f * (clickAt(t, 2600.0f, n) + 0.5f * clickAt(t - 0.012f, 900.0f, n));
  });
}

AudioClip splash(bool sound) {
  Noise n(29);
  LowPass lp{0.9f};
  return makeClip(sound, "splash", 0.8f, false, [&](float t, std::size_t) {
    // The filter share falls from 0.95 at the start to about 0.13 at 0.8 s.
    lp.a = 0.9f * std::exp(-t * 3.0f) + 0.05f;  // the spray dulls as it settles
    return 0.6f * env(t, 0.005f, 0.25f) * lp(n.next());
  });
}

// Made 0.25 s longer than the loop, which gives foldLoop() its overlap.
AudioClip rain(bool sound) {
  Noise n(31);
  Noise drops(37);
  LowPass lp{0.25f};
  AudioClip c = makeClip(sound, "rain", 3.25f, true, [&](float, std::size_t i) {
    float s = 0.25f * lp(n.next());
    // A drop now and then: a short bright tick.
    if (i % 97 == 0 && drops.next() > 0.6f) s += 0.3f;
    return s;
  });
  foldLoop(c, 3.0f);
  return c;
}

AudioClip thunder(bool sound) {
  Noise n(41);
  LowPass low{0.02f};
  LowPass crack{0.6f};
  return makeClip(sound, "thunder", 3.0f, false, [&](float t, std::size_t) {
    const float rumble = env(t, 0.15f, 1.1f) * (1.0f + 0.5f * std::sin(kTau * 1.7f * t));
    const float c = t < 0.2f ? env(t, 0.002f, 0.05f) * crack(n.next()) : 0.0f;
    // The strong low-pass takes away most of the noise's level, hence the factor 4; the clamp
    // holds the peaks within range.
    return std::clamp(4.0f * rumble * low(n.next()) + 0.6f * c, -1.0f, 1.0f);
  });
}

AudioClip siren(bool sound) {
  // A triangle sweep between 600 and 1200 Hz every 2 s: 1800 whole cycles per loop.
  double phase = 0.0;
  return makeClip(sound, "siren", 2.0f, true, [&](float t, std::size_t) {
    const float freq = 900.0f + 300.0f * triangle(t / 2.0f);
    phase += static_cast<double>(freq) / kRate;
    return 0.35f * std::sin(kTau * static_cast<float>(phase - std::floor(phase)));
  });
}

AudioClip pumping(bool sound) {
  Noise n(43);
  LowPass lp{0.05f};
  AudioClip c = makeClip(sound, "pumping", 2.2f, true, [&](float t, std::size_t) {
    // Time since the last thump, 0 to 0.5 s. Four thumps and 120 hum cycles fit into 2 s, so the
    // tail that foldLoop() blends in lines up with the head.
    const float beat = t - 0.5f * std::floor(t / 0.5f);
    const float thump = std::sin(kTau * 70.0f * beat) * env(beat, 0.005f, 0.08f);
    const float hum = 0.2f * std::sin(kTau * 60.0f * t);
    return 0.5f * (thump + hum) + 0.15f * lp(n.next());
  });
  foldLoop(c, 2.0f);
  return c;
}

AudioClip music(bool sound) {
  // Four bars at 120 beats a minute: C, G, A minor, F; a square lead over a triangle bass.
  const float bass[] = {130.81f, 98.0f, 110.0f, 87.31f};
  const float lead[] = {523.25f, 659.25f, 783.99f, 659.25f, 587.33f, 783.99f, 987.77f, 783.99f,
                        659.25f, 880.0f,  1046.5f, 880.0f,  698.46f, 880.0f,  1046.5f, 880.0f};
  return makeClip(sound, "music", 4.0f, true, [bass, lead](float t, std::size_t) {
    // A bass note lasts 1 s and a lead note 0.25 s. At t = 2.6, bar is 2 (110 Hz), eighth is 10
    // (1046.5 Hz) and inNote is 0.4. The min calls keep both indexes inside their tables.
    const int bar = std::min(3, static_cast<int>(t));
    const int eighth = std::min(15, static_cast<int>(t * 4.0f));
    const float inNote = t * 4.0f - static_cast<float>(eighth);
    // Short ramps at both ends of a note bring it to silence before the pitch changes, which
    // avoids clicks.
    const float noteEnv = std::min(1.0f, inNote * 40.0f) * std::exp(-inNote * 2.5f) * std::min(1.0f, (1.0f - inNote) * 40.0f);
    const float inBar = t - static_cast<float>(bar);
    const float bassEnv = std::min(1.0f, inBar * 50.0f) * std::min(1.0f, (1.0f - inBar) * 50.0f);
    return 0.12f * noteEnv * square(lead[eighth] * t) + 0.3f * bassEnv * triangle(bass[bar] * t);
  });
}

}  // namespace

// Each key matches the name its recipe gives the clip; AudioSource::setClip() takes the clip's own
// name, so the two must stay equal.
ClipLibrary::ClipLibrary() {
  recipes_["engine"] = engine;
  recipes_["indicator"] = indicator;
  recipes_["headlight"] = headlight;
  recipes_["horn"] = horn;
  recipes_["wiper"] = wiper;
  recipes_["radio"] = [](bool sound) { return radio(sound, "radio", 17, 180.0f, 4.3f); };
  recipes_["radio2"] = [](bool sound) { return radio(sound, "radio2", 19, 230.0f, 5.1f); };
  recipes_["radio3"] = [](bool sound) { return radio(sound, "radio3", 23, 150.0f, 3.6f); };
  recipes_["radio4"] = [](bool sound) { return radio(sound, "radio4", 29, 205.0f, 4.8f); };
  recipes_["radio5"] = [](bool sound) { return radio(sound, "radio5", 31, 165.0f, 3.9f); };
  recipes_["park"] = [](bool sound) { return hiss(sound, "park", 0.6f, 47, 0.18f); };
  recipes_["reverse"] = reverse;
  recipes_["brake"] = [](bool sound) { return hiss(sound, "brake", 0.8f, 53, 0.3f); };
  recipes_["coins"] = coins;
  recipes_["winning"] = winning;
  recipes_["click"] = click;
  recipes_["typewriter"] = typewriter;
  recipes_["splash"] = splash;
  recipes_["rain"] = rain;
  recipes_["thunder"] = thunder;
  recipes_["siren"] = siren;
  recipes_["pumping"] = pumping;
  recipes_["music"] = music;
}

// Made or added clips are looked up first, so add() can replace a built-in sound. An unknown name
// gives nullptr. makeSound_ matters only when a recipe runs; clips already made stay as they are.
std::shared_ptr<const AudioClip> ClipLibrary::get(std::string_view name) {
  if (auto it = made_.find(name); it != made_.end()) return it->second;
  auto r = recipes_.find(name);
  if (r == recipes_.end()) return nullptr;
  auto clip = std::make_shared<const AudioClip>(r->second(makeSound_));
  made_.emplace(std::string(name), clip);
  return clip;
}

bool ClipLibrary::has(std::string_view name) const { return made_.count(name) || recipes_.count(name); }

void ClipLibrary::add(AudioClip clip) {
  // The name is copied out before the clip is moved from. Holders of an earlier clip with this
  // name keep the old one.
  std::string name = clip.name;
  made_[name] = std::make_shared<const AudioClip>(std::move(clip));
}

std::vector<std::string> ClipLibrary::names() const {
  std::vector<std::string> out;
  for (const auto& [n, r] : recipes_) out.push_back(n);
  // Made clips that also have a recipe are already listed, so only added names follow.
  for (const auto& [n, c] : made_)
    if (!recipes_.count(n)) out.push_back(n);
  return out;
}

}  // namespace lh
