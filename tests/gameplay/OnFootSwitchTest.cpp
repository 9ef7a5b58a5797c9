// Out of the truck on foot and back in through the vehicle's entry zone, with
// the on-foot loading panel's first run (which shows the walker's controls)
// and its later run (which only covers the switch back).
#include <gtest/gtest.h>

#include "gameplay/CharacterManager.h"
#include "gameplay/GameplayScene.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/OnFootController.h"
#include "platform/character/WalkingCharacter.h"
#include "road/RoadTypes.h"

namespace lh::test {
namespace {

using GameState = GameControllerScript::GameState;

class OnFootScene {
 public:
  OnFootScene() : scene(Mode::Career, LevelOptions{.isOnFootOn = true}) {
    Engine& e = scene.f.engine();
    registerCharacterTypes(e.types());
    registerGameplayTypes(e.types());
    registerRoadTypes(e.types());
    CharacterManager::instance.reset();
    scene.save().set(keys::CareerLevel, 2);
    gc = &scene.load();
    scene.instantiateLevel();

    panel = &scene.child("loadingOnFootPanel");
    bar = &panel->addComponent<LoadBar>();
    bar->isGamePlay = true;
    bar->_gameController = gc;

    GameObject& ground = scene.f.object("Ground");
    ground.transform().setPosition(Vec3(0.0f, -0.5f, 0.0f));
    ground.addComponent<BoxCollider>().setSize(Vec3(300.0f, 1.0f, 300.0f));
    zone = &scene.f.object("TruckEntryZone");
    zone->setTag(CharacterManager::kEntryZoneTag);
    zone->transform().setPosition(Vec3(0.0f, 1.0f, 4.0f));
    auto& box = zone->addComponent<BoxCollider>();
    box.setSize(Vec3(3.0f, 2.0f, 2.0f));
    box.setTrigger(true);

    man = &scene.child("_onFootCharacter");
    man->transform().setPosition(Vec3(0.0f, 0.05f, 0.0f));
    walker = &man->addComponent<WalkingCharacter>();
    man->addComponent<CharacterManager>();
    switchButton = &scene.child("_onFootSwitchButton").addComponent<Button>();
    switchButton->onClick.push_back(UiBinding{AnyHandle(gc), "SwitchToVehicleFunc", {}});
  }

  int walkUntilButton(float direction, bool shown, int maxFrames = 600) {
    walker->moveInput = Vec2(0.0f, direction);
    for (int i = 0; i < maxFrames; ++i) {
      scene.f.step();
      if (scene.shown("_onFootSwitchButton") == shown) return i;
    }
    return -1;
  }

  GameplayScene scene;
  GameControllerScript* gc = nullptr;
  GameObject* panel = nullptr;
  LoadBar* bar = nullptr;
  GameObject* zone = nullptr;
  GameObject* man = nullptr;
  WalkingCharacter* walker = nullptr;
  Button* switchButton = nullptr;
};

TEST(OnFootSwitchTest, OutOfTheTruckOnFootAndBackInThroughTheEntryZone) {
  OnFootScene s;
  ASSERT_TRUE(s.gc->_spawnCheck) << "the truck is in place before the walk";
  s.gc->skipCutScene();
  ASSERT_TRUE(s.man->activeInHierarchy());
  EXPECT_TRUE(s.scene.shown("_onFootCam"));
  EXPECT_FALSE(s.scene.shown("cameraBlender")) << "the driving camera stops";
  EXPECT_TRUE(s.panel->activeSelf());
  EXPECT_TRUE(s.gc->isOnFootSwitched) << "the panel's first run";
  EXPECT_FLOAT_EQ(s.gc->_onFootCanvas->alpha(), 0.0f);

  // The first run shows the walker's controls after three seconds and hides itself.
  s.scene.f.advance(2.9);
  EXPECT_FLOAT_EQ(s.gc->_onFootCanvas->alpha(), 0.0f);
  EXPECT_TRUE(s.panel->activeSelf());
  s.scene.f.advance(0.2);
  EXPECT_FLOAT_EQ(s.gc->_onFootCanvas->alpha(), 1.0f);
  EXPECT_FALSE(s.panel->activeSelf());
  EXPECT_EQ(s.gc->currentState, GameState::isWaitForStart);

  // The switch button is there only while the character stands in the zone.
  EXPECT_FALSE(s.scene.shown("_onFootSwitchButton"));
  ASSERT_GE(s.walkUntilButton(1.0f, true), 0);
  ASSERT_GE(s.walkUntilButton(1.0f, false), 0);
  ASSERT_GE(s.walkUntilButton(-1.0f, true), 0);
  s.walker->moveInput = Vec2(0.0f);
  EXPECT_EQ(CharacterManager::instance->currentCheckPoint.get(), s.zone);

  // Back into the truck: the later run of the panel only covers the switch.
  ASSERT_TRUE(s.switchButton->pointerClick());
  EXPECT_FALSE(s.scene.shown("_onFootParent"));
  EXPECT_FALSE(s.scene.shown("_onFootCanvas"));
  EXPECT_TRUE(s.scene.shown("cameraObj"));
  EXPECT_TRUE(s.scene.shown("engineStart"));
  EXPECT_TRUE(s.gc->playerRef->activeSelf());
  EXPECT_EQ(s.gc->currentState, GameState::isWaitForStart);
  EXPECT_TRUE(s.panel->activeSelf());
  s.scene.f.advance(2.9);
  EXPECT_TRUE(s.panel->activeSelf());
  s.scene.f.advance(0.2);
  EXPECT_FALSE(s.panel->activeSelf());
  EXPECT_FLOAT_EQ(s.gc->_onFootCanvas->alpha(), 1.0f) << "the later run leaves the walker's canvas alone";
}

}  // namespace
}  // namespace lh::test
