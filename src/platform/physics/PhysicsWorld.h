#pragma once
// The physics module: rigid bodies, colliders, trigger and collision
// messages, ray casts, layer rules and ray-cast vehicles. Installed once per
// engine; game code reaches it through engine.module<PhysicsWorld>().
//
// Each fixed step: transforms set by code since the last step are read
// (kinematic bodies are moved, others teleported), the world steps, moved
// bodies write their transforms back, then trigger enter, stay (also in the
// step of the entry) and exit are sent, then collision enter. Only what was
// set is read: colliders and bodies watch their transforms and ancestors,
// and the engine queues the watched ones that were set.
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/EngineModule.h"
#include "platform/Math.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

namespace lh {

class Engine;
class TypeRegistry;

struct RaycastHit {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  Vec3 point{0.0f};
  Vec3 normal{0.0f};
  float distance = 0.0f;
};

inline constexpr std::uint32_t kAllLayers = 0xffffffffu;

class PhysicsWorld final : public EngineModule {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;

  Vec3 gravity() const;
  void setGravity(const Vec3& g);

  // The first collider the ray meets within maxDistance whose object's layer
  // is in layerMask; triggers only when asked for. A body to ignore lets a
  // body look out from inside its own shape.
  std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction,
                                    float maxDistance = std::numeric_limits<float>::infinity(),
                                    std::uint32_t layerMask = kAllLayers, bool hitTriggers = false,
                                    const Rigidbody* ignoreBody = nullptr);

  // While a batch is open, ray casts share one bring-up-to-date of the scene
  // into the physics world instead of one each. For a system casting many
  // rays in one step that moves nothing they could hit between them.
  class QueryBatch {
   public:
    explicit QueryBatch(PhysicsWorld& world);
    ~QueryBatch();
    QueryBatch(const QueryBatch&) = delete;
    QueryBatch& operator=(const QueryBatch&) = delete;

   private:
    PhysicsWorld& world_;
  };

  // Colliders on layers a and b pass through each other and send no messages.
  void ignoreLayerCollision(int a, int b, bool ignore = true);
  bool getIgnoreLayerCollision(int a, int b) const;

  // The enabled hitches whose connected body is this one (its trailers' king pins).
  std::vector<HitchJoint*> hitchesTo(const Rigidbody& body) const;

  // Counts, for tests and diagnostics.
  int bodyCount() const;
  int colliderCount() const;

  void fixedStep(float dt) override;
  void parentChanged(GameObject& object) override;
  void layerChanged(GameObject& object) override;

  // --- called by the physics components
  void attach(Collider& c);
  void detach(Collider& c);
  void attach(Rigidbody& rb);
  void detach(Rigidbody& rb);
  void attach(HitchJoint& j);
  void detach(HitchJoint& j);
  Vec3 velocityOf(const Rigidbody& rb) const;
  void setVelocityOf(Rigidbody& rb, const Vec3& v, bool angular);
  Vec3 angularVelocityOf(const Rigidbody& rb) const;
  void applyForce(Rigidbody& rb, const Vec3& f, ForceMode mode, bool torque);
  void applyKinematic(Rigidbody& rb);
  // A setting changed: compared with what was built at the next step.
  void settingsChanged(Collider& c);
  void settingsChanged(Rigidbody& rb);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

void installPhysics(Engine& engine);
void registerPhysicsTypes(TypeRegistry& registry);

}  // namespace lh
