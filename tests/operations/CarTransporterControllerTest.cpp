/*
 * Plays the car transporter through its four slider steps and checks, after each one, the step
 * number, the visible slider, the animator state and parameter, the active cameras and the banner
 * text. CarTransporterScene wires the controller to one animator and four cameras, and each test
 * calls open() before it moves a slider. From there setValue on the visible slider drives the
 * controller, which hands over to the other slider when the value reaches exactly 1. Both sliders
 * are used twice, so the tests watch closely when a slider is rewound to 0 and which parameter
 * sees that.
 */
#include "operations/CarTransporterController.h"

#include <array>

#include "SliderOperationScene.h"

namespace lh::test {
namespace {

struct CarTransporterScene : SliderOperationScene {
  CarTransporterScene() : SliderOperationScene(10) {
    transporter = &addOperation<CarTransporterController>("ManageSlider");
    // The first list holds the float parameters, the second the states that get played. LifterOpen
    // is missing from the second because step 1 runs before a state has been played.
    anim = &animator("Transporter", {"LifterOpen", "UnloadCar01", "LifterClose", "UnloadCar02"},
                     {"UnloadCar01", "LifterClose", "UnloadCar02"});
    set(*transporter, "_anim", *anim);
    const char* names[] = {"_cam01", "_cam02", "_cam03", "_cam04"};
    for (std::size_t i = 0; i < 4; ++i) {
      cams[i] = &camera(names[i], i == 0);
      set(*transporter, names[i], *cams[i]);
    }
  }
  std::array<bool, 4> camsOn() const {
    return {cams[0]->activeSelf(), cams[1]->activeSelf(), cams[2]->activeSelf(), cams[3]->activeSelf()};
  }
  CarTransporterController* transporter = nullptr;
  Animator* anim = nullptr;
  std::array<GameObject*, 4> cams{};
};

using Cams = std::array<bool, 4>;

TEST(CarTransporterController, OpensOnTheVerticalSlider) {
  CarTransporterScene s;
  EXPECT_TRUE(s.shown(s.horizontal));
  s.open();
  EXPECT_EQ(s.transporter->_step, 1);
  EXPECT_FALSE(s.shown(s.horizontal));
  EXPECT_TRUE(s.shown(s.vertical));
  s.expectMessageAfter("Swipe Down to lay railings ", 0.5);
}

TEST(CarTransporterController, RampAndTwoCarsWithBothSlidersRunningZeroToOne) {
  CarTransporterScene s;
  s.open();
  CarTransporterController& t = *s.transporter;
  Animator& anim = *s.anim;
  s.f.advance(1.0);

  s.vertical->setValue(0.999f);
  EXPECT_EQ(t._step, 1);
  EXPECT_FLOAT_EQ(anim.getFloat("LifterOpen"), 0.999f);
  // Setting the value silently keeps the controller from reacting now, so the 0.25 can reach
  // UnloadCar01 only when the end of step 1 reads the slider.
  s.horizontal->setValueWithoutNotify(0.25f);  // where the player left it does not matter, it is primed
  s.vertical->setValue(1.0f);
  EXPECT_EQ(t._step, 2);
  EXPECT_TRUE(s.shown(s.horizontal));
  EXPECT_FALSE(s.shown(s.vertical));
  EXPECT_EQ(anim.currentStateName(), "UnloadCar01");
  EXPECT_FLOAT_EQ(anim.getFloat("UnloadCar01"), 0.25f);
  // The vertical slider serves again in step 3, which also runs from 0 to 1, so it has to go back
  // to 0 without that 0 reaching LifterOpen.
  EXPECT_FLOAT_EQ(s.vertical->value(), 0.0f);
  EXPECT_FLOAT_EQ(anim.getFloat("LifterOpen"), 1.0f) << "the rewind does not close the ramp again";
  EXPECT_EQ(s.blender->defaultBlend, BlendStyle::HardOut);
  EXPECT_EQ(s.camsOn(), (Cams{true, true, false, false}));
  s.expectMessageAfter("Swipe Left to unload car ", 0.5);

  s.horizontal->setValue(1.0f);
  EXPECT_EQ(t._step, 3);
  EXPECT_FALSE(s.shown(s.horizontal));
  EXPECT_TRUE(s.shown(s.vertical));
  EXPECT_EQ(anim.currentStateName(), "LifterClose");
  EXPECT_FLOAT_EQ(anim.getFloat("LifterClose"), 0.0f) << "primed from the rewound vertical slider";
  EXPECT_FLOAT_EQ(s.horizontal->value(), 0.0f);
  EXPECT_FLOAT_EQ(anim.getFloat("UnloadCar01"), 1.0f);
  // Each step swaps its own camera for the previous one, while the first camera stays on
  // throughout.
  EXPECT_EQ(s.camsOn(), (Cams{true, false, true, false}));
  s.expectMessageAfter("Swipe Down lay railings ", 0.5);

  s.vertical->setValue(0.5f);
  EXPECT_FLOAT_EQ(anim.getFloat("LifterClose"), 0.5f);
  s.vertical->setValue(1.0f);
  EXPECT_EQ(t._step, 4);
  EXPECT_TRUE(s.shown(s.horizontal));
  EXPECT_FALSE(s.shown(s.vertical));
  EXPECT_EQ(anim.currentStateName(), "UnloadCar02");
  EXPECT_FLOAT_EQ(anim.getFloat("UnloadCar02"), 0.0f) << "primed";
  // Step 4 uses only the horizontal slider, so the vertical one can stay at 1.
  EXPECT_FLOAT_EQ(s.vertical->value(), 1.0f) << "no rewind after step 3";
  EXPECT_EQ(s.camsOn(), (Cams{true, false, false, true}));
  s.expectMessageAfter("Swipe Left to unload car ", 0.5);

  s.horizontal->setValue(0.999f);
  EXPECT_EQ(t._step, 4);
  s.horizontal->setValue(1.0f);
  EXPECT_FALSE(s.shown(s.horizontal));
  EXPECT_FALSE(s.shown(s.vertical));
  EXPECT_FALSE(s.impulse->isPlaying());
  s.expectMessageAfter("Mission Accomplished... ", 0.0);
  // Leaving 1 and coming back repeats the end condition, which must not announce or finish the
  // level again.
  s.horizontal->setValue(0.0f);
  s.horizontal->setValue(1.0f);
  s.expectNoMessageFor(1.0);
  s.expectLevelClear();
  EXPECT_EQ(s.errorsMentioning("CarTransporterController"), 0);
}

}  // namespace
}  // namespace lh::test
