/*
 * Checks the lamps, dashboard icons and sounds that a truck's light controller drives. A button
 * method changes the indicator state and the static switches, a timer counted from start-up then
 * blinks the lamps and icons, and each sound plays from a child object of the truck that is
 * removed when it ends. The fixture publishes an inactive gameplay controller that holds the
 * icons, and truck() builds and starts a controller against it. The static switches are shared by
 * all trucks, so they are reset for each test. Checks on timing use until(), which needs truck()
 * to have run first.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "gameplay/GameControllerScript.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/LightController.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "support/Fixture.h"
#include "vehicle/VehicleTypes.h"

namespace lh::test {
namespace {

using IndState = LightController::IndState;

const Color kPressed{0.0f, 1.0f, 0.0f, 1.0f};
// The icons start in this colour, which no test expects, so finding white or kPressed proves that
// the controller wrote to them.
const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

class LightControllerTest : public ::testing::Test {
 protected:
  LightControllerTest() {
    // Has to come first, as the clip library used further down belongs to the audio module
    // installed here.
    installAudio(f.engine());
    registerAudioTypes(f.engine().types());
    registerVehicleTypes(f.engine().types());
    registerGameplayTypes(f.engine().types());
    f.registerType<GameControllerScript>();
    LightController::instance.reset();
    GameControllerScript::instance.reset();
    LightController::isLeft = false;
    LightController::isRight = false;
    // Start-up keeps this switch as it finds it, so a value left on by an earlier test would light
    // the next truck's lamps.
    LightController::isLightOn = false;

    ClipLibrary& clips = f.engine().module<AudioSystem>()->clips();
    // Makes a clip of a chosen length. At 100 samples a second, 0.5 s gives 50 samples; the tests
    // time the removal of sounds by these lengths.
    auto add = [&](const std::string& name, float seconds) {
      AudioClip c;
      c.name = name;
      c.sampleRate = 100;
      c.samples.assign(static_cast<std::size_t>(seconds * 100.0f), 0.1f);
      clips.add(std::move(c));
    };
    add("tick", 0.5f);
    add("switch", 0.2f);
    add("honk", 1.0f);
    add("wipe", 1.5f);
    add("handbrake", 0.6f);
    add("beep", 1.0f);
    add("squeal", 0.8f);
    for (int i = 0; i < 5; ++i) add("radio" + std::to_string(i), 2.0f);

    GameObject& gcObj = f.object("GameController");
    // Inactive so that the controller's own start-up does not run; the tests need only its icons
    // and pressed colour.
    gcObj.setActive(false);
    gc = &gcObj.addComponent<GameControllerScript>();
    gc->btnPressedColor = kPressed;
    auto icon = [&](const char* n) {
      Image& im = f.object(n).addComponent<Image>();
      im.color = kRed;
      return Handle<Image>(im);
    };
    gc->leftIndicator = icon("LeftIcon");
    gc->rightIndicator = icon("RightIcon");
    gc->doubleIndicatorIcon = icon("HazardIcon");
    gc->headlightIcon = icon("HeadlightIcon");
    // Published before any truck is built, because the light controller sets the icons while it
    // starts.
    GameControllerScript::instance = *gc;
  }

  // A truck whose controller has started.
  LightController& truck(std::vector<std::string> radio = {"radio0", "radio1", "radio2", "radio3", "radio4"}) {
    GameObject& go = f.object("Truck");
    go.transform().setPosition(Vec3(3.0f, 1.0f, 7.0f));
    auto lamp = [&](const char* n) {
      GameObject& l = f.object(n, &go);
      // Lamps start dark, so a lit one has been switched on by the controller.
      l.setActive(false);
      return Handle<GameObject>(l);
    };
    // Held inactive until the lamps and clips are assigned, so that start-up sees all of them.
    go.setActive(false);
    LightController& lc = go.addComponent<LightController>();
    lc.leftInd = lamp("LeftLamp");
    lc.rightInd = lamp("RightLamp");
    lc.frontLights = lamp("FrontLights");
    lc.indicatorClip = "tick";
    lc.lightsOnClip = "switch";
    lc.hornClip = "honk";
    lc.windShieldClip = "wipe";
    lc.parkClip = "handbrake";
    lc.reverseClip = "beep";
    lc.brakeClip = "squeal";
    lc.radioChatterClips = std::move(radio);
    go.setActive(true);
    f.step();
    // The blink is timed from start-up and not from the button press, so this is the zero point
    // for until().
    startedAt = f.now();
    return lc;
  }

  // Live sound objects of that name under the truck.
  std::vector<AudioSource*> sources(const LightController& lc, const std::string& name) {
    std::vector<AudioSource*> out;
    // Looks at direct children only. A sound that has finished drops out of the list once its
    // object is destroyed.
    for (const auto& ch : lc.gameObject().children())
      if (ch->name() == name)
        if (AudioSource* s = ch->getComponent<AudioSource>()) out.push_back(s);
    return out;
  }
  bool ticking(const LightController& lc) {
    auto s = sources(lc, "indicatorSound");
    // Exactly one source must exist, so two overlapping tick sounds count as a failure too.
    return s.size() == 1 && s[0]->isPlaying();
  }
  // Runs until this many seconds after the controller started.
  void until(double sinceStart) {
    while (f.now() - startedAt < sinceStart) f.step();
  }

  Fixture f;
  // Points to a component owned by the engine in f, so it is valid only as long as the fixture.
  GameControllerScript* gc = nullptr;
  // Set by truck(); in a test that builds several trucks it belongs to the latest one.
  double startedAt = 0.0;
};

TEST_F(LightControllerTest, StartPublishesAndClearsTheTurnSwitches) {
  // Set before the truck exists, to show that start-up clears switches left on by a previous
  // truck.
  LightController::isLeft = true;
  LightController::isRight = true;
  LightController& lc = truck();
  EXPECT_EQ(LightController::instance.get(), &lc);
  EXPECT_EQ(lc.indicatorState, IndState::None);
  EXPECT_FALSE(LightController::isLeft);
  EXPECT_FALSE(LightController::isRight);
  EXPECT_EQ(gc->leftIndicator->color, LightController::kWhite);
  EXPECT_EQ(gc->rightIndicator->color, LightController::kWhite);
  EXPECT_EQ(gc->doubleIndicatorIcon->color, LightController::kWhite);
  EXPECT_TRUE(sources(lc, "indicatorSound").empty());
}

TEST_F(LightControllerTest, LeftIndicatorLightsAtOnceThenBlinksEveryHalfSecond) {
  LightController& lc = truck();
  lc.leftIndOn();
  EXPECT_TRUE(LightController::isLeft);
  EXPECT_EQ(lc.indicatorState, IndState::LeftInd);
  EXPECT_TRUE(lc.leftInd->activeSelf());
  EXPECT_EQ(gc->leftIndicator->color, kPressed);
  ASSERT_TRUE(ticking(lc));
  // The reference is good only while the ticking lasts, so it is not used after the indicator is
  // switched off.
  const AudioSource& tick = *sources(lc, "indicatorSound")[0];
  EXPECT_TRUE(tick.loop);
  EXPECT_FLOAT_EQ(tick.spatialBlend, 1.0f);
  EXPECT_FLOAT_EQ(tick.minDistance, 5.0f);
  EXPECT_FLOAT_EQ(tick.volume, 1.0f);

  // The blink runs from one second after start, then every half second.
  struct Sample {
    double at;
    bool lit;
  };
  // The press lights the lamp and each tick flips it: off at 1.0 s, on at 1.5, off at 2.0, on at
  // 2.5. The samples keep 0.1 s away from the ticks, so the frame length does not matter.
  for (Sample s : {Sample{0.9, true}, Sample{1.1, false}, Sample{1.4, false}, Sample{1.6, true}, Sample{2.1, false},
                   Sample{2.6, true}}) {
    until(s.at);
    EXPECT_EQ(lc.leftInd->activeSelf(), s.lit) << "at " << s.at << " s";
    EXPECT_EQ(gc->leftIndicator->color, s.lit ? kPressed : LightController::kWhite) << "at " << s.at << " s";
    EXPECT_FALSE(lc.rightInd->activeSelf());
  }
  EXPECT_TRUE(ticking(lc)) << "the ticking loops";

  lc.leftIndOn();
  EXPECT_FALSE(LightController::isLeft);
  EXPECT_EQ(lc.indicatorState, IndState::None);
  EXPECT_FALSE(lc.leftInd->activeSelf());
  EXPECT_EQ(gc->leftIndicator->color, LightController::kWhite);
  // The sound object goes away with the next step, not during the press itself.
  f.step();
  EXPECT_TRUE(sources(lc, "indicatorSound").empty()) << "the ticking stops";
  // Several more ticks pass, and none of them may light the lamp again.
  until(4.0);
  EXPECT_FALSE(lc.leftInd->activeSelf());
}

// A turn button flips its own flag, and the flag's new value decides the state: its side when on,
// None when off. In L, R, L the last press clears the left flag, so the state is None although the
// right flag is still set. In L, H, H, L the left flag survives the hazard presses, so the last
// press turns it off, and one more L would light the left side.
TEST_F(LightControllerTest, TurnSwitchesAreIndependentAndNeverTickWithNothingBlinking) {
  // The order matters: the values index the string LRH below, which spells out the failing
  // sequence.
  enum Press { L, R, H };
  struct Case {
    std::vector<Press> presses;
    IndState state;
    bool left, right;
  };
  // The flags follow their own button only; the hazard lights never touch them.
  const Case cases[] = {
      {{L}, IndState::LeftInd, true, false},
      {{L, L}, IndState::None, false, false},
      {{L, R}, IndState::RightInd, true, true},
      {{L, R, R}, IndState::None, true, false},
      {{R, L, L}, IndState::None, false, true},
      {{L, R, L}, IndState::None, false, true},
      {{L, H}, IndState::DoubleInd, true, false},
      {{L, H, H}, IndState::None, true, false},
      {{L, H, H, L}, IndState::None, false, false},
      {{L, H, H, L, L}, IndState::LeftInd, true, false},
      {{H, R}, IndState::RightInd, false, true},
      {{R, H, L}, IndState::LeftInd, true, true},
      {{H, H, H}, IndState::DoubleInd, false, false},
  };
  for (const Case& c : cases) {
    LightController& lc = truck();
    std::string seq;
    for (Press p : c.presses) {
      if (p == L) lc.leftIndOn();
      if (p == R) lc.rightIndOn();
      if (p == H) lc.doubleIndicators();
      seq += "LRH"[p];
      // Lets a sound stopped by this press disappear before the sources are counted.
      f.step();
    }
    EXPECT_EQ(lc.indicatorState, c.state) << seq;
    EXPECT_EQ(LightController::isLeft, c.left) << seq;
    EXPECT_EQ(LightController::isRight, c.right) << seq;
    EXPECT_EQ(ticking(lc), c.state != IndState::None) << seq;
    EXPECT_LE(sources(lc, "indicatorSound").size(), 1u) << seq;
    // Only the lamp of the state may be lit.
    const bool leftMayLight = c.state == IndState::LeftInd || c.state == IndState::DoubleInd;
    const bool rightMayLight = c.state == IndState::RightInd || c.state == IndState::DoubleInd;
    // Tests one direction only, because a lamp that is allowed to light may be in the dark half of
    // its blink.
    EXPECT_TRUE(leftMayLight || !lc.leftInd->activeSelf()) << seq;
    EXPECT_TRUE(rightMayLight || !lc.rightInd->activeSelf()) << seq;
    EXPECT_EQ(gc->doubleIndicatorIcon->color, c.state == IndState::DoubleInd ? kPressed : LightController::kWhite)
        << seq;
    // All cases share one engine, so the old truck is removed and a step run before the next is
    // built. Flags left set are cleared when that one starts.
    lc.gameObject().setActive(false);
    f.engine().destroy(lc.gameObject());
    f.step();
  }
}

TEST_F(LightControllerTest, HazardLightsBlinkBothSidesTogetherInAmber) {
  LightController& lc = truck();
  lc.doubleIndicators();
  EXPECT_EQ(gc->doubleIndicatorIcon->color, kPressed);
  // One sample after each of the first three ticks. The two sides are compared with each other, so
  // the lamps need only agree.
  for (double at : {1.1, 1.6, 2.1}) {
    until(at);
    const bool lit = lc.leftInd->activeSelf();
    EXPECT_EQ(lc.rightInd->activeSelf(), lit) << at;
    EXPECT_EQ(gc->leftIndicator->color, lit ? LightController::kAmber : LightController::kWhite) << at;
    EXPECT_EQ(gc->rightIndicator->color, lit ? LightController::kAmber : LightController::kWhite) << at;
  }
  // Ticks at 1.0, 1.5 and 2.0 s make three flips from dark, so the lamps are lit. Switching off
  // now shows that the press darkens them itself.
  until(2.3);
  ASSERT_TRUE(lc.leftInd->activeSelf()) << "lit after an odd number of ticks";
  lc.doubleIndicators();
  EXPECT_FALSE(lc.leftInd->activeSelf());
  EXPECT_FALSE(lc.rightInd->activeSelf());
  EXPECT_EQ(gc->leftIndicator->color, LightController::kWhite);
  EXPECT_EQ(gc->rightIndicator->color, LightController::kWhite);
  EXPECT_EQ(gc->doubleIndicatorIcon->color, LightController::kWhite);
  f.step();
  EXPECT_FALSE(ticking(lc));
}

TEST_F(LightControllerTest, BlinkStandsStillWhileTheGameIsPaused) {
  LightController& lc = truck();
  lc.rightIndOn();
  // The press lit the lamp and the tick at 1.0 s darkened it, so the pause begins in a dark phase.
  until(1.2);
  const bool lit = lc.rightInd->activeSelf();
  f.engine().time().setTimeScale(0.0f);
  // The frames go on, but with the time scale at zero the blink timer must not move.
  f.advance(3.0);
  EXPECT_EQ(lc.rightInd->activeSelf(), lit);
  f.engine().time().setTimeScale(1.0f);
  // Game time goes from 1.2 s to 1.8 s, which holds a single tick, at 1.5 s, so the lamp must have
  // flipped exactly once.
  f.advance(0.6);
  EXPECT_NE(lc.rightInd->activeSelf(), lit);
}

TEST_F(LightControllerTest, HeadlightsToggleWithAShortSwitchSound) {
  LightController& lc = truck();
  EXPECT_FALSE(lc.frontLights->activeSelf());
  lc.frontLightsToggle();
  EXPECT_TRUE(LightController::isLightOn);
  EXPECT_TRUE(lc.frontLights->activeSelf());
  EXPECT_EQ(gc->headlightIcon->color, kPressed);
  ASSERT_EQ(sources(lc, "lightsOnSound").size(), 1u);
  // Longer than the 0.2 s switch clip, so its object has to be gone.
  f.advance(0.3);
  EXPECT_TRUE(sources(lc, "lightsOnSound").empty()) << "removed after the clip's length";
  lc.frontLightsToggle();
  EXPECT_FALSE(LightController::isLightOn);
  EXPECT_FALSE(lc.frontLights->activeSelf());
  EXPECT_EQ(gc->headlightIcon->color, LightController::kWhite);
}

TEST_F(LightControllerTest, HeadlightsLeftOnCarryOverToTheNextTruck) {
  LightController& first = truck();
  first.frontLightsToggle();
  // The lamps go with the truck, but the static switch stays on, and the next truck reads it.
  f.engine().destroy(first.gameObject());
  f.step();
  // Painted over so that the pressed colour found later can only come from the new truck's
  // start-up.
  gc->headlightIcon->color = kRed;

  LightController& next = truck();
  EXPECT_TRUE(LightController::isLightOn);
  EXPECT_TRUE(next.frontLights->activeSelf()) << "the new truck's lamps follow the switch";
  EXPECT_EQ(gc->headlightIcon->color, kPressed);
  next.frontLightsToggle();
  EXPECT_FALSE(next.frontLights->activeSelf()) << "the first press turns them off";
}

TEST_F(LightControllerTest, OneShotSoundsIgnorePressesWhileTheyPlay) {
  struct Case {
    // A pointer to member lets the same steps run for the three sounds.
    void (LightController::*press)();
    const char* name;
    // In seconds, equal to the length of the matching clip made in the constructor.
    double length;
  };
  const Case cases[] = {
      {&LightController::playHornSound, "hornSound", 1.0},
      {&LightController::playReverseSound, "reverseSound", 1.0},
      {&LightController::playBrakeSound, "brakeSound", 0.8},
  };
  LightController& lc = truck();
  for (const Case& c : cases) {
    (lc.*c.press)();
    f.step();
    (lc.*c.press)();
    // The second press came while the sound was playing and must not have added another source.
    ASSERT_EQ(sources(lc, c.name).size(), 1u) << c.name;
    const AudioSource& s = *sources(lc, c.name)[0];
    EXPECT_TRUE(s.isPlaying()) << c.name;
    EXPECT_FLOAT_EQ(s.volume, 1.0f) << c.name << " is heard";
    EXPECT_FLOAT_EQ(s.minDistance, 5.0f) << c.name;
    EXPECT_NEAR(s.transform().position().z, 7.0f, 1e-5f) << c.name << " sounds at the truck";
    // The extra 0.05 s takes the clock just past the end of the clip.
    f.advance(c.length + 0.05);
    EXPECT_TRUE(sources(lc, c.name).empty()) << c.name << " is removed after its clip";
    (lc.*c.press)();
    EXPECT_EQ(sources(lc, c.name).size(), 1u) << c.name << " plays again once finished";
    f.advance(c.length + 0.05);
  }
}

TEST_F(LightControllerTest, WiperTogglesALoopingSound) {
  LightController& lc = truck();
  lc.playWiperSound();
  ASSERT_EQ(sources(lc, "windShieldSound").size(), 1u);
  EXPECT_TRUE(sources(lc, "windShieldSound")[0]->loop);
  // Twice the length of the 1.5 s wipe clip, so a sound that did not loop would have been removed
  // by now.
  f.advance(3.0);
  EXPECT_EQ(sources(lc, "windShieldSound").size(), 1u) << "it keeps going";
  lc.playWiperSound();
  // The second press ends the loop, and the object is gone after a step. A third press starts a
  // new one.
  f.step();
  EXPECT_TRUE(sources(lc, "windShieldSound").empty());
  lc.playWiperSound();
  EXPECT_EQ(sources(lc, "windShieldSound").size(), 1u);
}

TEST_F(LightControllerTest, ParkSoundReplacesTheOneBefore) {
  LightController& lc = truck();
  lc.playParkSound();
  f.step();
  // Unlike the horn, a press during play is not ignored: the old sound gives way to a new one, and
  // after the step just one is left.
  lc.playParkSound();
  f.step();
  EXPECT_EQ(sources(lc, "parkSound").size(), 1u);
  f.advance(0.7);
  EXPECT_TRUE(sources(lc, "parkSound").empty());
}

TEST_F(LightControllerTest, RadioPlaysItsMessagesInTurn) {
  struct Case {
    std::vector<std::string> clips;
    // One entry longer than clips, to show the list starting over: after radio3 and radio1 comes
    // radio3 again.
    std::vector<std::string> heard;
  };
  const Case cases[] = {
      {{"radio0", "radio1", "radio2", "radio3", "radio4"}, {"radio0", "radio1", "radio2", "radio3", "radio4", "radio0"}},
      {{"radio3", "radio1"}, {"radio3", "radio1", "radio3"}},
  };
  for (const Case& c : cases) {
    // A new truck begins with the first entry of its own list, wherever the previous truck had got
    // to.
    LightController& lc = truck(c.clips);
    std::vector<std::string> heard;
    for (std::size_t i = 0; i < c.heard.size(); ++i) {
      lc.playRadioChatter();
      lc.playRadioChatter();  // a press while it plays does nothing
      auto s = sources(lc, "radioChatter");
      ASSERT_EQ(s.size(), 1u);
      heard.push_back(s[0]->clip);
      // Outlasts the 2 s clip, as a press before its end would not move on to the next message.
      f.advance(2.05);
    }
    EXPECT_EQ(heard, c.heard);
    f.engine().destroy(lc.gameObject());
    f.step();
  }
}

TEST_F(LightControllerTest, AnEmptyRadioListIsReported) {
  LightController& lc = truck({});
  // With nothing to play, no source is made and the error names the empty list.
  lc.playRadioChatter();
  EXPECT_TRUE(sources(lc, "radioChatter").empty());
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "radioChatterClips"));
}

TEST_F(LightControllerTest, WithoutAGameplayControllerLampsStillWorkAndOneErrorIsLogged) {
  // The constructor has published a controller, so it is withdrawn before the truck starts.
  GameControllerScript::instance.reset();
  LightController& lc = truck();
  lc.leftIndOn();
  EXPECT_TRUE(lc.leftInd->activeSelf());
  // Several blinks pass without icons to colour, yet the error must not be repeated at each one.
  until(3.0);
  EXPECT_EQ(f.log.count(LogLevel::Error), 1);
}

TEST_F(LightControllerTest, ReplacedLampsAreTheOnesThatBlink) {
  LightController& lc = truck();
  GameObject& newLeft = f.object("TrailerLeftLamp", &lc.gameObject());
  newLeft.setActive(false);
  // Taken before the change, because lc.leftInd refers to the new lamp afterwards.
  GameObject& oldLeft = *lc.leftInd;
  lc.changeLeftInd(newLeft);
  lc.leftIndOn();
  EXPECT_TRUE(newLeft.activeSelf());
  EXPECT_FALSE(oldLeft.activeSelf());
}

}  // namespace
}  // namespace lh::test
