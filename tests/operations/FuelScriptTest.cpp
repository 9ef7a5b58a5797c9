// The fuel transfer: pipe, held fill and empty buttons, the gauge and the
// saved levels, and the variant's completion.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>

#include "gameplay/GameplayScene.h"
#include "objectives/Destination.h"
#include "openworld/DriverMessagesScene.h"
#include "operations/FuelScript.h"
#include "operations/OperationsTypes.h"
#include "operations/SplineTube.h"
#include "vehicle/VehicleSequence.h"

namespace lh::test {
namespace {

// Settings copied onto FuelScript before its panel is enabled. The flags default to false, so a
// designated initializer names just what sets a variant apart; career also picks the scene's Mode.
struct Variant {
  const char* name;
  bool career = false;
  bool oilTanker = false;
  bool autoFill = false;
  bool manual = false;
  bool toFill = false;
  bool toHalfEmpty = false;
  bool toEmpty = false;
};

// A gameplay scene with a fuel panel: the gauge, the trailer's fill images, a
// pipe slider and tube, the pump, the tanker bodies, and hold-to-act buttons
// bound by name the way content binds them.
class FuelScene {
 public:
  // Order matters here: the types are registered and the trailer is saved before the scene loads,
  // and the panel is enabled at the very end, once every flag and reference is in place. A test
  // can therefore read the starting level as soon as the constructor returns.
  explicit FuelScene(const Variant& v) : scene(v.career ? Mode::Career : Mode::OilTanker) {
    TypeRegistry& types = scene.f.engine().types();
    registerOperationsTypes(types);
    scene.f.registerType<VehicleSequence>();
    // Index 1 rather than 0, so that bodyImages[1] is the selected trailer's image and
    // bodyImages[0] shows whether another trailer's image was touched.
    scene.save().set(keys::SelectedTrailer, 1);
    scene.load();
    scene.startPlaying();
    Engine& e = scene.f.engine();

    destination = &scene.f.object("Destination").addComponent<Destination>();
    GameObject& garage = scene.f.object("VehicleSequence");
    sequence = &garage.addComponent<VehicleSequence>();
    for (int i = 0; i < 2; ++i)
      bodyImages[i] = &e.createObject("TrailerImage" + std::to_string(i), &garage).addComponent<Image>();
    sequence->trailerBodyCanvasImage = {bodyImages[0], bodyImages[1]};

    panel = &scene.f.object("FuelPanel");
    // Kept inactive during the wiring, because enabling the panel is what sets the starting level
    // from the variant's flags.
    panel->setActive(false);
    fuel = &panel->addComponent<FuelScript>();
    fuel->careerMode = v.career;
    fuel->oilTankerMode = v.oilTanker;
    fuel->auto_ = v.autoFill;
    fuel->manual = v.manual;
    fuel->toFillTanker = v.toFill;
    fuel->toHalfEmptyTanker = v.toHalfEmpty;
    fuel->toEmptyTanker = v.toEmpty;
    fuel->_vehicleSequence = sequence;
    gauge = &e.createObject("Gauge", panel).addComponent<Image>();
    gauge->type = ImageType::Filled;
    fuel->fillBG = gauge;
    // Makes a child of the panel in a given state. The parts switched at completion start the
    // opposite way round, such as TankerBody off and MeshBody on, so the later checks see a real
    // change.
    auto part = [&](const char* name, bool active) -> GameObject& {
      GameObject& go = e.createObject(name, panel);
      go.setActive(active);
      return go;
    };
    fuel->_fillBodyCanvas = &part("FillBodyCanvas", true);
    fuel->_tankerBody = &part("TankerBody", false);
    fuel->_meshBody = &part("MeshBody", true);
    GameObject& buttons = part("FillButtons", true);
    fuel->fillButton = &buttons;
    fuel->subTimeline = &part("SubTimeline", false);
    fuel->_camOnLevelComplete = &part("CamOnLevelComplete", false);
    slider = &part("PipeSlider", true).addComponent<Slider>();
    // Bound by name, so setValue() on the slider runs FillPipeMesh, whereas
    // setValueWithoutNotify() moves the slider without running it.
    slider->onValueChanged.push_back(UiBinding{AnyHandle(fuel), "FillPipeMesh", {}});
    fuel->connectPipeSlider = slider;
    tube = &part("Pipe", true).addComponent<SplineTube>();
    tube->points = {Vec3(0.0f), Vec3(0.0f, 0.0f, 4.0f), Vec3(2.0f, 0.0f, 8.0f)};
    fuel->_tubeGenerator = tube;
    pump = &part("Pump", true).addComponent<AudioSource>();
    pump->clip = "pumping";
    // With no play on awake, a playing pump can be put down to a button press; looping keeps the
    // clip from ending by itself during a long hold.
    pump->playOnAwake = false;
    pump->loop = true;
    fuel->_oilFilling = pump;
    fillBtn = &holdButton(buttons, "Fill", "FillPressed", "FillUnPressed");
    emptyBtn = &holdButton(buttons, "Empty", "EmptyPressed", "EmptyUnPressed");
    scene.f.step();
    // Enabling comes last and runs the start-up under test. Tests that change a setting afterwards
    // must turn the panel off and on again for it to count.
    panel->setActive(true);
  }

  // Needs fuel to be set already, since both bindings take a handle to it. The down and up names
  // are looked up as operations of FuelScript.
  Button& holdButton(GameObject& parent, const char* name, const char* down, const char* up) {
    Button& b = scene.f.engine().createObject(name, &parent).addComponent<Button>();
    b.onPointerDown.push_back(UiBinding{AnyHandle(fuel), down, {}});
    b.onPointerUp.push_back(UiBinding{AnyHandle(fuel), up, {}});
    return b;
  }

  // The saved level as the script holds it, which may pass the ends by a step; imageBG() is the
  // clamped amount shown by the gauge.
  float tankerFuel() { return scene.save().get(keys::TankerFuel); }
  float imageBG() { return scene.save().get(keys::ImageBG); }
  // The destination's own latch stands for the level's completion, so it can be read before the
  // level clear dialogue appears.
  bool completed() const { return destination->_calledOnce; }
  bool onFoot() { return scene.shown("_onFootParent") && scene.shown("loadingOnFootPanel"); }

  // Holds a button until the level latches or the time runs out.
  void holdUntilLatched(Button& b, double maxSeconds) {
    // An ASSERT leaves just this helper, not the calling test, so callers check fuel->check or
    // completed() themselves. The button is still down on return.
    ASSERT_TRUE(b.pointerDown());
    // Counts frames of 1/60 second. At 0.1 of a tank per second a full run takes 10 seconds, so
    // the 12 that callers pass leave room while still ending a run that never latches.
    for (double t = 0.0; t < maxSeconds && !fuel->check; t += 1.0 / 60.0) scene.f.step();
  }

  // Declared first, so it is destroyed last; the raw pointers below refer to objects living in
  // this scene and are good only as long as it is.
  GameplayScene scene;
  Destination* destination = nullptr;
  VehicleSequence* sequence = nullptr;
  Image* bodyImages[2] = {nullptr, nullptr};
  GameObject* panel = nullptr;
  FuelScript* fuel = nullptr;
  Image* gauge = nullptr;
  Slider* slider = nullptr;
  SplineTube* tube = nullptr;
  AudioSource* pump = nullptr;
  Button* fillBtn = nullptr;
  Button* emptyBtn = nullptr;
};

// Both career variants can fill and empty, but filling ends differently: the automatic one goes on
// to the walk, the manual one completes the level. Each oil tanker variant works in one direction
// only.
const Variant kCareerAuto{.name = "career auto", .career = true, .autoFill = true};
const Variant kCareerManual{.name = "career manual", .career = true, .manual = true};
const Variant kOilFill{.name = "oil fill", .oilTanker = true, .toFill = true};
const Variant kOilHalf{.name = "oil half-empty", .oilTanker = true, .toHalfEmpty = true};
const Variant kOilEmpty{.name = "oil empty", .oilTanker = true, .toEmpty = true};

TEST(FuelScriptTest, EnablingSetsTheVariantsStartingLevelEverywhere) {
  // Only the first pair spells out its type; the braced entries after it convert to the same one.
  // The emptying tasks start at 1.0 or 0.65, the filling ones at 0.
  for (auto [v, start] : {std::pair{kCareerAuto, 0.0f}, {kCareerManual, 1.0f}, {kOilFill, 0.0f}, {kOilHalf, 1.0f},
                          {kOilEmpty, 0.65f}}) {
    FuelScene s(v);
    EXPECT_FLOAT_EQ(s.fuel->value, start) << v.name;
    EXPECT_FLOAT_EQ(s.tankerFuel(), start) << v.name;
    EXPECT_FLOAT_EQ(s.imageBG(), start) << v.name;
    EXPECT_FLOAT_EQ(s.gauge->fillAmount(), start) << v.name;
    EXPECT_FLOAT_EQ(s.bodyImages[1]->fillAmount(), start) << v.name << ": the selected trailer's image";
    EXPECT_FLOAT_EQ(s.bodyImages[0]->fillAmount(), 1.0f) << v.name << ": another trailer's image is left alone";
    // Compares identity, not just the amount: the script must have picked the image at the saved
    // trailer index.
    EXPECT_EQ(s.fuel->_fillBodyImage.get(), s.bodyImages[1]) << v.name;
    EXPECT_FALSE(s.fuel->fill || s.fuel->empty || s.fuel->check) << v.name;
  }
}

// One row per variant and button, with the range allowed for the saved level at the moment it
// latches. The bounds are inclusive.
struct Completion {
  Variant variant;
  bool useFill;
  // What the held button reaches: the level's completion or the walk.
  bool levelClear;
  bool toOnFoot;
  float lowest, highest;  // TankerFuel when it latched
  // Exact gauge amount expected at the end; a negative value skips that check, as for the
  // half-empty task, which stops near 0.49 and not at a clamped end.
  float gaugeAt;
};

TEST(FuelScriptTest, HoldingTheButtonRunsTheVariantToItsEnd) {
  // One fixed step of level, and room for the rounding of 500 float steps.
  const float step = 0.1f * 0.02f + 1e-4f;
  // A fixed step moves the level by 0.1 * 0.02 = 0.002, and the slack brings step to 0.0021.
  // Filling may thus latch anywhere from 1.0 to 1.0021, and emptying from 0 down to -0.0021.
  const Completion cases[] = {
      {kCareerAuto, true, false, true, 1.0f, 1.0f + step, 1.0f},
      {kCareerManual, true, true, false, 1.0f, 1.0f + step, 1.0f},  // full from the start: the first step completes
      {kCareerManual, false, true, false, -step, 0.0f, 0.0f},
      {kCareerAuto, false, true, false, -step, 0.0f, 0.0f},
      {kOilFill, true, true, false, 1.0f, 1.0f + step, 1.0f},
      {kOilHalf, false, true, false, 0.49f - step, 0.49f, -1.0f},
      {kOilEmpty, false, true, false, -step, 0.0f, 0.0f},
  };
  for (const Completion& c : cases) {
    const std::string what = std::string(c.variant.name) + (c.useFill ? " fill" : " empty");
    FuelScene s(c.variant);
    s.holdUntilLatched(c.useFill ? *s.fillBtn : *s.emptyBtn, 12.0);
    // Stops the whole test if the level never latched, since the checks below describe the state
    // after completion.
    ASSERT_TRUE(s.fuel->check) << what;
    EXPECT_GE(s.tankerFuel(), c.lowest) << what << ": the saved level is not clamped";
    EXPECT_LE(s.tankerFuel(), c.highest) << what;
    EXPECT_FLOAT_EQ(s.tankerFuel(), s.fuel->value) << what;
    EXPECT_FLOAT_EQ(s.bodyImages[1]->fillAmount(), std::clamp(s.fuel->value, 0.0f, 1.0f)) << what;
    // Past the end the two saved values differ: with a level of 1.002, TankerFuel keeps 1.002
    // while ImageBG holds the gauge's 1.0.
    EXPECT_FLOAT_EQ(s.imageBG(), s.gauge->fillAmount()) << what << ": the gauge's clamped amount";
    if (c.gaugeAt >= 0.0f) {
      // Exact comparison is fine because clamping yields precisely 0 or 1, whatever rounding the
      // level has gathered.
      EXPECT_EQ(s.imageBG(), c.gaugeAt) << what;
    }
    EXPECT_GE(s.imageBG(), 0.0f);
    EXPECT_LE(s.imageBG(), 1.0f);

    // Completion is latched: holding on changes nothing more.
    const float latched = s.fuel->value;
    // Longer than the one-second delay before the walk, so onFoot() has its final value below, and
    // the button is held throughout.
    s.scene.f.advance(1.5);
    EXPECT_FLOAT_EQ(s.fuel->value, latched) << what;
    EXPECT_EQ(s.completed(), c.levelClear) << what;
    EXPECT_EQ(s.onFoot(), c.toOnFoot) << what;
    // The button was never released, so it is completion itself that has to stop the pump.
    EXPECT_FALSE(s.pump->isPlaying()) << what;
    // The bodies, buttons and camera are checked only where the level completes; the automatic
    // fill leads to the walk instead.
    if (c.levelClear) {
      EXPECT_TRUE(s.fuel->_tankerBody->activeSelf()) << what;
      EXPECT_FALSE(s.fuel->_meshBody->activeSelf()) << what;
      EXPECT_FALSE(s.fuel->_fillBodyCanvas->activeSelf()) << what;
      EXPECT_FALSE(s.fuel->fillButton->activeSelf()) << what;
      EXPECT_TRUE(s.fuel->_camOnLevelComplete->activeSelf()) << what;
    }
  }
}

TEST(FuelScriptTest, TheLevelClearFollowsTheCompletion) {
  FuelScene s(kOilFill);
  s.holdUntilLatched(*s.fillBtn, 12.0);
  ASSERT_TRUE(s.completed());
  // The destination has latched already, but the dialogue follows later. This wait bounds that
  // delay from above only.
  s.scene.f.advance(8.2);
  EXPECT_TRUE(s.scene.shown("levelClearDialogue"));
  EXPECT_EQ(s.scene.gc().currentState, GameControllerScript::GameState::isLevelClear);
}

TEST(FuelScriptTest, TheAutomaticVariantWalksOnFootOneSecondAfterFull) {
  FuelScene s(kCareerAuto);
  s.holdUntilLatched(*s.fillBtn, 12.0);
  ASSERT_TRUE(s.fuel->check);
  // The two waits bracket the delay: no walk after 0.9 seconds, and the walk after 1.1. The
  // level's completion must stay unset, because this variant ends in the walk.
  s.scene.f.advance(0.9);
  EXPECT_FALSE(s.onFoot());
  s.scene.f.advance(0.2);
  EXPECT_TRUE(s.onFoot());
  EXPECT_FALSE(s.completed());
}

TEST(FuelScriptTest, ReleasingPausesTheLevelAndPressingAgainContinues) {
  // The sign in dir turns both directions into a positive change: emptying from 1.0 to 0.7 gives
  // (0.7 - 1.0) * -1 = 0.3.
  for (auto [v, fill, dir] : {std::tuple{kOilFill, true, 1.0f}, {kCareerManual, false, -1.0f}}) {
    FuelScene s(v);
    Button& b = fill ? *s.fillBtn : *s.emptyBtn;
    const float start = s.fuel->value;
    ASSERT_TRUE(b.pointerDown());
    EXPECT_TRUE(s.pump->isPlaying()) << v.name;
    s.scene.f.advance(3.0);
    ASSERT_TRUE(b.pointerUp());
    EXPECT_FALSE(s.pump->isPlaying()) << v.name;
    const float held = s.fuel->value;
    // Three seconds at 0.1 per second. The tolerance of 0.005 covers about two fixed steps of
    // 0.002 at the press and the release.
    EXPECT_NEAR((held - start) * dir, 0.3f, 0.005f) << v.name;
    s.scene.f.advance(2.0);
    // Exact equality, since a released button must leave the level entirely alone rather than let
    // it drift.
    EXPECT_EQ(s.fuel->value, held) << v.name;
    EXPECT_EQ(s.tankerFuel(), held) << v.name;
    ASSERT_TRUE(b.pointerDown());
    s.scene.f.advance(2.0);
    // Measured from the original start: 3 + 2 seconds of pumping make 0.5, and the 2 seconds in
    // between add nothing.
    EXPECT_NEAR((s.fuel->value - start) * dir, 0.5f, 0.005f) << v.name;
    EXPECT_FALSE(s.fuel->check) << v.name;
  }
}

TEST(FuelScriptTest, TheOtherDirectionDoesNothingInOilTankerVariants) {
  // The half-empty task starts full, yet pressing fill must not complete it, unlike the manual
  // career variant, where a full tank latches on the first step.
  for (auto [v, useFill] : {std::pair{kOilFill, false}, {kOilHalf, true}, {kOilEmpty, true}}) {
    FuelScene s(v);
    const float start = s.fuel->value;
    ASSERT_TRUE((useFill ? s.fillBtn : s.emptyBtn)->pointerDown());
    EXPECT_FALSE(s.pump->isPlaying()) << v.name << ": no pump is heard when nothing pumps";
    s.scene.f.advance(2.0);
    EXPECT_EQ(s.fuel->value, start) << v.name;
    EXPECT_FALSE(s.fuel->check) << v.name;
  }
}

TEST(FuelScriptTest, TheGaugeColourFollowsTheLevelAndKeepsItAtTheEdges) {
  FuelScene s(kOilFill);
  FuelScript& fuel = *s.fuel;
  // A marker colour, so that an amount exactly on a threshold can be seen to leave the gauge's
  // colour unchanged.
  const Color before{0.1f, 0.2f, 0.3f, 1.0f};
  for (auto [amount, expected] : {std::pair{0.2f, fuel.lowFuel}, {0.5f, fuel.midFuel}, {0.8f, fuel.highFuel},
                                  {0.3f, before}, {0.7f, before}}) {
    // Reset in each round, or the colour set by the round before would hide whether 0.3 and 0.7
    // really change nothing.
    s.gauge->color = before;
    s.gauge->setFillAmount(amount);
    fuel.ManageColor();
    EXPECT_EQ(s.gauge->color, expected) << amount;
  }
}

TEST(FuelScriptTest, ThePipeGrowsWithTheSliderAndConnectsAtTheEnd) {
  FuelScene s(kOilFill);
  DriverMessagesScene msgs(s.scene.f);
  s.scene.f.step();
  // Halfway the tube is clipped to the slider's value and nothing else happens; only reaching 1.0
  // hides the slider and starts the timeline.
  s.slider->setValue(0.5f);
  EXPECT_FLOAT_EQ(s.tube->clipTo, 0.5f);
  EXPECT_TRUE(s.slider->gameObject().activeSelf());
  EXPECT_FALSE(s.fuel->subTimeline->activeSelf());
  const float half = s.tube->shownLength();
  s.slider->setValue(1.0f);
  EXPECT_GT(s.tube->shownLength(), half);
  EXPECT_FALSE(s.slider->gameObject().activeSelf());
  EXPECT_TRUE(s.fuel->subTimeline->activeSelf());
  EXPECT_EQ(s.scene.gc()._cameraBlender->defaultBlend, BlendStyle::EaseIn);
  // Brackets the message's delay between 2.9 and 3.1 seconds after the pipe connects.
  s.scene.f.advance(2.9);
  EXPECT_NE(msgs.bannerText->text, FuelScript::kRefillingMessage);
  s.scene.f.advance(0.2);
  // Spelled out instead of using kRefillingMessage, so a change to the constant, even to its
  // trailing space, fails here.
  EXPECT_EQ(msgs.bannerText->text, "Gas Station Refilling... ");
}

TEST(FuelScriptTest, TheEmptyingVariantsClipThePipeToTheSliderAtEnabling) {
  for (auto [v, clipped] : {std::pair{kOilHalf, true}, {kOilEmpty, true}, {kOilFill, false}, {kCareerManual, false}}) {
    FuelScene s(v);
    s.panel->setActive(false);
    // Set without notifying, so FillPipeMesh does not run and any change of clipTo must come from
    // the enabling. The values 0.25 and 1.0 tell a clipped pipe from an untouched one.
    s.slider->setValueWithoutNotify(0.25f);
    s.tube->clipTo = 1.0f;
    s.panel->setActive(true);
    EXPECT_EQ(s.tube->clipTo, clipped ? 0.25f : 1.0f) << v.name;
  }
}

TEST(FuelScriptTest, SkipToLoadingWalksAtOnceAndMarksTheSkip) {
  FuelScene s(kCareerAuto);
  // No time passes before the checks, so the walk must start within the call, without the delay
  // that follows a full tank.
  s.fuel->SkipToLoading();
  EXPECT_TRUE(s.onFoot());
  EXPECT_EQ(s.scene.save().get(keys::SkipCutScene), 1);
}

TEST(FuelScriptTest, ATrailerWithoutAnImageIsReportedAndTheGaugeStillWorks) {
  FuelScene s(kOilFill);
  s.panel->setActive(false);
  // Only two body images exist, so index 5 has none. The saved index is read again when the panel
  // is enabled.
  s.scene.save().set(keys::SelectedTrailer, 5);
  s.panel->setActive(true);
  EXPECT_TRUE(s.scene.f.log.contains(LogLevel::Error, "trailerBodyCanvasImage for trailer 5"));
  s.holdUntilLatched(*s.fillBtn, 12.0);
  EXPECT_TRUE(s.completed());
}

// Without its gauge a panel still plays: the tank's own level stands in for
// the gauge, and the missing setting is reported once, not on every step.
TEST(FuelScriptTest, APanelWithoutAGaugeIsReportedOnceAndStillCompletes) {
  // The automatic career variant is left out, as its fill ends in the walk and would not set
  // completed().
  for (const Variant* v : {&kOilFill, &kOilHalf, &kOilEmpty, &kCareerManual}) {
    SCOPED_TRACE(v->name);
    FuelScene s(*v);
    s.panel->setActive(false);
    s.fuel->fillBG.reset();
    // Cleared while the panel is off, so the count covers just the enabling and the play that
    // follows.
    s.scene.f.log.clear();
    s.panel->setActive(true);
    s.holdUntilLatched(v->toFill ? *s.fillBtn : *s.emptyBtn, 12.0);
    s.scene.f.advance(0.1);
    EXPECT_TRUE(s.completed());
    // The shortest run, from 1.0 to 0.49, takes over 5 seconds, so a report made on every step
    // would show up hundreds of times.
    int reports = 0;
    for (const LogLine& line : s.scene.f.log.lines())
      if (line.text.find("fillBG") != std::string::npos) ++reports;
    EXPECT_EQ(reports, 1);
  }
}

}  // namespace
}  // namespace lh::test

namespace lh::test {
namespace {

TEST(FuelScriptTest, ACopiedPanelKeepsItsVariantIncludingTheAutoFlag) {
  Fixture f;
  registerOperationsTypes(f.engine().types());
  GameObject& tpl = f.engine().defineTemplate("FuelPanel");
  auto& fuel = tpl.addComponent<FuelScript>();
  // These flags need not form a playable variant; they only have to differ from the defaults, so
  // that a setting lost in the copy is noticed.
  fuel.careerMode = true;
  fuel.auto_ = true;
  fuel.toEmptyTanker = true;
  fuel.midFuel = Color(0.5f, 0.5f, 0.5f, 1.0f);
  // The member is called auto_ because auto is a C++ keyword, so the registered field name has to
  // drop the underscore.
  const TypeInfo* info = f.engine().types().find("FuelScript");
  ASSERT_NE(info, nullptr);
  EXPECT_NE(info->field("auto"), nullptr) << "content names the flag as the game does";
  for (const char* op : {"FillPressed", "FillUnPressed", "EmptyPressed", "EmptyUnPressed", "FillPipeMesh", "SkipToLoading"})
    EXPECT_NE(info->op(op), nullptr) << op;
  GameObject* copy = f.engine().instantiate(tpl);
  ASSERT_NE(copy, nullptr);
  const FuelScript* c = copy->getComponent<FuelScript>();
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->careerMode && c->auto_ && c->toEmptyTanker);
  // Flags left unset must stay false, which would catch a field registered against the wrong
  // member.
  EXPECT_FALSE(c->manual || c->oilTankerMode);
  EXPECT_EQ(c->midFuel, Color(0.5f, 0.5f, 0.5f, 1.0f));
}

}  // namespace
}  // namespace lh::test
