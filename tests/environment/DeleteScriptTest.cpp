/*
 * Checks that DeleteScript, five seconds after it starts, finds the player's vehicle through the
 * gameplay controller's static instance and gives it the position and rotation of a chosen place.
 * If the controller or its vehicle is missing, an error is logged instead. The fixture clears that
 * instance before and after each test, because it outlives the scene.
 */
#include <gtest/gtest.h>

#include "environment/DeleteScript.h"
#include "environment/EnvironmentTypes.h"
#include "gameplay/GameControllerScript.h"
#include "gameplay/GameplayTypes.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

class DeleteScriptTest : public ::testing::Test {
 protected:
  DeleteScriptTest() {
    registerGameplayTypes(f.engine().types());
    registerEnvironmentTypes(f.engine().types());
    GameControllerScript::instance.reset();
    place = &f.object("StartPlace");
    place->transform().setPosition(Vec3(12.0f, 1.0f, -40.0f));
    place->transform().setEulerAngles(Vec3(0.0f, 135.0f, 0.0f));
  }
  ~DeleteScriptTest() override { GameControllerScript::instance.reset(); }

  Fixture f;
  GameObject* place = nullptr;
};

TEST_F(DeleteScriptTest, FiveSecondsInThePlayersVehicleTakesThePlacesPose) {
  GameObject& host = f.object("GameController");
  // The inactive host keeps the controller from running here; the test publishes the instance and
  // the vehicle by hand.
  host.setActive(false);
  auto& gc = host.addComponent<GameControllerScript>();
  GameControllerScript::instance = &gc;
  GameObject& truck = f.object("Truck(Clone)");
  gc.playerRef = &truck;
  auto& d = f.object("Placer").addComponent<DeleteScript>();
  d.positonObjec = place;
  // 4.9 and then 0.2 more straddle the five seconds: untouched at 4.9, placed by 5.1.
  f.advance(4.9);
  EXPECT_NEAR(truck.transform().position().x, 0.0f, 1e-6f);
  EXPECT_FALSE(d.target);
  f.advance(0.2);
  EXPECT_EQ(d.target.get(), &truck);
  EXPECT_NEAR(glm::distance(truck.transform().position(), place->transform().position()), 0.0f, 1e-5f);
  // A quaternion and its negative are the same rotation, so the absolute dot product is compared
  // with 1.
  EXPECT_NEAR(std::abs(glm::dot(truck.transform().rotation(), place->transform().rotation())), 1.0f, 1e-5f);
}

TEST_F(DeleteScriptTest, NoControllerOrNoVehicleIsReported) {
  auto& d = f.object("Placer").addComponent<DeleteScript>();
  d.positonObjec = place;
  f.advance(5.2);
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "no gameplay controller"));

  GameObject& host = f.object("GameController");
  host.setActive(false);
  GameControllerScript::instance = &host.addComponent<GameControllerScript>();
  f.object("Placer2").addComponent<DeleteScript>().positonObjec = place;
  f.advance(5.2);
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "has no player vehicle"));
}

}  // namespace
}  // namespace lh::test
