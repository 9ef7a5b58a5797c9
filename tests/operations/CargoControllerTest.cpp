/*
 * Plays the container unloading through four slider steps to the level clear, and checks one extra
 * parameter setter by itself. The sliders alternate, horizontal first, and each step ends when its
 * slider reaches an exact end value: 1, 1, 0 and 1 in turn. That uneven pattern decides which
 * slider is rewound and which parameters are primed, meaning written from the slider at the moment
 * the step begins.
 */
#include "operations/CargoController.h"

#include <array>

#include "SliderOperationScene.h"

namespace lh::test {
namespace {

struct CargoScene : SliderOperationScene {
  CargoScene() : SliderOperationScene(6) {
    cargo = &addOperation<CargoController>("ManageUnloadContainer");
    // LiftContainer is a parameter without a state or a step of its own, so the four-step test
    // never reads it and the second test covers it.
    anim = &animator("Lifter", {"DriveToContainer", "AttachContainer", "DriveAwayContainer", "DropContainer", "LiftContainer"},
                     {"AttachContainer", "DriveAwayContainer", "DropContainer"});
    set(*cargo, "_cargoAnim", *anim);
    // These strings name the controller's fields, so their spelling has to match the fields
    // exactly.
    const char* names[] = {"_vitualCam_01", "_vitualCam_02", "_vitualCam_03"};
    for (std::size_t i = 0; i < 3; ++i) {
      cams[i] = &camera(names[i], i == 0);
      set(*cargo, names[i], *cams[i]);
    }
  }
  std::array<bool, 3> camsOn() const { return {cams[0]->activeSelf(), cams[1]->activeSelf(), cams[2]->activeSelf()}; }
  CargoController* cargo = nullptr;
  Animator* anim = nullptr;
  std::array<GameObject*, 3> cams{};
};

using Cams = std::array<bool, 3>;

TEST(CargoController, FourStepsUnloadTheContainerAndEndTheLevel) {
  CargoScene s;
  s.open();
  CargoController& c = *s.cargo;
  Animator& anim = *s.anim;
  EXPECT_EQ(c._step, 1);
  s.expectMessageAfter("Swipe Left to drive lifter ", 0.5);

  s.horizontal->setValue(0.999f);
  EXPECT_EQ(c._step, 1);
  EXPECT_FLOAT_EQ(anim.getFloat("DriveToContainer"), 0.999f);
  s.horizontal->setValue(1.0f);
  EXPECT_EQ(c._step, 2);
  EXPECT_FALSE(s.shown(s.horizontal));
  EXPECT_TRUE(s.shown(s.vertical));
  EXPECT_EQ(anim.currentStateName(), "AttachContainer");
  // kUnset shows that the parameter has not been written since the scene was built. A primed one
  // would read 0 here.
  EXPECT_FLOAT_EQ(anim.getFloat("AttachContainer"), SliderOperationScene::kUnset) << "not primed";
  EXPECT_EQ(s.blender->defaultBlend, BlendStyle::HardOut);
  EXPECT_EQ(s.camsOn(), (Cams{true, true, false})) << "cameras are only switched on";
  s.expectMessageAfter("Swipe down to lift container ", 1.0);

  s.vertical->setValue(1.0f);
  EXPECT_EQ(c._step, 3);
  EXPECT_TRUE(s.shown(s.horizontal));
  EXPECT_FALSE(s.shown(s.vertical));
  // Step 4 runs the vertical slider from 0 to 1 again, so without the rewind it would begin at its
  // own end value.
  EXPECT_FLOAT_EQ(s.vertical->value(), 0.0f) << "rewound for the last step";
  EXPECT_FLOAT_EQ(anim.getFloat("AttachContainer"), 1.0f) << "the rewind does not drag the lift back";
  EXPECT_EQ(s.camsOn(), (Cams{true, true, true}));
  EXPECT_EQ(anim.currentStateName(), "DriveAwayContainer");
  // The horizontal slider still stands at 1 from step 1, so driving away starts at 1 and step 3
  // plays by swiping back to 0.
  EXPECT_FLOAT_EQ(anim.getFloat("DriveAwayContainer"), 1.0f) << "primed";
  s.expectMessageAfter("Swipe right to dive back the lifter ", 0.5);

  s.horizontal->setValue(0.0f);
  EXPECT_EQ(c._step, 4);
  EXPECT_FALSE(s.shown(s.horizontal));
  EXPECT_TRUE(s.shown(s.vertical));
  EXPECT_EQ(anim.currentStateName(), "DropContainer");
  EXPECT_FLOAT_EQ(anim.getFloat("DropContainer"), SliderOperationScene::kUnset) << "not primed";
  // There are three cameras for four steps, so the last step changes none.
  EXPECT_EQ(s.camsOn(), (Cams{true, true, true}));
  s.expectMessageAfter("Swipe down to drop Container ", 0.5);

  // The last step ends at 1, not 0.
  s.vertical->setValue(0.999f);
  EXPECT_FLOAT_EQ(anim.getFloat("DropContainer"), 0.999f);
  EXPECT_FALSE(s.impulse->isPlaying());
  s.vertical->setValue(1.0f);
  EXPECT_FALSE(s.shown(s.horizontal));
  EXPECT_FALSE(s.shown(s.vertical));
  EXPECT_TRUE(s.impulse->isPlaying());
  s.expectMessageAfter("Mission Accomplished ", 0.0);
  s.vertical->setValue(0.0f);
  s.vertical->setValue(1.0f);
  s.expectNoMessageFor(1.0);
  s.expectLevelClear();
  EXPECT_EQ(s.errorsMentioning("CargoController"), 0);
}

TEST(CargoController, LiftContainerFollowsTheVerticalSlider) {
  CargoScene s;
  s.open();
  // The slider is set silently and the operation is then called by name, so the 0.6 must come from
  // the operation reading the slider itself. The Value passed is empty.
  s.vertical->setValueWithoutNotify(0.6f);
  const OpInfo* op = s.f.engine().types().typeOf(*s.cargo)->op("LiftContainer");
  ASSERT_NE(op, nullptr);
  op->call(*s.cargo, Value{});
  EXPECT_FLOAT_EQ(s.anim->getFloat("LiftContainer"), 0.6f);
  EXPECT_EQ(s.cargo->_step, 1);
}

}  // namespace
}  // namespace lh::test
