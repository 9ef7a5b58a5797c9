// A pedestrian goes limp only when the player's truck hits it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gameplay/GameplayTypes.h"
#include "openworld/Passenger.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "road/RagdollOnCollision.h"
#include "road/RoadTypes.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

// The pedestrian is built three levels deep: the root has a body and a capsule, the hips a body
// and a box, the hand a sphere and no body. That gives two bodies and three colliders at different
// depths, so a search that stopped at the root or its direct children would miss some.
class RagdollOnCollisionTest : public ::testing::Test {
 protected:
  // Frames last as long as a physics step, so counts passed to step() are counts of physics steps.
  RagdollOnCollisionTest() : f(Time::kFixedDeltaTime) {
    Engine& e = f.engine();
    installPhysics(e);
    registerPhysicsTypes(e.types());
    registerAnimationTypes(e.types());
    installAnimation(e);
    f.registerType<Passenger>();
    registerRoadTypes(e.types());
    registerGameplayTypes(e.types());

    man = &f.object("Pedestrian");
    man->transform().setPosition(Vec3(0.0f, 5.0f, 0.0f));
    rootBody = &man->addComponent<Rigidbody>();
    rootCollider = &man->addComponent<CapsuleCollider>();
    anim = &man->addComponent<Animator>();
    passenger = &man->addComponent<Passenger>();
    GameObject& hips = f.object("Hips", man);
    hipsBody = &hips.addComponent<Rigidbody>();
    hipsCollider = &hips.addComponent<BoxCollider>();
    GameObject& hand = f.object("Hand", &hips);
    handCollider = &hand.addComponent<SphereCollider>();
    // The ragdoll component goes on last, when the bodies and colliders it must gather already
    // exist. The step after it lets it start before a test looks.
    ragdoll = &man->addComponent<RagdollOnCollision>();
    f.step();
  }

  // Calls the collision handler directly instead of staging a contact, because the pedestrian's
  // colliders are off until the ragdoll is on. Just the other object is filled in.
  void hitBy(const char* tag) {
    GameObject& other = f.object(std::string("Hitter") + tag);
    other.setTag(tag);
    Collision c;
    c.gameObject = &other;
    ragdoll->onCollisionEnter(c);
  }

  Fixture f;
  GameObject* man = nullptr;
  Rigidbody* rootBody = nullptr;
  Rigidbody* hipsBody = nullptr;
  Collider* rootCollider = nullptr;
  Collider* hipsCollider = nullptr;
  Collider* handCollider = nullptr;
  Animator* anim = nullptr;
  Passenger* passenger = nullptr;
  RagdollOnCollision* ragdoll = nullptr;
};

TEST_F(RagdollOnCollisionTest, BeforeAHitEveryPartIsKinematicAndEveryColliderIsOff) {
  // The root's own body and collider count as ragdoll parts too.
  EXPECT_EQ(ragdoll->ragdollBodies.size(), 2u);
  EXPECT_EQ(ragdoll->ragdollColliders.size(), 3u);
  EXPECT_EQ(ragdoll->animator.get(), anim);
  EXPECT_TRUE(rootBody->isKinematic());
  EXPECT_TRUE(hipsBody->isKinematic());
  for (Collider* c : {rootCollider, hipsCollider, handCollider}) EXPECT_FALSE(c->enabled()) << c->gameObject().name();
  EXPECT_TRUE(anim->enabled());
  EXPECT_TRUE(passenger->enabled());
  EXPECT_FALSE(ragdoll->ragdollActive);
  const float y = man->transform().position().y;
  f.step(20);
  EXPECT_FLOAT_EQ(man->transform().position().y, y) << "a kinematic body does not fall";
}

TEST_F(RagdollOnCollisionTest, ThePlayersTruckTurnsTheRagdollOnAndItFalls) {
  hitBy("Player");
  // The hit writes an error-level line containing the tag, and OtherObjectsLeaveItStanding relies
  // on its absence.
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "Player"));
  EXPECT_TRUE(ragdoll->ragdollActive);
  EXPECT_FALSE(rootBody->isKinematic());
  EXPECT_FALSE(hipsBody->isKinematic());
  for (Collider* c : {rootCollider, hipsCollider, handCollider}) EXPECT_TRUE(c->enabled()) << c->gameObject().name();
  EXPECT_FALSE(anim->enabled());
  EXPECT_FALSE(passenger->enabled());
  f.step(20);
  EXPECT_LT(man->transform().position().y, 5.0f);
}

TEST_F(RagdollOnCollisionTest, OtherObjectsLeaveItStanding) {
  // The lower-case "player" shows that the tag comparison respects case. The three hits strike the
  // same pedestrian, so a wrong trigger by one tag would also fail the tags after it.
  for (const char* tag : {"TrafficCar", "Untagged", "player"}) {
    hitBy(tag);
    EXPECT_FALSE(ragdoll->ragdollActive) << tag;
    EXPECT_TRUE(rootBody->isKinematic()) << tag;
    EXPECT_FALSE(handCollider->enabled()) << tag;
  }
  EXPECT_FALSE(f.log.contains(LogLevel::Error, "Player"));
}

}  // namespace
}  // namespace lh::test
