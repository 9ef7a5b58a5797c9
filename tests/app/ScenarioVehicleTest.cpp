/*
 * Loads a small scene with a truck and four on-screen buttons, then drives it through the object
 * that findScenarioVehicle returns. A test sets a throttle, brake and steering input, calls
 * beforeFrame as the runner would before a frame, and reads which buttons are pressed. Pressed
 * buttons are shared state: a scenario may hold them too, and they outlast the vehicle that was
 * being driven. Much of the checking is therefore about when a hold is released and whose hold it
 * was.
 */
#include <gtest/gtest.h>

#include "app/core/HeadlessRun.h"
#include "app/core/ScenarioVehicle.h"
#include "platform/ContentProbe.h"
#include "platform/vehicle/MobileInput.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleRegistry.h"

namespace lh::test {
namespace {

// The runner drives a vehicle with a controller through the on-screen
// controls, as a player's thumbs would.
struct TruckFixture : ContentFixture {
  // The names given to MobileInput match the child objects, which is how the controls find their
  // buttons. The step after loading runs before a test looks for the vehicle.
  TruckFixture() {
    ensurePlatformPackages(engine());
    const bool ok = load(R"({"objects": [
      {"name": "Truck", "tag": "Player", "components": [{"Rigidbody": {"mass": 8000}}, {"VehicleController": {}}]},
      {"name": "Controls", "components": [{"MobileInput": {"accelerator": "Gas", "brake": "Brake", "left": "Left", "right": "Right"}}],
       "children": [
         {"name": "Gas", "components": [{"TouchButton": {}}]},
         {"name": "Brake", "components": [{"TouchButton": {}}]},
         {"name": "Left", "components": [{"TouchButton": {}}]},
         {"name": "Right", "components": [{"TouchButton": {}}]}]}
    ]})");
    EXPECT_TRUE(ok) << allErrors();
    step();
  }
  // Looks the button up by path, such as "Controls/Gas", and dereferences the result unchecked, so
  // the name must be one of the four children in the scene.
  TouchButton& button(const char* name) {
    return *engine().find(std::string("Controls/") + name)->getComponent<TouchButton>();
  }
  VehicleRegistry& registry() { return *engine().module<VehicleRegistry>(); }
};

TEST(ScenarioVehicleTest, PedalsAndButtonsAreHeldWhileDrivingAndLetGoAfter) {
  TruckFixture f;
  auto v = findScenarioVehicle(f.engine());
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->describe(), "'Truck' (engine off)");
  // The order is throttle, brake, steering, and positive steering means right.
  v->setInput({1.0f, 0.0f, 1.0f});
  v->beforeFrame(1.0f / 60.0f);
  EXPECT_TRUE(f.button("Gas").pressed);
  EXPECT_FALSE(f.button("Brake").pressed);
  EXPECT_TRUE(f.button("Right").pressed);
  EXPECT_FALSE(f.button("Left").pressed);
  // An empty input releases the buttons inside setInput itself; no beforeFrame runs before the
  // checks.
  v->setInput({});
  EXPECT_FALSE(f.button("Gas").pressed);
  EXPECT_FALSE(f.button("Right").pressed);
  // Once let go, a scenario's own hold is left alone.
  f.button("Gas").pressed = true;
  // With nothing left to release, beforeFrame must not write false to a button that someone else
  // pressed.
  v->beforeFrame(1.0f / 60.0f);
  EXPECT_TRUE(f.button("Gas").pressed);
}

TEST(ScenarioVehicleTest, AHiddenVehicleIsNoLongerDrivenAndLetsGoOfThePedals) {
  TruckFixture f;
  auto v = findScenarioVehicle(f.engine());
  ASSERT_NE(v, nullptr);
  // Throttle, brake and left steering are all held at once, so the release below has three buttons
  // to clear.
  v->setInput({1.0f, 1.0f, -1.0f});
  v->beforeFrame(1.0f / 60.0f);
  ASSERT_TRUE(f.button("Gas").pressed);
  GameObject* truck = f.engine().find("Truck");
  ASSERT_TRUE(truck);
  truck->setActive(false);
  EXPECT_FALSE(v->alive()) << "a level that swaps the player's vehicle hides the old one";
  // Releasing has to work after alive() turns false, because the buttons belong to the separate
  // Controls object, which stays active.
  v->letGo();
  for (const char* b : {"Gas", "Brake", "Left", "Right"}) EXPECT_FALSE(f.button(b).pressed) << b;
}

TEST(ScenarioVehicleTest, APedalHeldForAVehicleThatIsNoLongerTheActiveOneLetsGo) {
  TruckFixture f;
  auto v = findScenarioVehicle(f.engine());
  ASSERT_NE(v, nullptr);
  // Braking to a stop, as a route's end does.
  v->setInput({0.0f, 1.0f, 0.0f});
  v->beforeFrame(1.0f / 60.0f);
  ASSERT_TRUE(f.button("Brake").pressed);
  // A mission hands the player another vehicle while the first one stays.
  GameObject* truck = f.engine().find("Truck");
  ASSERT_TRUE(truck);
  // The copy brings its own VehicleController, and after one step the registry reports that one as
  // active. The first truck is still alive, so alive() alone cannot tell that the controls have
  // changed hands.
  GameObject* other = f.engine().instantiate(*truck);
  ASSERT_TRUE(other);
  f.step();
  ASSERT_EQ(f.registry().activeVehicle(), other->getComponent<VehicleController>());
  ASSERT_TRUE(v->alive());
  // The brake input is still 1, yet this frame must release the shared button, or the second
  // vehicle would be braked by it. The first truck keeps its brake through its own controller.
  v->beforeFrame(1.0f / 60.0f);
  for (const char* b : {"Gas", "Brake", "Left", "Right"}) EXPECT_FALSE(f.button(b).pressed) << b;
  EXPECT_FLOAT_EQ(truck->getComponent<VehicleController>()->brakeInput, 1.0f) << "the first vehicle still brakes itself";
}

TEST(ScenarioVehicleTest, PartThrottleHoldsThePedalForThatShareOfFrames) {
  TruckFixture f;
  auto v = findScenarioVehicle(f.engine());
  ASSERT_NE(v, nullptr);
  v->setInput({0.25f, 0.0f, -0.5f});
  int gas = 0, left = 0;
  // A button is either down or up, so a partial input becomes a share of frames: 0.25 of 40 is 10
  // frames of gas, and a steering size of 0.5 is 20 frames of left. Both products are whole
  // numbers, so the counts can be compared exactly.
  for (int i = 0; i < 40; ++i) {
    v->beforeFrame(1.0f / 60.0f);
    gas += f.button("Gas").pressed ? 1 : 0;
    left += f.button("Left").pressed ? 1 : 0;
  }
  EXPECT_EQ(gas, 10);
  EXPECT_EQ(left, 20);
  EXPECT_FALSE(f.button("Right").pressed);
}

TEST(ScenarioVehicleTest, TheWheelModeTurnsTheOnScreenWheel) {
  TruckFixture f;
  // The input type is chosen before the vehicle is looked up. In this mode steering reaches
  // MobileInput as a signed value, -0.4 here, instead of a share of frames, while the pedals
  // remain buttons.
  f.registry().setInputType(InputType::SteeringWheel);
  auto v = findScenarioVehicle(f.engine());
  ASSERT_NE(v, nullptr);
  v->setInput({0.0f, 1.0f, -0.4f});
  v->beforeFrame(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(f.engine().find("Controls")->getComponent<MobileInput>()->steeringWheel, -0.4f);
  EXPECT_TRUE(f.button("Brake").pressed);
}

}  // namespace
}  // namespace lh::test
