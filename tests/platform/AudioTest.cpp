/*
 * Plays clips of known samples through audio sources and compares what mix() writes with values
 * worked out by hand. A source's sound reaches the mixer when a frame publishes it, so the tests
 * change something, step the fixture, then mix and read the buffer. Other checks read playback
 * state, the published voice count and the log. The last test mixes on a second thread while the
 * main one adds and destroys sources.
 */
#include <gtest/gtest.h>

#include <string>

#include <atomic>
#include <thread>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

constexpr int kRate = ClipLibrary::kSampleRate;

// With every sample equal, the play head's position does not matter and a mixed sample gives the
// gain directly: 0.4 out of a 0.5 clip is a gain of 0.8.
AudioClip constantClip(const char* name, float value, float seconds) {
  AudioClip c;
  c.name = name;
  c.sampleRate = kRate;
  c.samples.assign(static_cast<std::size_t>(seconds * kRate), value);
  return c;
}

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() {
    registerAudioTypes(f.engine().types());
    installAudio(f.engine());
    audio().clips().add(constantClip("dc", 0.5f, 1.0f));
    AudioClip ramp;
    ramp.name = "ramp";
    // Sample i holds i / kRate, so a mixed value tells which position in the clip was read,
    // fractions included.
    for (int i = 0; i < kRate; ++i) ramp.samples.push_back(static_cast<float>(i) / kRate);
    audio().clips().add(ramp);
  }
  AudioSystem& audio() { return *f.engine().module<AudioSystem>(); }

  AudioSource& source(const std::string& name, const char* clip, bool loop = true) {
    GameObject& go = f.object(name);
    auto& s = go.addComponent<AudioSource>();
    s.clip = clip;
    s.loop = loop;
    s.play();
    return s;
  }

  // Left and right of the first frame of a short mix.
  std::pair<float, float> mixed() {
    // Sixteen interleaved stereo frames, zeroed so that what is read back comes from this mix
    // alone. Each call also moves the play head on.
    std::vector<float> out(2 * 16, 0.0f);
    audio().mix(out.data(), 16, kRate);
    return {out[0], out[1]};
  }

  Fixture f;
};

TEST_F(AudioTest, EveryNamedSoundIsMadeShortAudibleAndInRange) {
  const struct {
    const char* name;
    bool loops;
  } sounds[] = {{"engine", true},  {"indicator", true}, {"headlight", false}, {"horn", false},   {"wiper", true},
                {"radio", false},  {"park", false},     {"reverse", true},    {"brake", false},  {"coins", false},
                {"winning", false}, {"click", false},   {"typewriter", false}, {"splash", false}, {"rain", true},
                {"thunder", false}, {"siren", true},    {"pumping", true},    {"music", true},   {"radio2", false},
                {"radio3", false},  {"radio4", false},  {"radio5", false}};
  for (const auto& s : sounds) {
    auto c = audio().clips().get(s.name);
    ASSERT_NE(c, nullptr) << s.name;
    EXPECT_GT(c->length(), 0.04f) << s.name;
    EXPECT_LE(c->length(), s.loops ? 4.0f : 3.0f) << s.name;
    EXPECT_EQ(c->loopable, s.loops) << s.name;
    float peak = 0.0f;
    for (float x : c->samples) peak = std::max(peak, std::abs(x));
    EXPECT_GT(peak, 0.05f) << s.name << " is silent";
    EXPECT_LE(peak, 1.0f) << s.name << " clips";
    EXPECT_EQ(audio().clips().get(s.name), c) << "a clip is made once";
  }
  EXPECT_EQ(audio().clips().get("nothing"), nullptr);
  // The radio's messages are five different ones.
  for (const char* a : {"radio", "radio2", "radio3", "radio4"})
    for (const char* b : {"radio2", "radio3", "radio4", "radio5"})
      if (std::string(a) < std::string(b)) {
        // The name comparison lets each pair through once and no name with itself: ten pairs for
        // five messages.
        EXPECT_NE(audio().clips().get(a)->samples, audio().clips().get(b)->samples) << a << " " << b;
      }
}

TEST_F(AudioTest, ClipLengthIsSamplesOverRate) {
  EXPECT_FLOAT_EQ(audio().clips().get("dc")->length(), 1.0f);
  EXPECT_FLOAT_EQ(audio().clips().get("indicator")->length(), 0.5f);
  AudioClip empty;
  EXPECT_FLOAT_EQ(empty.length(), 0.0f);
}

TEST_F(AudioTest, MixAppliesSourceAndMasterVolume) {
  AudioSource& s = source("hum", "dc");
  // 0.5 in the clip times 0.8 gives 0.4 on both sides; a master volume of 0.5 then halves it to
  // 0.2.
  s.volume = 0.8f;
  EXPECT_EQ(mixed().first, 0.0f) << "nothing is heard before the frame publishes it";
  f.step();
  auto [l, r] = mixed();
  EXPECT_FLOAT_EQ(l, 0.4f);
  EXPECT_FLOAT_EQ(r, 0.4f);
  AudioListener::setVolume(f.engine(), 0.5f);
  f.step();
  EXPECT_FLOAT_EQ(mixed().first, 0.2f);
  AudioListener::setVolume(f.engine(), 3.0f);
  EXPECT_FLOAT_EQ(AudioListener::volume(f.engine()), 1.0f);
  s.mute = true;
  f.step();
  EXPECT_FLOAT_EQ(mixed().first, 0.0f);
}

TEST_F(AudioTest, SourceDestroyedAfterItsClipLengthStopsBeingMixed) {
  AudioSource& s = source("hornSound", "dc");
  const float length = s.clipLength();
  // The source loops, so its voice would not end by itself; the delayed destroy ends it. One frame
  // plus 0.9 s comes before that, a further 0.2 s after.
  f.engine().destroy(s.gameObject(), length);
  f.step();
  EXPECT_FLOAT_EQ(mixed().first, 0.5f);
  f.advance(length - 0.1);
  EXPECT_EQ(audio().publishedVoiceCount(), 1u);
  f.advance(0.2);
  EXPECT_EQ(f.engine().find("hornSound"), nullptr);
  EXPECT_EQ(audio().publishedVoiceCount(), 0u);
  EXPECT_FLOAT_EQ(mixed().first, 0.0f);
}

TEST_F(AudioTest, SpatialSourcesFallOffWithDistanceAndPanTowardTheirSide) {
  GameObject& ear = f.object("Camera");
  ear.addComponent<AudioListener>();
  const struct {
    Vec3 where;
    float blend;
    float left;
    float right;
  } cases[] = {
      {{0, 0, 2}, 1.0f, 1.0f, 1.0f},         // inside minDistance, straight ahead
      {{0, 0, 10}, 1.0f, 0.5f, 0.5f},        // min 5 / 10
      {{0, 0, 1000}, 1.0f, 0.01f, 0.01f},    // held at min / max beyond maxDistance
      {{0, 0, 10}, 0.5f, 0.75f, 0.75f},      // half placed
      {{10, 0, 0}, 1.0f, 0.0f, 0.5f},        // fully to the right
      {{-10, 0, 0}, 0.5f, 0.75f, 0.375f},    // half placed, to the left
  };
  // At volume 2 the 0.5 clip mixes to 1, so the expected values are the gains themselves. In the
  // last case distance gives 5 / 10 = 0.5, half blend brings that to 0.75, and the right side,
  // silent if fully placed, keeps half: 0.375.
  AudioSource& s = source("siren", "dc");
  s.volume = 2.0f;  // the clip is 0.5
  s.minDistance = 5.0f;
  s.maxDistance = 500.0f;
  for (const auto& c : cases) {
    s.transform().setPosition(c.where);
    s.spatialBlend = c.blend;
    f.step();
    auto [l, r] = mixed();
    EXPECT_NEAR(l, c.left, 1e-5f) << c.where.x << "," << c.where.z << " blend " << c.blend;
    EXPECT_NEAR(r, c.right, 1e-5f) << c.where.x << "," << c.where.z << " blend " << c.blend;
  }
  // The listener moves with its object.
  ear.transform().setPosition(Vec3(0, 0, 1000));
  // Both now stand 1000 from the origin. A listener left behind would hear 0.01, as in the far
  // case above, and not 1.
  s.transform().setPosition(Vec3(0, 0, 1000));
  s.spatialBlend = 1.0f;
  f.step();
  EXPECT_NEAR(mixed().first, 1.0f, 1e-5f);
}

TEST_F(AudioTest, PlaybackRunsOnRealTimeWhileTheGameIsPaused) {
  AudioSource& once = source("click", "dc", false);
  AudioSource& looped = source("engine", "dc", true);
  f.engine().time().setTimeScale(0.0f);
  f.step(31);  // the first frame starts the clips; 30 frames is 0.5 s
  EXPECT_NEAR(once.time(), 0.5f, 1e-3f);
  // Ninety frames of playing make 1.5 s: past the end of the 1 s clip played once, and 0.5 s into
  // the loop's second round.
  f.step(60);
  EXPECT_FALSE(once.isPlaying());
  EXPECT_TRUE(looped.isPlaying());
  EXPECT_NEAR(looped.time(), 0.5f, 1e-3f);
}

TEST_F(AudioTest, OneShotsLayerOverTheClipAndEndAfterTheirLength) {
  GameObject& go = f.object("Menu");
  auto& s = go.addComponent<AudioSource>();
  EXPECT_FALSE(s.isPlaying());
  audio().clips().add(constantClip("blip", 0.25f, 0.1f));
  // The scale belongs to the single shot: 0.25 * 2 + 0.25 * 1 = 0.75 while both sound.
  s.playOneShot("blip", 2.0f);
  s.playOneShot("blip");
  EXPECT_TRUE(s.isPlaying());
  f.step();
  EXPECT_FLOAT_EQ(mixed().first, 0.75f);
  f.step(7);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(audio().publishedVoiceCount(), 0u);
  EXPECT_EQ(s.clip, "");
  s.playOneShot("nothing");
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "no audio clip named 'nothing'"));
}

TEST_F(AudioTest, MixerCarriesItsPlayHeadAcrossCallsAndResamples) {
  source("r", "ramp", false);
  f.step();
  std::vector<float> out(2 * 100, 0.0f);
  audio().mix(out.data(), 100, kRate);
  EXPECT_FLOAT_EQ(out[2 * 99], 99.0f / kRate);
  std::fill(out.begin(), out.end(), 0.0f);
  audio().mix(out.data(), 10, 2 * kRate);  // twice the rate: half a sample per frame
  // The first call used samples 0 to 99, so this one goes on at 100. Its next frame falls halfway
  // between samples 100 and 101 and reads the value between them.
  EXPECT_FLOAT_EQ(out[0], 100.0f / kRate);
  EXPECT_NEAR(out[2], 100.5f / kRate, 1e-6f);
}

TEST_F(AudioTest, StopPauseAndDisableSilenceTheSource) {
  AudioSource& s = source("wiper", "dc");
  f.step();
  s.pause();
  f.step();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_FLOAT_EQ(mixed().first, 0.0f);
  s.unPause();
  f.step();
  EXPECT_FLOAT_EQ(mixed().first, 0.5f);
  s.setEnabled(false);
  f.step();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_FLOAT_EQ(mixed().first, 0.0f);
  s.play();
  EXPECT_TRUE(f.log.contains(LogLevel::Warning, "cannot play"));
}

TEST_F(AudioTest, PlayOnAwakePlaysWhenEnabledAndUnknownClipLogsOnce) {
  GameObject& go = f.object("Music");
  // Inactive while the component is added, so that clip and loop are set before the source is
  // enabled and starts by itself.
  go.setActive(false);
  auto& s = go.addComponent<AudioSource>();
  s.clip = "music";
  s.loop = true;
  EXPECT_FALSE(s.isPlaying());
  go.setActive(true);
  EXPECT_TRUE(s.isPlaying());
  s.clip = "nosuch";
  s.play();
  s.play();
  EXPECT_EQ(f.log.count(LogLevel::Error), 1);
}

TEST_F(AudioTest, MixingOnAnotherThreadWhileSourcesComeAndGo) {
  std::atomic<bool> done{false};
  // Plays the part of a sound device, calling mix() while the main thread publishes and removes
  // voices.
  std::thread device([&] {
    std::vector<float> out(2 * 256);
    while (!done) {
      std::fill(out.begin(), out.end(), 0.0f);
      audio().mix(out.data(), 256, 44100);
    }
  });
  for (int i = 0; i < 60; ++i) {
    AudioSource& s = source("s" + std::to_string(i), i % 2 ? "dc" : "horn");
    // 0.05 s is about three frames, so sources overlap and old ones go while new ones arrive.
    f.engine().destroy(s.gameObject(), 0.05f);
    f.step();
  }
  done = true;
  // The loop uses the fixture's audio system, so the thread must end before the fixture does. The
  // 0.2 s that follow let the last delayed destroys run out.
  device.join();
  f.advance(0.2);
  EXPECT_EQ(audio().publishedVoiceCount(), 0u);
}

}  // namespace
}  // namespace lh::test
