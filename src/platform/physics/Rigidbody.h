#pragma once
// A body moved by physics (or, when kinematic, by code through its transform).
// Its colliders are those on its object and its children that have no body of
// their own closer to them.
#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/TypeRegistry.h"

namespace lh {

class PhysicsWorld;
namespace physics_detail {
struct BodyRec;
}

enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

// Bits of Rigidbody::constraints.
enum RigidbodyConstraints : int {
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
};

class Rigidbody final : public Behaviour {
  LH_COMPONENT(Rigidbody)

 public:
  // Settings; changes made at run time apply at the next physics step.
  float mass = 1.0f;
  float drag = 0.0f;
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  int constraints = 0;

  static void reflect(TypeBuilder<Rigidbody>& t) {
    t.field("mass", &Rigidbody::mass)
        .field("drag", &Rigidbody::drag)
        .field("angularDrag", &Rigidbody::angularDrag)
        .field("useGravity", &Rigidbody::useGravity)
        .field("isKinematic", &Rigidbody::isKinematic)
        .field("constraints", &Rigidbody::constraints);
  }

  Vec3 velocity() const;
  void setVelocity(const Vec3& v);
  Vec3 angularVelocity() const;  // radians per second
  void setAngularVelocity(const Vec3& w);
  void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  void addTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
  // Switches kinematic at once (the body stops dead when it becomes kinematic).
  void setKinematic(bool on);

  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;
  physics_detail::BodyRec* rec_ = nullptr;  // owned by the physics world
  // Held until the body exists in the world.
  Vec3 pendingVelocity_{0.0f};
  Vec3 pendingAngular_{0.0f};
};

// Joins this object's body to another body at an anchor point, free to turn
// but not to separate (a trailer's king pin on the truck's fifth wheel).
class HitchJoint final : public Behaviour {
  LH_COMPONENT(HitchJoint)

 public:
  Handle<Rigidbody> connectedBody;
  Vec3 anchor{0.0f};  // in this object's local space

  static void reflect(TypeBuilder<HitchJoint>& t) {
    t.field("connectedBody", &HitchJoint::connectedBody)
        .field("anchor", &HitchJoint::anchor);
  }

  void onEnable() override;
  void onDisable() override;
  bool isConnected() const { return connected_; }

 private:
  friend class PhysicsWorld;
  bool connected_ = false;
};

}  // namespace lh
