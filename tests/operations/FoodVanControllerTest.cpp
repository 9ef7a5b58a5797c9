/*
 * Plays the food van's two slider steps to the level clear. In the first the horizontal slider
 * drives two animators at once, and in the second the vertical slider raises the cook's hand and
 * decides whether the parcel is visible. Each step ends at exactly 1, and no animator state is
 * played along the way, so progress shows in parameters, cameras and sliders.
 */
#include "operations/FoodVanController.h"

#include "SliderOperationScene.h"

namespace lh::test {
namespace {

struct FoodVanScene : SliderOperationScene {
  FoodVanScene() : SliderOperationScene(12) {
    van = &addOperation<FoodVanController>("ManageSlider");
    // The list of playable states is empty for all three animators, as the van only writes their
    // parameters.
    anim = &animator("VanScene", {"DriveCustomer"}, {});
    civilian = &animator("Civilian", {"Walking"}, {});
    cook = &animator("Cook", {"RaiseHandForward"}, {});
    set(*van, "_anim", *anim);
    set(*van, "civilianAnim", *civilian);
    set(*van, "cookAnim", *cook);
    // The scene may have them the other way round; the van sets its own start.
    cam01 = &camera("_cam01", false);
    cam02 = &camera("_cam02", true);
    set(*van, "_cam01", *cam01);
    set(*van, "_cam02", *cam02);
    // Built with the camera helper, but used simply as an object that can be switched on and off.
    foodBox = &camera("FoodBox", true);
    set(*van, "foodBox", *foodBox);
    // The sliders start the wrong way round as well, so seeing the horizontal one after opening
    // proves that the van arranged it.
    horizontal->gameObject().setActive(false);
    vertical->gameObject().setActive(true);
  }
  FoodVanController* van = nullptr;
  Animator* anim = nullptr;
  Animator* civilian = nullptr;
  Animator* cook = nullptr;
  GameObject* cam01 = nullptr;
  GameObject* cam02 = nullptr;
  GameObject* foodBox = nullptr;
};

TEST(FoodVanController, CivilianWalksUpAndTheCookHandsOverTheParcel) {
  FoodVanScene s;
  s.open();
  FoodVanController& van = *s.van;
  EXPECT_EQ(van._step, 1);
  EXPECT_TRUE(s.shown(s.horizontal));
  EXPECT_FALSE(s.shown(s.vertical));
  EXPECT_TRUE(s.cam01->activeSelf());
  EXPECT_FALSE(s.cam02->activeSelf());
  s.expectMessageAfter("Swipe Left to drive the civilian ", 0.5);

  // The jump from 0.999 back to 0.1 shows that both animators follow the slider in either
  // direction and that nearly 1 does not finish the step.
  for (float x : {0.4f, 0.999f, 0.1f}) {
    s.horizontal->setValue(x);
    EXPECT_FLOAT_EQ(s.anim->getFloat("DriveCustomer"), x);
    EXPECT_FLOAT_EQ(s.civilian->getFloat("Walking"), x);
  }
  EXPECT_EQ(van._step, 1);
  s.horizontal->setValue(1.0f);
  EXPECT_EQ(van._step, 2);
  EXPECT_FALSE(s.shown(s.horizontal));
  EXPECT_TRUE(s.shown(s.vertical));
  EXPECT_EQ(s.blender->defaultBlend, BlendStyle::HardOut);
  EXPECT_FALSE(s.cam01->activeSelf());
  EXPECT_TRUE(s.cam02->activeSelf());
  // The hand parameter is not primed; it stays unset until the vertical slider first moves.
  EXPECT_FLOAT_EQ(s.cook->getFloat("RaiseHandForward"), SliderOperationScene::kUnset);
  s.expectMessageAfter("Swipe Up to give parcel ", 0.5);

  // The parcel leaves the hand above half-way and comes back at half-way or below.
  struct Case { float value; bool parcel; };
  // 0.5 is tried on the way up and on the way down, and the parcel is visible both times, so the
  // switch depends on the value alone and not on the direction.
  for (const Case& c : {Case{0.3f, true}, Case{0.5f, true}, Case{0.51f, false}, Case{0.5f, true}, Case{0.9f, false}}) {
    s.vertical->setValue(c.value);
    EXPECT_FLOAT_EQ(s.cook->getFloat("RaiseHandForward"), c.value);
    EXPECT_EQ(s.foodBox->activeSelf(), c.parcel) << c.value;
  }
  EXPECT_EQ(van._step, 2);
  s.vertical->setValue(1.0f);
  EXPECT_FALSE(s.foodBox->activeSelf());
  EXPECT_FALSE(s.shown(s.horizontal));
  EXPECT_FALSE(s.shown(s.vertical));
  s.expectMessageAfter("Mission Accomplished... ", 0.0);
  // Passing below half and returning to 1 after the end must not finish the level a second time.
  s.vertical->setValue(0.2f);
  s.vertical->setValue(1.0f);
  s.expectNoMessageFor(1.0);
  s.expectLevelClear();
  EXPECT_EQ(s.errorsMentioning("FoodVanController"), 0);
}

}  // namespace
}  // namespace lh::test
