// The fire truck: the hose slider, the held spray button and the three fire
// stages, and the level clear at the fourth.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gameplay/GameplayScene.h"
#include "openworld/DriverMessagesScene.h"
#include "operations/FireTruckController.h"
#include "operations/OperationsTypes.h"
#include "operations/SplineTube.h"

namespace lh::test {
namespace {

// Builds a fire truck panel with a hose slider, a spray button, water, three cameras and a chosen
// number of fires. The slider and the button reach the truck through bindings that name its
// operations, so the tests act on the controls as a player would. After construction one frame has
// run and the truck has started.
class FireScene {
 public:
  explicit FireScene(int fires = 2, int childrenPerFire = 3) {
    registerOperationsTypes(scene.f.engine().types());
    scene.load();
    scene.startPlaying();
    msgs = std::make_unique<DriverMessagesScene>(scene.f);
    Engine& e = scene.f.engine();
    panel = &scene.f.object("fireTankerPanel");
    // The panel stays inactive while it is being filled, so the truck starts only when the panel
    // is switched on at the end, with its references already set.
    panel->setActive(false);
    truck = &panel->addComponent<FireTruckController>();
    // Creates a child of the panel unless another parent is given, with its active flag set before
    // components are added.
    auto part = [&](const std::string& name, bool active, GameObject* parent = nullptr) -> GameObject& {
      GameObject& go = e.createObject(name, parent ? parent : panel);
      go.setActive(active);
      return go;
    };
    slider = &part("HoseSlider", true).addComponent<Slider>();
    slider->onValueChanged.push_back(UiBinding{AnyHandle(truck), "FillPipe", {}});
    truck->_slider = slider;
    tube = &part("Hose", true).addComponent<SplineTube>();
    tube->points = {Vec3(0.0f), Vec3(0.0f, 1.0f, 3.0f), Vec3(0.0f, 1.0f, 6.0f)};
    truck->_tubeGenerator = tube;
    // The spray button starts hidden, and the truck shows it once the hose is fully out.
    GameObject& spray = part("SprayButton", false);
    truck->_extinguisherButton = &spray;
    button = &spray.addComponent<Button>();
    button->onPointerDown.push_back(UiBinding{AnyHandle(truck), "FireExtinguisherStarts", {}});
    button->onPointerUp.push_back(UiBinding{AnyHandle(truck), "FireExtinguisherStops", {}});
    water = &part("Water", true).addComponent<ParticleSystem>();
    // Without this the water could already be playing, and the check that pressing the button
    // starts it would prove nothing.
    water->playOnAwake = false;
    truck->_waterParticle = water;
    truck->_cam01 = &part("Cam01", true);
    truck->_cam02 = &part("Cam02", false);
    truck->_cam03 = &part("Cam03", false);
    for (int i = 0; i < fires; ++i) {
      GameObject& fire = scene.f.object("Fire" + std::to_string(i));
      auto& ps = fire.addComponent<ParticleSystem>();
      // Fires and their children start at 100 particles, so each lower limit in the stage table is
      // visibly the work of a stage.
      ps.maxParticles = 100;
      for (int c = 0; c < childrenPerFire; ++c) {
        GameObject& kid = e.createObject("Part" + std::to_string(c), &fire);
        kid.addComponent<ParticleSystem>().maxParticles = 100;
      }
      truck->_particleObjects.push_back(&ps);
    }
    panel->setActive(true);
    scene.f.step();
  }

  // The index must be below the number of fires, as there is no bounds check.
  ParticleSystem& fire(int i) { return *truck->_particleObjects[static_cast<std::size_t>(i)]; }
  GameObject& fireChild(int i, int c) { return *fire(i).gameObject().children()[static_cast<std::size_t>(c)]; }
  // Must run before the spray button is pressed, because the button is inactive until the slider
  // reaches 1.
  void extendHose() {
    slider->setValue(0.5f);
    slider->setValue(1.0f);
  }

  GameplayScene scene;
  // Declared after scene and therefore destroyed before it, which matters because it is built on
  // the scene's fixture.
  std::unique_ptr<DriverMessagesScene> msgs;
  GameObject* panel = nullptr;
  FireTruckController* truck = nullptr;
  Slider* slider = nullptr;
  SplineTube* tube = nullptr;
  Button* button = nullptr;
  ParticleSystem* water = nullptr;
};

TEST(FireTruckControllerTest, StartAsksForTheHoseAndTheHoseBringsTheSprayButton) {
  FireScene s;
  EXPECT_EQ(s.scene.gc()._cameraBlender->defaultBlend, BlendStyle::HardOut);
  s.scene.f.advance(0.6);
  EXPECT_EQ(s.msgs->bannerText->text, "Swipe Left to Expand Pipe ");

  // Part of the way along, the value goes straight to the tube's clip and nothing else changes.
  // Only the full 1 swaps the cameras and controls.
  s.slider->setValue(0.4f);
  EXPECT_FLOAT_EQ(s.tube->clipTo, 0.4f);
  EXPECT_FALSE(s.truck->_extinguisherButton->activeSelf());
  EXPECT_TRUE(s.truck->_cam01->activeSelf());
  s.slider->setValue(1.0f);
  EXPECT_FLOAT_EQ(s.tube->clipTo, 1.0f);
  EXPECT_FALSE(s.truck->_cam01->activeSelf());
  EXPECT_TRUE(s.truck->_cam02->activeSelf());
  EXPECT_FALSE(s.slider->gameObject().activeSelf());
  EXPECT_TRUE(s.truck->_extinguisherButton->activeSelf());
  s.scene.f.advance(0.6);
  EXPECT_EQ(s.msgs->bannerText->text, "Press Button to Extinguish the Fire ");
}

// One row of expectations: the state of every fire just after the counter reaches the given
// number.
struct Stage {
  int counter;       // after the change
  double threshold;  // crossed on the frame of the change
  int fireMax, innerMax;
  bool child0, child2;  // still active
};

TEST(FireTruckControllerTest, HoldingTheSprayPutsTheFiresOutStageByStage) {
  // The fourth row repeats the particle numbers of the third, because the last stage leaves the
  // fires alone and only changes the camera and ends the level.
  const Stage stages[] = {
      {1, 0.35, 20, 100, true, true},
      {2, 0.55, 10, 50, false, true},
      {3, 0.85, 0, 5, false, false},
      {4, 1.0, 0, 5, false, false},
  };
  FireScene s;
  s.extendHose();
  ASSERT_TRUE(s.button->pointerDown());
  EXPECT_TRUE(s.water->isPlaying());
  // Progress gained in one frame at 60 frames a second. At about 0.065 a second, the first
  // threshold of 0.35 takes roughly 5.4 s, or some 320 frames.
  const double perFrame = FireTruckController::kRatePerSecond / 60.0;
  for (const Stage& st : stages) {
    int frames = 0;
    // The frame limit turns a counter that never moves into a failed assertion instead of an
    // endless loop.
    while (s.truck->_counter < st.counter && frames < 2000) {
      s.scene.f.step();
      ++frames;
    }
    ASSERT_EQ(s.truck->_counter, st.counter);
    const double v = s.truck->_value;
    EXPECT_GT(v, st.threshold) << st.counter;
    // Taking one frame's gain away gives the progress of the frame before, which must not have
    // passed the threshold yet. The small tolerance absorbs rounding from adding up many floats.
    EXPECT_LE(v - perFrame, st.threshold + 1e-6) << st.counter << ": changes on the frame it crosses";
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(s.fire(i).maxParticles, st.fireMax) << st.counter;
      // Child 1 is the one measured, because children 0 and 2 are the ones the stages switch off.
      EXPECT_EQ(need(s.fireChild(i, 1).getComponent<ParticleSystem>(), "ParticleSystem").maxParticles, st.innerMax)
          << st.counter;
      EXPECT_EQ(s.fireChild(i, 0).activeSelf(), st.child0) << st.counter;
      EXPECT_EQ(s.fireChild(i, 2).activeSelf(), st.child2) << st.counter;
    }
  }
  EXPECT_FALSE(s.truck->_cam02->activeSelf());
  EXPECT_TRUE(s.truck->_cam03->activeSelf());
  s.scene.f.step(2);
  EXPECT_EQ(s.msgs->bannerText->text, "Mission Accomplished... ");
  s.scene.f.advance(8.1);
  EXPECT_TRUE(s.scene.shown("levelClearDialogue"));
  // Progress is not capped at 1, so 8.1 s more brings it to about 1.53. The tolerance of 0.01
  // covers the overshoot at the last threshold and the two frames stepped before.
  EXPECT_NEAR(s.truck->_value, 1.0 + 8.1 * FireTruckController::kRatePerSecond, 0.01) << "holding on goes on adding";
  EXPECT_EQ(s.truck->_counter, 4);
}

TEST(FireTruckControllerTest, WithTheButtonReleasedNothingProgressesNotEvenAPendingStage) {
  FireScene s;
  s.extendHose();
  ASSERT_TRUE(s.button->pointerDown());
  s.scene.f.advance(1.0);
  ASSERT_TRUE(s.button->pointerUp());
  EXPECT_FALSE(s.water->isPlaying());
  // Kept as the exact float, so the later comparison catches even one extra frame of progress.
  const float held = s.truck->_value;
  EXPECT_NEAR(held, 0.065f, 0.003f);
  s.scene.f.advance(3.0);
  EXPECT_EQ(s.truck->_value, held);

  // Past three thresholds while released: no stage is applied until spraying resumes.
  s.truck->_value = 0.9f;
  s.scene.f.step(30);
  EXPECT_EQ(s.truck->_counter, 0);
  EXPECT_EQ(s.fire(0).maxParticles, 100);
  EXPECT_EQ(s.truck->_value, 0.9f);
  ASSERT_TRUE(s.button->pointerDown());
  s.scene.f.step();
  // 0.9 is past 0.35, 0.55 and 0.85, yet the first frame of spraying applies just the first of
  // those stages.
  EXPECT_EQ(s.truck->_counter, 1);
}

TEST(FireTruckControllerTest, OneStageAFrameHoweverFarTheProgressJumped) {
  FireScene s;
  s.extendHose();
  // 1.5 lies beyond all four thresholds, so the pace of one stage a frame comes from the counter
  // and not from the progress.
  s.truck->_value = 1.5f;
  ASSERT_TRUE(s.button->pointerDown());
  for (int expected = 1; expected <= 4; ++expected) {
    s.scene.f.step();
    EXPECT_EQ(s.truck->_counter, expected);
  }
  EXPECT_TRUE(s.truck->_cam03->activeSelf());
}

TEST(FireTruckControllerTest, AFireWithTooFewChildrenIsReportedAndTheOthersGoOut) {
  // One fire with a single child, fewer than the stages need.
  FireScene s(1, 1);
  GameObject& good = s.scene.f.object("GoodFire");
  auto& ps = good.addComponent<ParticleSystem>();
  for (int c = 0; c < 3; ++c) s.scene.f.engine().createObject("Part" + std::to_string(c), &good).addComponent<ParticleSystem>();
  // The complete fire comes after the faulty one in the list, so it is reached only if the loop
  // goes on past the error.
  s.truck->_particleObjects.push_back(&ps);
  // With the counter at 1 the direct call applies the second stage, hence the 10 particles and the
  // first child switched off below.
  s.truck->_counter = 1;
  s.truck->ControlParticleObjects();
  EXPECT_TRUE(s.scene.f.log.contains(LogLevel::Error, "needs three children"));
  EXPECT_EQ(ps.maxParticles, 10);
  EXPECT_FALSE(good.children()[0]->activeSelf());
}

}  // namespace
}  // namespace lh::test
