#pragma once
// A wheel: a suspension ray cast down from the wheel's position on its body.
// Every body with wheel colliders drives as a ray-cast vehicle; the vehicle
// controller (or any script) sets the torques and the steering angle.
#include "platform/physics/Collider.h"

namespace lh {

class WheelCollider final : public Collider {
  LH_COMPONENT(WheelCollider)

 public:
  // Settings.
  float radius = 0.5f;
  float suspensionDistance = 0.3f;  // rest length of the spring below the wheel's position
  float suspensionStiffness = 30.0f;  // per unit of body mass
  float dampingRelaxation = 4.0f;
  float dampingCompression = 3.0f;
  float frictionSlip = 2.0f;  // tyre grip: friction force = load × frictionSlip
  float rollInfluence = 0.1f;  // below 1 keeps tall vehicles from rolling over
  int axle = -1;               // which axle of its vehicle, from the front; -1 = none
  Handle<Transform> wheelModel;  // optional visual moved with the wheel

  // Inputs, set every step by whoever drives.
  float steerAngle = 0.0f;   // degrees, positive turns right
  float motorTorque = 0.0f;  // N·m
  float brakeTorque = 0.0f;  // N·m

  static void reflect(TypeBuilder<WheelCollider>& t) {
    t.field("radius", &WheelCollider::radius)
        .field("suspensionDistance", &WheelCollider::suspensionDistance)
        .field("suspensionStiffness", &WheelCollider::suspensionStiffness)
        .field("dampingRelaxation", &WheelCollider::dampingRelaxation)
        .field("dampingCompression", &WheelCollider::dampingCompression)
        .field("frictionSlip", &WheelCollider::frictionSlip)
        .field("rollInfluence", &WheelCollider::rollInfluence)
        .field("axle", &WheelCollider::axle)
        .field("wheelModel", &WheelCollider::wheelModel)
        .field("steerAngle", &WheelCollider::steerAngle)
        .field("motorTorque", &WheelCollider::motorTorque)
        .field("brakeTorque", &WheelCollider::brakeTorque);
  }

  // State after the last physics step.
  bool isGrounded() const { return grounded_; }
  float rpm() const { return rpm_; }
  Vec3 contactPoint() const { return contact_; }

  physics_detail::ShapeDesc shapeDesc() const override;

 private:
  friend class PhysicsWorld;
  bool grounded_ = false;
  float rpm_ = 0.0f;
  Vec3 contact_{0.0f};
};

}  // namespace lh
