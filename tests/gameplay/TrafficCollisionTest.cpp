// Crash volumes take AI cars out of play with an explosion and a shake.
#include <gtest/gtest.h>

#include "gameplay/GameControllerScript.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/TrafficCollision.h"
#include "platform/GameObject.h"
#include "platform/camera/FeedbackPlayer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "road/RoadTypes.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

// Sets up a crash volume and a controller that holds nothing but the two effects the collision
// uses. The tests then move a car into the volume and let the physics report the contact.
class TrafficCollisionTest : public ::testing::Test {
 protected:
  Fixture f{Time::kFixedDeltaTime};
  GameControllerScript* gc = nullptr;
  GameObject* explosion = nullptr;
  FeedbackPlayer* shake = nullptr;

  void SetUp() override {
    Engine& e = f.engine();
    installPhysics(e);
    registerPhysicsTypes(e.types());
    registerGameplayTypes(e.types());
    registerRoadTypes(e.types());
    GameControllerScript::instance.reset();
    GameObject& host = f.object("GameController");
    // The host stays inactive, so the controller only serves as a holder of fields and does not
    // run a game. Its instance handle is therefore set by hand below.
    host.setActive(false);
    gc = &host.addComponent<GameControllerScript>();
    explosion = &f.object("Explosion");
    gc->explosionEffect = explosion;
    shake = &f.object("Impulse").addComponent<FeedbackPlayer>();
    gc->impulse = shake;
    GameControllerScript::instance = gc;

    GameObject& volume = f.object("CrashVolume");
    // With the box size below, the volume covers x from 17 to 23 and z from -3 to 3. Cars are
    // created at x = 40, well outside it.
    volume.transform().setPosition(Vec3(20, 0, 0));
    auto& box = volume.addComponent<BoxCollider>();
    box.setTrigger(true);
    box.setSize(Vec3(6, 4, 6));
    volume.addComponent<TrafficCollision>();
    f.step();
  }

  // A kinematic car whose tag sits on the body and whose shape sits on a child.
  GameObject& car(const char* tag, Vec3 at) {
    GameObject& c = f.object("Car");
    c.setTag(tag);
    c.transform().setPosition(at);
    auto& rb = c.addComponent<Rigidbody>();
    // A kinematic body stays where the test puts it, without gravity or impacts moving it, so
    // positions can be compared exactly.
    rb.setKinematic(true);
    rb.setUseGravity(false);
    f.object("Shape", &c).addComponent<BoxCollider>().setSize(Vec3(2, 1.5f, 4));
    // The step lets the physics see the car at its starting place, so that the later move counts
    // as entering the volume.
    f.step();
    return c;
  }
};

TEST_F(TrafficCollisionTest, ATrafficCarEnteringIsMovedOutWithAnExplosionWhereItWas) {
  GameObject& c = car("TrafficCar", Vec3(40, 0, 0));
  c.transform().setPosition(Vec3(21, 0, 1));
  f.step(2);
  EXPECT_EQ(c.transform().position(), TrafficCollision::kOutOfPlay);
  // The explosion belongs at the place of the crash, so the car's position has to be used before
  // the car is moved away. In the other order the effect would appear at kOutOfPlay.
  EXPECT_EQ(explosion->transform().position(), Vec3(21, 0, 1));
  EXPECT_TRUE(shake->isPlaying());
  EXPECT_EQ(f.log.count(LogLevel::Error), 0);
}

TEST_F(TrafficCollisionTest, OtherVehiclesPassUntouched) {
  for (const char* tag : {"Player", "Civilian", "Untagged"}) {
    SCOPED_TRACE(tag);
    GameObject& c = car(tag, Vec3(40, 0, 0));
    c.transform().setPosition(Vec3(20, 0, 0));
    f.step(2);
    EXPECT_EQ(c.transform().position(), Vec3(20, 0, 0));
    EXPECT_EQ(explosion->transform().position(), Vec3(0.0f));
    EXPECT_FALSE(shake->isPlaying());
    // The cars stay inside the volume because nothing removes them. Switching this one off keeps
    // it from touching the car of the next tag.
    c.setActive(false);
  }
}

TEST_F(TrafficCollisionTest, WithoutAGameplayControllerTheCarIsStillRemovedAndTheGapLogged) {
  GameControllerScript::instance.reset();
  GameObject& c = car("TrafficCar", Vec3(40, 0, 0));
  c.transform().setPosition(Vec3(20, 0, 0));
  f.step(2);
  EXPECT_EQ(c.transform().position(), TrafficCollision::kOutOfPlay);
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "no GameControllerScript"));
}

}  // namespace
}  // namespace lh::test
