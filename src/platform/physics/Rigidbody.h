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
  // Settings, read through their accessors: the physics step re-reads a
  // body's settings only after a setter changed one.
  static void reflect(TypeBuilder<Rigidbody>& t) {
    t.property("mass", &Rigidbody::mass, &Rigidbody::setMass)
        .property("drag", &Rigidbody::drag, &Rigidbody::setDrag)
        .property("angularDrag", &Rigidbody::angularDrag, &Rigidbody::setAngularDrag)
        .property("useGravity", &Rigidbody::useGravity, &Rigidbody::setUseGravity)
        .property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::setKinematic)
        .property("constraints", &Rigidbody::constraints, &Rigidbody::setConstraints);
  }

  float mass() const { return mass_; }
  float drag() const { return drag_; }
  float angularDrag() const { return angularDrag_; }
  bool useGravity() const { return useGravity_; }
  bool isKinematic() const { return isKinematic_; }
  int constraints() const { return constraints_; }
  // Changes apply at the next physics step.
  void setMass(float m);
  void setDrag(float d);
  void setAngularDrag(float d);
  void setUseGravity(bool on);
  void setConstraints(int bits);
  // Switches kinematic at once (the body stops dead when it becomes kinematic).
  void setKinematic(bool on);

  Vec3 velocity() const;
  void setVelocity(const Vec3& v);
  Vec3 angularVelocity() const;  // radians per second
  void setAngularVelocity(const Vec3& w);
  void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  void addTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;
  void settingsChanged();

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  int constraints_ = 0;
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
