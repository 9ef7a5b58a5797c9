/*
 * Checks a toggle with two independent switches, one swapping the colour of an image and one
 * flipping a Bool of an animator. Each keeps its own flag on the component and has its own reset,
 * and the tests compare that flag with what the image or animator shows.
 */
#include <gtest/gtest.h>

#include <memory>

#include "environment/EnvironmentTypes.h"
#include "environment/toggle_color.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTypes.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

class ToggleColorTest : public ::testing::Test {
 protected:
  ToggleColorTest() {
    registerUiTypes(f.engine().types());
    registerAnimationTypes(f.engine().types());
    registerEnvironmentTypes(f.engine().types());
    GameObject& go = f.object("Toggle");
    image = &go.addComponent<Image>();
    anim = &go.addComponent<Animator>();
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "Toggle";
    AnimatorStateDef idle;
    idle.name = "Idle";
    controller->states = {idle};
    // The tests read this parameter back by name, so the controller has to declare it; a single
    // idle state is enough because no transition is examined.
    controller->parameters = {AnimatorParameterDef{"isChange", ParameterType::Bool, 0.0f, 0, false}};
    anim->setController(controller);
    t = &go.addComponent<toggle_color>();
    t->color1 = Color(1.0f, 0.0f, 0.0f, 1.0f);
    t->color2 = Color(0.0f, 0.0f, 1.0f, 1.0f);
    // Runs one frame so that the component has started before a test calls it.
    f.step();
  }
  Fixture f;
  Image* image = nullptr;
  Animator* anim = nullptr;
  toggle_color* t = nullptr;
};

TEST_F(ToggleColorTest, ModifyColorAlternatesBetweenTheTwoColours) {
  t->modify_color();
  EXPECT_EQ(image->color, t->color2);
  EXPECT_TRUE(t->modifyColor);
  t->modify_color();
  EXPECT_EQ(image->color, t->color1);
  EXPECT_FALSE(t->modifyColor);
  // This third toggle brings color2 back, so the reset that follows has something to undo.
  t->modify_color();
  t->reset_color();
  EXPECT_EQ(image->color, t->color1);
  EXPECT_FALSE(t->modifyColor);
  t->modify_color();
  EXPECT_EQ(image->color, t->color2) << "after a reset the next toggle shows color2 again";
}

TEST_F(ToggleColorTest, ColorChangeFlipsTheAnimationFlag) {
  t->color_change();
  EXPECT_TRUE(anim->getBool("isChange"));
  t->color_change();
  EXPECT_FALSE(anim->getBool("isChange"));
  t->color_change();
  // The flag is set again at this point, and the reset must clear both the component's field and
  // the animator's parameter. Were only one cleared, the next flip would leave them out of step.
  t->reset_anim();
  EXPECT_FALSE(t->changeColor);
  EXPECT_FALSE(anim->getBool("isChange"));
  t->color_change();
  EXPECT_TRUE(anim->getBool("isChange"));
}

// Uses its own fixture because the shared one supplies both parts. The flags must still flip when
// there is nothing to show them on.
TEST(ToggleColorMissingPartsTest, WithoutImageOrAnimatorItReportsAndKeepsCounting) {
  Fixture f;
  registerEnvironmentTypes(f.engine().types());
  auto& t = f.object("Bare").addComponent<toggle_color>();
  t.modify_color();
  t.color_change();
  EXPECT_TRUE(t.modifyColor);
  EXPECT_TRUE(t.changeColor);
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "has no image"));
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "has no animation controller"));
}

}  // namespace
}  // namespace lh::test
