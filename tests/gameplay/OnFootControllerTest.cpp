// Where the walking character appears: one pose per career level and one for
// the open world, chosen half a second after the scene starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/SaveKeys.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/OnFootController.h"
#include "platform/character/WalkingCharacter.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

// Builds a whole scene in its constructor, so each case gets its own engine and save data. When it
// returns, the controller has started but has not yet chosen a pose.
struct SpawnScene {
  SpawnScene(const std::string& mode, int careerLevel) {
    registerGameplayTypes(f.engine().types());
    OnFootController::instance.reset();
    // Mode and level are saved before the controller starts, since it takes them from there.
    f.engine().save().set(keys::Mode, mode);
    f.engine().save().set(keys::CareerLevel, careerLevel);
    for (int i = 0; i < 3; ++i) {
      GameObject& p = f.object("Spawn" + std::to_string(i));
      // The x value equals the index, so a position tells which point was used: Spawn1 is at (1,
      // 0, 5).
      p.transform().setPosition(Vec3(static_cast<float>(i), 0.0f, 5.0f));
      points.push_back(&p.transform());
    }
    openWorld = &f.object("SpawnOpenWorld").transform();
    openWorld->setPosition(Vec3(-40.0f, 0.0f, 12.0f));
    controller = &f.object("OnFoot").addComponent<OnFootController>();
    for (Transform* t : points) controller->characterSpawnPoint.push_back(t);
    controller->characterSpawnPoint_OpenWorld = openWorld;
    // Starts the controller; the waits in the tests count from here.
    f.step();
  }
  // Owns the objects that the pointers below refer to, so they are valid only while the scene
  // lives.
  Fixture f;
  std::vector<Transform*> points;
  Transform* openWorld = nullptr;
  OnFootController* controller = nullptr;
};

// Career level 3 uses index 2. Level 4 is past the three points and level 0 before the first, so
// neither gets a pose. The open world ignores the level, and the other modes choose nothing.
TEST(OnFootControllerTest, HalfASecondInThePoseIsChosenByModeAndLevel) {
  struct Case {
    const char* mode;
    int level;
    int expected;  // index into points, 3 for the open world's, -1 for none
  };
  const Case cases[] = {
      {"Career", 1, 0}, {"Career", 3, 2}, {"Career", 4, -1}, {"Career", 0, -1},
      {"OpenWorld", 2, 3}, {"OilTanker", 2, -1}, {"Free", 2, -1}, {"DrivingSchool", 2, -1},
  };
  for (const Case& c : cases) {
    SpawnScene s(c.mode, c.level);
    EXPECT_EQ(OnFootController::instance.get(), s.controller);
    EXPECT_EQ(s.controller->careerLevel, c.level);
    // The waits end at 0.45 s and 0.55 s, on either side of the half second.
    s.f.advance(0.45);
    EXPECT_FALSE(s.controller->currentSpawnPoint) << c.mode << " " << c.level << ": not before half a second";
    s.f.advance(0.1);
    const Transform* expected = c.expected < 0 ? nullptr : c.expected == 3 ? s.openWorld : s.points[static_cast<std::size_t>(c.expected)];
    EXPECT_EQ(s.controller->currentSpawnPoint.get(), expected) << c.mode << " " << c.level;
  }
}

TEST(OnFootControllerTest, TheCharacterIsPlacedAtTheChosenPose) {
  SpawnScene s("Career", 2);
  // A quarter turn about y makes the point face along +x, which the last check compares with the
  // character's forward direction.
  s.points[1]->setRotation(quatFromEuler(Vec3(0.0f, 90.0f, 0.0f)));
  GameObject& man = s.f.object("Driver");
  man.transform().setPosition(Vec3(9.0f, 9.0f, 9.0f));
  // A refused placement returns false and must leave the character where it stood.
  EXPECT_FALSE(s.controller->placeCharacter(man)) << "nothing is chosen yet";
  EXPECT_TRUE(s.f.log.contains(LogLevel::Error, "no spawn point is chosen"));
  EXPECT_EQ(man.transform().position(), Vec3(9.0f, 9.0f, 9.0f));
  s.f.advance(0.6);
  ASSERT_TRUE(s.controller->placeCharacter(man));
  EXPECT_EQ(man.transform().position(), Vec3(1.0f, 0.0f, 5.0f));
  EXPECT_NEAR(glm::dot(man.transform().forward(), Vec3(1.0f, 0.0f, 0.0f)), 1.0f, 1e-4f);
}

TEST(OnFootControllerTest, AWalkingCharacterIsPlacedThroughItsController) {
  SpawnScene s("OpenWorld", 1);
  installPhysics(s.f.engine());
  registerPhysicsTypes(s.f.engine().types());
  registerCharacterTypes(s.f.engine().types());
  GameObject& man = s.f.object("Driver");
  auto& walker = man.addComponent<WalkingCharacter>();
  // The walker is told to move during the wait, so placement has to override wherever it has got
  // to.
  walker.moveInput = Vec2(0.0f, 1.0f);
  s.f.advance(0.6);
  ASSERT_TRUE(s.controller->placeCharacter(man));
  EXPECT_NEAR(glm::length(man.transform().position() - Vec3(-40.0f, 0.0f, 12.0f)), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace lh::test
