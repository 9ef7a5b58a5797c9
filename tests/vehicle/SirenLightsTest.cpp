/*
 * Runs a pair of siren lamps on simulated time and records which one is lit. vehicle() builds the
 * lamps and sound source and enables them together, lit() turns the lamp state into one character,
 * and the tests join these into a string such as "brbr". Sampling in the middle of each
 * half-second slot keeps the result clear of the moment of change.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "support/Fixture.h"
#include "vehicle/SirenLights.h"
#include "vehicle/VehicleTypes.h"

namespace lh::test {
namespace {

// The bool says whether the siren sounds. The TEST_F cases pass it to vehicle() themselves,
// because GetParam() is valid just inside TEST_P.
class SirenLightsTest : public ::testing::Test, public ::testing::WithParamInterface<bool> {
 protected:
  SirenLightsTest() {
    installAudio(f.engine());
    registerAudioTypes(f.engine().types());
    registerVehicleTypes(f.engine().types());
    AudioClip c;
    // The audio source refers to the clip by this name.
    c.name = "siren";
    c.sampleRate = 100;
    c.samples.assign(1000, 0.1f);
    f.engine().module<AudioSystem>()->clips().add(std::move(c));
  }

  SirenLights& vehicle(bool sirenOn) {
    GameObject& go = f.object("Ambulance");
    go.setActive(false);
    // The source comes first so that it is enabled when the lamps ask it to play.
    AudioSource& source = go.addComponent<AudioSource>();
    SirenLights& s = go.addComponent<SirenLights>();
    blue = &f.object("Blue", &go);
    red = &f.object("Red", &go);
    // Starts with red lit, the reverse of what enabling should give, so a 'b' straight afterwards
    // comes from the component.
    red->setActive(true);
    blue->setActive(false);
    source.clip = "siren";
    source.loop = true;
    source.playOnAwake = false;
    s._blueLight = *blue;
    s._redLight = *red;
    s._sirenOn = sirenOn;
    s._policeSiren = source;
    siren = &source;
    go.setActive(true);
    return s;
  }

  // Which lamp is lit: 'b', 'r', '-' none or '2' both.
  char lit() const {
    if (blue->activeSelf() && red->activeSelf()) return '2';
    if (blue->activeSelf()) return 'b';
    return red->activeSelf() ? 'r' : '-';
  }

  // With steps of 0.05 seconds, a half-second slot is 10 steps and the quarter-second offset is 5.
  Fixture f{0.05f};
  GameObject* blue = nullptr;
  GameObject* red = nullptr;
  AudioSource* siren = nullptr;
};

TEST_P(SirenLightsTest, BlueFirstThenAlternatesEveryHalfSecond) {
  vehicle(GetParam());
  EXPECT_EQ(lit(), 'b');
  EXPECT_EQ(siren->isPlaying(), GetParam());
  std::string seen;
  // Sampled a quarter second into each half-second slot.
  f.advance(0.25);
  // Samples fall at 0.25, 0.75, 1.25 seconds and so on, giving b, r, b in turn.
  for (int i = 0; i < 6; ++i) {
    seen += lit();
    f.advance(0.5);
  }
  EXPECT_EQ(seen, "brbrbr");
}

INSTANTIATE_TEST_SUITE_P(Siren, SirenLightsTest, ::testing::Bool());

TEST_F(SirenLightsTest, ReEnablingRestartsBlueWithASingleTimer) {
  SirenLights& s = vehicle(false);
  f.advance(0.75);
  EXPECT_EQ(lit(), 'r');
  // Switched off at 0.75 seconds, halfway through a slot. If the old timer survived, it would flip
  // the lamps a second time in each slot and break the pattern below.
  s.gameObject().setActive(false);
  s.gameObject().setActive(true);
  EXPECT_EQ(lit(), 'b');
  std::string seen;
  f.advance(0.25);
  for (int i = 0; i < 4; ++i) {
    seen += lit();
    f.advance(0.5);
  }
  EXPECT_EQ(seen, "brbr");
}

TEST_F(SirenLightsTest, WithBothLampsOffTheHandlerDoesNothing) {
  SirenLights& s = vehicle(false);
  blue->setActive(false);
  s.LightsHandler();
  EXPECT_EQ(lit(), '-');
  // Long enough for two timer ticks, at 0.5 and 1.0 seconds, so the timed calls are covered as
  // well as the direct one.
  f.advance(1.25);
  EXPECT_EQ(lit(), '-');
}

TEST_F(SirenLightsTest, TemplateCopyFlashesItsOwnLamps) {
  GameObject& tpl = f.engine().defineTemplate("Ambulance");
  SirenLights& s = tpl.addComponent<SirenLights>();
  GameObject& b = f.engine().createObject("Blue", &tpl);
  GameObject& r = f.engine().createObject("Red", &tpl);
  s._blueLight = b;
  s._redLight = r;
  GameObject* copy = f.engine().instantiate("Ambulance", Pose{Vec3(0, 0, 0), kIdentity});
  ASSERT_NE(copy, nullptr);
  const SirenLights* live = copy->getComponent<SirenLights>();
  ASSERT_NE(live, nullptr);
  // lit() reads these two pointers, so they are aimed at the copy's lamps instead of those from
  // vehicle().
  blue = copy->find("Blue");
  red = copy->find("Red");
  EXPECT_EQ(live->_blueLight.get(), blue);
  EXPECT_EQ(live->_redLight.get(), red);
  f.advance(0.75);
  EXPECT_EQ(lit(), 'r');
  EXPECT_TRUE(b.activeSelf());  // the template's lamps are left alone
}

}  // namespace
}  // namespace lh::test
