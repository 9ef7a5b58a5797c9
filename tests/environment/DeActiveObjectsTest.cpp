// Clearing traffic out of an area with a real trigger volume.
#include <gtest/gtest.h>

#include "environment/DeActiveObjects.h"
#include "environment/EnvironmentTypes.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

TEST(DeActiveObjectsTest, OnlyObjectsWithTheTagAreSwitchedOff) {
  // The frame time equals the fixed physics step, so a few calls to step() give the physics its
  // chance to report overlaps.
  Fixture f(Time::kFixedDeltaTime);
  installPhysics(f.engine());
  registerPhysicsTypes(f.engine().types());
  registerEnvironmentTypes(f.engine().types());
  GameObject& area = f.object("ClearArea");
  auto& box = area.addComponent<BoxCollider>();
  box.setTrigger(true);
  // Centred on the origin, this reaches 10 units to each side and 2 up and down. The cars stand at
  // x = -6, -2, 2 and 6, so all four fit inside.
  box.setSize(Vec3(20.0f, 4.0f, 20.0f));
  area.addComponent<DeActiveObjects>();

  struct Case {
    const char* tag;
    bool switchedOff;
  };
  // The last row shows that the tag must match in case as well.
  const Case cases[] = {{"TrafficCar", true}, {"Player", false}, {"Untagged", false}, {"trafficcar", false}};
  std::vector<GameObject*> cars;
  float x = -6.0f;
  for (const Case& c : cases) {
    GameObject& car = f.object(std::string("Car_") + c.tag);
    car.setTag(c.tag);
    car.transform().setPosition(Vec3(x, 30.0f, 0.0f));
    x += 4.0f;
    // Kinematic bodies do not fall, so the cars stay 30 units up until the test moves them.
    car.addComponent<Rigidbody>().setKinematic(true);
    car.addComponent<BoxCollider>();
    cars.push_back(&car);
  }
  f.step(3);
  for (GameObject* car : cars) EXPECT_TRUE(car->activeSelf()) << "outside the area";
  // Lowering by 30 puts each car at height 0, inside the volume. The check before this shows that
  // nothing was switched off merely by existing.
  for (GameObject* car : cars) car->transform().setPosition(car->transform().position() - Vec3(0.0f, 30.0f, 0.0f));
  f.step(3);
  for (std::size_t i = 0; i < cars.size(); ++i) {
    EXPECT_EQ(!cars[i]->activeSelf(), cases[i].switchedOff) << cases[i].tag;
  }
  // The object that entered is logged at error level although nothing failed, so this message is
  // no sign of trouble.
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "other:- Car_TrafficCar"));
  EXPECT_FALSE(f.log.contains(LogLevel::Error, "other:- Car_Player"));
}

TEST(DeActiveObjectsTest, TheTagIsASetting) {
  Fixture f(Time::kFixedDeltaTime);
  installPhysics(f.engine());
  registerPhysicsTypes(f.engine().types());
  registerEnvironmentTypes(f.engine().types());
  GameObject& area = f.object("ClearArea");
  area.addComponent<BoxCollider>().setTrigger(true);
  // Set before the first step, so the setting is in place when the overlap is found. The test
  // above leaves it alone and gets "TrafficCar".
  area.addComponent<DeActiveObjects>().tagToDeActive = "Civilian";
  GameObject& man = f.object("Walker");
  man.setTag("Civilian");
  man.addComponent<Rigidbody>().setKinematic(true);
  man.addComponent<SphereCollider>();
  // Area and walker both sit at the origin, so they overlap from the start and no move is needed.
  f.step(2);
  EXPECT_FALSE(man.activeSelf());
}

}  // namespace
}  // namespace lh::test
