/*
 * Checks that a component copies its slider value into an animator parameter each frame, and that
 * it reports a missing animator without stopping.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "support/Fixture.h"
#include "vehicle/RotateTyre.h"
#include "vehicle/VehicleTypes.h"

namespace lh::test {
namespace {

TEST(RotateTyreTest, FeedsTheSliderValueIntoTheTyreAnimationEveryFrame) {
  Fixture f;
  registerVehicleTypes(f.engine().types());
  RotateTyre::instance.reset();
  GameObject& tyre = f.object("Tyre");
  Animator& anim = tyre.addComponent<Animator>();
  auto tyreController = std::make_shared<AnimatorController>();
  // The parameter has to be declared under the same name that getFloat reads below, and as a
  // float, to carry the value.
  tyreController->name = "Tyre";
  AnimatorParameterDef param;
  param.name = "RotateTyre";
  param.type = ParameterType::Float;
  tyreController->parameters.push_back(param);
  tyreController->states.push_back(AnimatorStateDef{});
  tyreController->states.back().name = "Turn";
  anim.setController(tyreController);
  RotateTyre& r = tyre.addComponent<RotateTyre>();
  f.step();
  EXPECT_EQ(RotateTyre::instance.get(), &r);
  EXPECT_EQ(r.tyreAnim.get(), &anim);
  // Going from 1 back to 0 shows that the value is replaced rather than added up, and -0.5 shows
  // that negatives are not clamped.
  for (float v : {0.3f, 1.0f, 0.0f, -0.5f}) {
    r.rotateTyre = v;
    f.step();
    EXPECT_FLOAT_EQ(anim.getFloat("RotateTyre"), v);
  }
}

TEST(RotateTyreTest, WithoutAnAnimatorItReportsAndKeepsRunning) {
  Fixture f;
  registerVehicleTypes(f.engine().types());
  RotateTyre& r = f.object("Tyre").addComponent<RotateTyre>();
  f.step();
  r.rotateTyre = 0.7f;
  f.step(3);
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "has no Animator"));
  // Four frames have run by now, so a count of one means the error is not repeated each frame.
  EXPECT_EQ(f.log.count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace lh::test
