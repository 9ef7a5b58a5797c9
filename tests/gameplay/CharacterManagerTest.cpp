// The walking character's part in the switch back to the truck: the vehicle's
// entry zone shows the switch button while the character stands in it.
#include <gtest/gtest.h>

#include <string>

#include "gameplay/CharacterManager.h"
#include "gameplay/GameControllerScript.h"
#include "gameplay/GameplayTypes.h"
#include "platform/character/WalkingCharacter.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "road/RoadTypes.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

// A controller with only its switch button, a walker with the character
// manager on flat ground, and an entry zone ahead of it along +z.
class EntryZoneScene {
 public:
  explicit EntryZoneScene(const char* zoneTag = "SwitchToVehicle", bool trigger = true) : f(Time::kFixedDeltaTime) {
    Engine& e = f.engine();
    installPhysics(e);
    registerPhysicsTypes(e.types());
    registerCharacterTypes(e.types());
    registerGameplayTypes(e.types());
    registerRoadTypes(e.types());
    GameControllerScript::instance.reset();
    CharacterManager::instance.reset();
    GameObject& ground = f.object("Ground");
    ground.transform().setPosition(Vec3(0.0f, -0.5f, 0.0f));
    ground.addComponent<BoxCollider>().setSize(Vec3(200.0f, 1.0f, 200.0f));

    GameObject& host = f.object("GameController");
    host.setActive(false);
    gc = &host.addComponent<GameControllerScript>();
    button = &f.object("SwitchButton", &host);
    button->setActive(false);
    gc->_onFootSwitchButton = button;
    // The controller stays asleep here; the character reaches it through its published instance.
    GameControllerScript::instance = gc;

    zone = &f.object("EntryZone");
    zone->setTag(zoneTag);
    zone->transform().setPosition(Vec3(0.0f, 1.0f, 4.0f));
    auto& box = zone->addComponent<BoxCollider>();
    box.setSize(Vec3(3.0f, 2.0f, 2.0f));
    box.setTrigger(trigger);

    man = &f.object("Driver");
    man->transform().setPosition(Vec3(0.0f, 0.05f, 0.0f));
    walker = &man->addComponent<WalkingCharacter>();
    manager = &man->addComponent<CharacterManager>();
    f.step();
  }

  // Walks along z until the button reaches the wanted state; the number of steps or -1.
  int walkUntilButton(float direction, bool shown, int maxSteps = 400) {
    walker->moveInput = Vec2(0.0f, direction);
    for (int i = 0; i < maxSteps; ++i) {
      f.step();
      if (button->activeSelf() == shown) return i;
    }
    return -1;
  }

  Fixture f;
  GameControllerScript* gc = nullptr;
  GameObject* button = nullptr;
  GameObject* zone = nullptr;
  GameObject* man = nullptr;
  WalkingCharacter* walker = nullptr;
  CharacterManager* manager = nullptr;
};

TEST(CharacterManagerTest, TheSwitchButtonShowsOnlyWhileTheCharacterStandsInTheEntryZone) {
  EntryZoneScene s;
  EXPECT_EQ(CharacterManager::instance.get(), s.manager);
  ASSERT_GE(s.walkUntilButton(1.0f, true), 0) << "walking in shows the button";
  EXPECT_EQ(s.manager->currentCheckPoint.get(), s.zone);
  ASSERT_GE(s.walkUntilButton(1.0f, false), 0) << "walking out the far side hides it";
  EXPECT_GT(s.man->transform().position().z, 5.0f);
  ASSERT_GE(s.walkUntilButton(-1.0f, true), 0) << "walking back in shows it again";
}

TEST(CharacterManagerTest, OtherVolumesAreIgnored) {
  for (auto [tag, trigger] : {std::pair{"CheckPoint", true}, {"Untagged", true}}) {
    EntryZoneScene s(tag, trigger);
    EXPECT_LT(s.walkUntilButton(1.0f, true, 200), 0) << tag;
    EXPECT_FALSE(s.manager->currentCheckPoint) << tag;
  }
}

TEST(CharacterManagerTest, DeleteCheckPointHidesTheLastZoneEntered) {
  EntryZoneScene s;
  ASSERT_GE(s.walkUntilButton(1.0f, true), 0);
  s.walker->moveInput = Vec2(0.0f);
  s.manager->DeleteCheckPoint();
  EXPECT_FALSE(s.zone->activeSelf());
}

TEST(CharacterManagerTest, DeleteCheckPointBeforeAnyZoneIsReported) {
  EntryZoneScene s;
  s.manager->DeleteCheckPoint();
  EXPECT_TRUE(s.f.log.contains(LogLevel::Error, "has not entered a vehicle's entry zone"));
  EXPECT_TRUE(s.zone->activeSelf());
}

}  // namespace
}  // namespace lh::test
