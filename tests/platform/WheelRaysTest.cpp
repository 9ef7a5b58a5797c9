#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Random.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

constexpr int kCarLayer = 9, kGroundLayer = 10, kGhostLayer = 11, kCrateLayer = 12;

// A bumpy grid of triangles centred on its object.
void bumpy(MeshCollider& m, Random& rnd, int cells, float cell, float bump) {
  m.vertices.clear();
  m.triangles.clear();
  const float half = cells * cell * 0.5f;
  for (int z = 0; z <= cells; ++z)
    for (int x = 0; x <= cells; ++x) m.vertices.emplace_back(x * cell - half, rnd.range(-bump, bump), z * cell - half);
  for (int z = 0; z < cells; ++z) {
    for (int x = 0; x < cells; ++x) {
      const int a = z * (cells + 1) + x, b = a + 1, c = a + cells + 1, d = c + 1;
      m.triangles.insert(m.triangles.end(), {a, c, b, b, c, d});
    }
  }
}

class WheelRaysTest : public ::testing::Test {
 protected:
  WheelRaysTest() : f(Time::kFixedDeltaTime) {
    registerPhysicsTypes(f.engine().types());
    installPhysics(f.engine());
    physics = f.engine().module<PhysicsWorld>();
    physics->ignoreLayerCollision(kCarLayer, kGhostLayer);
  }

  MeshCollider& ground(const std::string& name) {
    GameObject& g = f.object(name);
    g.setLayer(kGroundLayer);
    MeshCollider& m = g.addComponent<MeshCollider>();
    bumpy(m, rnd, 20, 2.0f, 0.2f);
    return m;
  }

  GameObject& car() {
    GameObject& c = f.object("Car");
    c.setLayer(kCarLayer);
    auto& body = c.addComponent<Rigidbody>();
    body.setMass(1200.0f);
    body.setUseGravity(false);
    for (int i = 0; i < 4; ++i) {
      GameObject& w = f.object("Wheel" + std::to_string(i), &c);
      w.setLayer(kCarLayer);
      w.transform().setLocalPosition(Vec3(i % 2 ? 0.9f : -0.9f, 0.0f, i < 2 ? 1.4f : -1.4f));
      auto& wheel = w.addComponent<WheelCollider>();
      wheel.radius = 0.4f;
      wheel.suspensionDistance = 0.4f;
      wheel.axle = i / 2;
      wheels.push_back(&wheel);
    }
    return c;
  }

  // What the plain ray down from the wheel meets: the layers the car's layer
  // meets, never the car itself.
  std::optional<RaycastHit> plainRay(const Vec3& from, const Vec3& down, float length, const Rigidbody& body) {
    std::uint32_t mask = 0;
    for (int l = 0; l < 32; ++l)
      if (!physics->getIgnoreLayerCollision(kCarLayer, l)) mask |= 1u << l;
    return physics->raycast(from, down, length, mask, false, &body);
  }

  Fixture f;
  PhysicsWorld* physics = nullptr;
  Random rnd{3};
  std::vector<WheelCollider*> wheels;
};

// The car is set down all over a bumpy ground mesh, over a crate it stands
// on and a mesh on a layer its wheels pass through, while the ground is
// moved, rebuilt and replaced: each wheel's contact is the plain ray's.
TEST_F(WheelRaysTest, EachWheelTouchesWhatAPlainRayMeets) {
  MeshCollider* road = &ground("Road");
  GameObject& ghost = f.object("Ghost");
  ghost.setLayer(kGhostLayer);
  bumpy(ghost.addComponent<MeshCollider>(), rnd, 3, 2.0f, 0.1f);
  GameObject& crate = f.object("Crate");
  crate.setLayer(kCrateLayer);
  crate.addComponent<BoxCollider>().setSize(Vec3(2.0f, 0.6f, 2.0f));
  GameObject& c = car();
  const auto& body = *c.getComponent<Rigidbody>();

  int grounded = 0, onCrate = 0, checked = 0;
  Vec3 at(0.0f, 0.6f, 0.0f);
  float heading = 0.0f;
  for (int round = 0; round < 400; ++round) {
    if (round % 40 == 0) {
      ghost.transform().setPosition(Vec3(rnd.range(-6.0f, 6.0f), rnd.range(0.0f, 0.4f), rnd.range(-6.0f, 6.0f)));
      crate.transform().setPosition(Vec3(rnd.range(-6.0f, 6.0f), rnd.range(0.0f, 0.4f), rnd.range(-6.0f, 6.0f)));
    }
    if (round == 100) {  // the road is nudged and turned
      road->transform().setPosition(Vec3(0.3f, 0.1f, -0.2f));
      road->transform().setEulerAngles(Vec3(1.0f, 3.0f, 0.0f));
    }
    if (round == 200) {  // new triangles for the same road
      bumpy(*road, rnd, 20, 2.0f, 0.3f);
      road->markChanged();
    }
    if (round == 300) {  // the road is destroyed and another laid where it lay
      const Pose was{road->transform().position(), road->transform().rotation()};
      f.engine().destroy(road->gameObject());
      f.step();
      road = &ground("Road2");
      road->transform().setPositionAndRotation(was.position, was.rotation);
    }
    // Set down a little further on, as a car driving, and now and then
    // elsewhere; standing still while the road changes under it.
    const bool standing = round % 100 >= 98 || round % 100 <= 1;
    if (!standing) {
      heading += rnd.range(-20.0f, 20.0f);
      at += glm::angleAxis(glm::radians(heading), Vec3(0, 1, 0)) * Vec3(0.0f, 0.0f, rnd.range(0.0f, 0.6f));
      if (round % 37 == 0 || glm::length(at) > 9.0f) at = Vec3(rnd.range(-7.0f, 7.0f), 0.0f, rnd.range(-7.0f, 7.0f));
      at.y = rnd.range(0.3f, 1.0f);
    }
    const Quat turn = glm::angleAxis(glm::radians(heading), Vec3(0, 1, 0)) *
                      glm::angleAxis(glm::radians(standing ? 0.0f : rnd.range(-8.0f, 8.0f)), Vec3(1, 0, 0));
    c.transform().setPositionAndRotation(at, turn);
    f.step();
    for (WheelCollider* w : wheels) {
      const Vec3 from = at + turn * w->transform().localPosition();
      const Vec3 down = turn * Vec3(0, -1, 0);
      auto plain = plainRay(from, down, w->suspensionDistance + w->radius, body);
      const std::string where = "round " + std::to_string(round) + ", " + w->gameObject().name();
      ASSERT_EQ(w->isGrounded(), plain.has_value()) << where;
      ++checked;
      if (!plain) continue;
      ++grounded;
      if (&plain->collider->gameObject() == &crate) ++onCrate;
      EXPECT_LT(glm::distance(w->contactPoint(), plain->point), 1e-3f) << where;
    }
  }
  EXPECT_GT(grounded, checked / 3) << "the wheels reached the ground often";
  EXPECT_LT(grounded, checked - 100) << "and were set too high now and then";
  EXPECT_GT(onCrate, 10) << "and stood on the crate";
}

}  // namespace
}  // namespace lh::test
