/*
 * Walks a character through a physics scene in fixed steps and checks where it ends up, which way
 * it faces and which trigger events it sets off. The shared fixture builds an engine with physics
 * and a ground slab, and points the probes' static journal at its own vector, which the trigger
 * test drains after each step. Input comes from a joystick component, from the walker's own
 * fields, or from the named operations that content binds to buttons.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/PhysicsProbe.h"
#include "platform/character/WalkingCharacter.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

class CharacterTest : public ::testing::Test {
 protected:
  CharacterTest() : f(Time::kFixedDeltaTime) {
    installPhysics(f.engine());
    registerPhysicsTypes(f.engine().types());
    registerCharacterTypes(f.engine().types());
    PhysicsProbe::journal = &journal;
    GameObject& g = f.object("Ground");
    // The box is 1 m thick and centred at -0.5, so its top lies at y = 0, the height the tests
    // count as standing on the ground.
    g.transform().setPosition(Vec3(0, -0.5f, 0));
    g.addComponent<BoxCollider>().setSize(Vec3(200, 1, 200));
  }
  // The static pointer is cleared before the members go, so it never points at a destroyed vector.
  ~CharacterTest() override { PhysicsProbe::journal = nullptr; }

  std::vector<std::string> journal;
  Fixture f;
};

TEST_F(CharacterTest, WalksIntoATriggerVolumeAndOutAgain) {
  GameObject& zone = f.object("EntryVolume");
  zone.transform().setPosition(Vec3(0, 1, 8));
  auto& box = zone.addComponent<BoxCollider>();
  box.setSize(Vec3(3, 2, 3));
  box.setTrigger(true);
  zone.addComponent<PhysicsProbe>();

  GameObject& man = f.object("Driver");
  man.transform().setPosition(Vec3(0, 0.05f, 0));
  auto& walker = man.addComponent<WalkingCharacter>();
  man.addComponent<PhysicsProbe>();
  GameObject& pad = f.object("Joystick");
  auto& controls = pad.addComponent<WalkControls>();
  walker.controls = Handle<WalkControls>(controls);
  GameObject& camObj = f.object("OnFootCam");
  auto& cam = camObj.addComponent<CharacterCamera>();
  cam.target = Handle<Transform>(man.transform());
  walker.cameraTransform = Handle<Transform>(camObj.transform());

  f.step(20);
  EXPECT_TRUE(walker.isGrounded);
  controls.joystick = Vec2(0, 1);
  int enteredAt = -1, exitedAt = -1;
  for (int i = 0; i < 400 && exitedAt < 0; ++i) {
    f.step();
    // Taking the lines and leaving an empty journal ties each event to the step that raised it;
    // otherwise old lines would be read again and move enteredAt.
    for (const auto& line : std::exchange(journal, {})) {
      if (line == "Driver:enter:EntryVolume") enteredAt = i;
      if (line == "EntryVolume:exit:Driver") exitedAt = i;
    }
  }
  ASSERT_GE(enteredAt, 0);
  ASSERT_GT(exitedAt, enteredAt);
  // From z = 0 to the volume's near side at 6.5, less the capsule's radius, at 2.5 m/s.
  EXPECT_NEAR(enteredAt * 0.02f, (6.5f - 0.35f) / 2.5f, 0.1f);
  // The capsule leaves when its rear clears the far side: 3 m of volume plus twice the 0.35 m
  // radius is 3.7 m, or 1.48 s, about 74 steps.
  EXPECT_NEAR((exitedAt - enteredAt) * 0.02f, (3.0f + 0.7f) / 2.5f, 0.1f);
  EXPECT_GT(man.transform().up().y, 0.999f) << "stays upright";
  EXPECT_LT(camObj.transform().position().z, man.transform().position().z) << "the camera follows from behind";
}

TEST_F(CharacterTest, TurnsTowardsItsMoveAndJumpsFromTheGround) {
  GameObject& man = f.object("Driver");
  auto& walker = man.addComponent<WalkingCharacter>();
  f.step(10);
  walker.moveInput = Vec2(1, 0);  // to the right, with no camera: +X
  f.step(50);
  EXPECT_GT(man.transform().position().x, 2.0f);
  EXPECT_GT(man.transform().forward().x, 0.99f);
  walker.moveInput = Vec2(0, 0);
  walker.jumpRequested = true;
  float top = 0.0f;
  for (int i = 0; i < 60; ++i) {
    f.step();
    // The peak lies somewhere inside the 60 steps, so the height is sampled after each one; the
    // last position only shows the landing.
    top = std::max(top, man.transform().position().y);
  }
  EXPECT_GT(top, 0.7f);
  EXPECT_NEAR(man.transform().position().y, 0.0f, 0.06f) << "lands again";
  walker.placeAt(Vec3(5, 0, 5), kIdentity);
  f.step();
  EXPECT_NEAR(man.transform().position().x, 5.0f, 0.05f);
}

// Hold buttons reach the joystick through the ops content binds them to.
TEST_F(CharacterTest, HoldButtonOpsDriveTheJoystickOneAxisAtATime) {
  GameObject& man = f.object("Driver");
  auto& walker = man.addComponent<WalkingCharacter>();
  auto& controls = f.object("Joystick").addComponent<WalkControls>();
  walker.controls = Handle<WalkControls>(controls);
  const TypeInfo* type = f.engine().types().typeOf(controls);
  ASSERT_NE(type, nullptr);
  const OpInfo* forward = type->op("MoveForward");
  const OpInfo* right = type->op("MoveRight");
  ASSERT_NE(forward, nullptr);
  ASSERT_NE(right, nullptr);
  ASSERT_EQ(forward->argKind, ValueKind::Float);

  struct Case {
    const OpInfo* op;
    float amount;
    Vec2 joystick;
  };
  // The order matters, because each case starts from the stick the one before it left. After (0,
  // 1), right by -1 gives (-1, 1): the other axis must keep its value.
  const Case cases[] = {
      {forward, 1.0f, {0, 1}}, {right, -1.0f, {-1, 1}}, {forward, 0.0f, {-1, 0}},
      {right, 3.0f, {1, 0}},   // clamped to the stick's reach
      {forward, -7.0f, {1, -1}}, {right, 0.0f, {0, -1}},
  };
  for (const Case& c : cases) {
    c.op->call(controls, Value(c.amount));
    EXPECT_EQ(controls.joystick, c.joystick) << c.op->name << "(" << c.amount << ")";
  }

  man.transform().setPosition(Vec3(0, 0.05f, 0));
  f.step(20);
  // The cases leave the stick at (0, -1), so the start is measured after these steps and not taken
  // from the position set above.
  const float z0 = man.transform().position().z;
  forward->call(controls, Value(1.0f));
  f.step(50);
  forward->call(controls, Value(0.0f));
  f.step(10);
  const float z = man.transform().position().z;
  EXPECT_NEAR(z - z0, 50 * 0.02f * walker.walkSpeed, 0.15f) << "walks while held, stops when let go";
  f.step(20);
  EXPECT_NEAR(man.transform().position().z, z, 0.01f);
}

}  // namespace
}  // namespace lh::test
