// Ray-cast vehicles: a body's wheel colliders drive one Bullet vehicle.
#include "platform/physics/PhysicsWorldImpl.h"

namespace lh {

namespace {

// Wheel rays of one vehicle: never triggers, never the vehicle itself, and
// the layer matrix of the vehicle's layer.
class WheelRaycaster final : public btVehicleRaycaster {
 public:
  WheelRaycaster(PhysicsWorld::Impl& impl, BodyRec& body) : impl_(impl), body_(body) {}
  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
    RayFilter cb(from, to);
    cb.exclude = body_.body.get();
    cb.layerRules = &impl_;
    cb.ownLayer = body_.rb->gameObject().layer();
    impl_.world.rayTest(from, to, cb);
    if (!cb.hasHit()) return nullptr;
    result.m_hitPointInWorld = cb.m_hitPointWorld;
    result.m_hitNormalInWorld = cb.m_hitNormalWorld.normalized();
    result.m_distFraction = cb.m_closestHitFraction;
    return const_cast<btCollisionObject*>(cb.m_collisionObject);
  }

 private:
  PhysicsWorld::Impl& impl_;
  BodyRec& body_;
};

}  // namespace

void PhysicsWorld::Impl::buildVehicle(BodyRec& b) {
  if (b.wheels.empty()) return;
  b.raycaster = std::make_unique<WheelRaycaster>(*this, b);
  btRaycastVehicle::btVehicleTuning tuning;
  b.vehicle = std::make_unique<btRaycastVehicle>(tuning, b.body.get(), b.raycaster.get());
  b.vehicle->setCoordinateSystem(0, 1, 2);
  const float weight = std::max(b.rb->mass, 1.0f) * 9.81f;
  for (ColliderRec* c : b.wheels) {
    auto& w = *static_cast<WheelCollider*>(c->collider);
    refreshLocal(*c);
    btRaycastVehicle::btVehicleTuning t;
    t.m_suspensionStiffness = w.suspensionStiffness;
    t.m_suspensionDamping = w.dampingRelaxation;
    t.m_suspensionCompression = w.dampingCompression;
    t.m_frictionSlip = w.frictionSlip;
    t.m_maxSuspensionTravelCm = std::max(1.0f, w.suspensionDistance * 100.0f * 1.5f);
    t.m_maxSuspensionForce = weight * 4.0f;
    btWheelInfo& info = b.vehicle->addWheel(c->local.getOrigin(), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                                            std::max(0.01f, w.suspensionDistance), std::max(0.01f, w.radius), t,
                                            w.axle == 0);
    info.m_rollInfluence = w.rollInfluence;
    c->childIndex = b.vehicle->getNumWheels() - 1;
  }
  b.body->setActivationState(DISABLE_DEACTIVATION);
}

void PhysicsWorld::Impl::applyWheels(float dt) {
  for (auto& b : bodies) {
    if (!b->vehicle) continue;
    for (ColliderRec* c : b->wheels) {
      const auto& w = *static_cast<const WheelCollider*>(c->collider);
      const int i = c->childIndex;
      if (i < 0 || i >= b->vehicle->getNumWheels()) continue;
      const float r = std::max(0.01f, w.radius);
      b->vehicle->setSteeringValue(glm::radians(w.steerAngle), i);
      b->vehicle->applyEngineForce(w.motorTorque / r, i);
      // Bullet's brake is the largest rolling impulse a wheel may take per step.
      b->vehicle->setBrake(std::max(0.0f, w.brakeTorque) / r * dt, i);
    }
  }
}

void PhysicsWorld::Impl::readWheels(float dt) {
  for (auto& b : bodies) {
    if (!b->vehicle) continue;
    for (ColliderRec* c : b->wheels) {
      auto& w = *static_cast<WheelCollider*>(c->collider);
      const int i = c->childIndex;
      if (i < 0 || i >= b->vehicle->getNumWheels()) continue;
      const btWheelInfo& info = b->vehicle->getWheelInfo(i);
      w.grounded_ = info.m_raycastInfo.m_isInContact;
      w.contact_ = lhv(info.m_raycastInfo.m_contactPointWS);
      w.rpm_ = info.m_deltaRotation / dt / (2.0f * glm::pi<float>()) * 60.0f;
      if (Transform* model = w.wheelModel.get()) {
        b->vehicle->updateWheelTransform(i, true);
        const btTransform& t = b->vehicle->getWheelTransformWS(i);
        model->setPositionAndRotation(lhv(t.getOrigin()), lhq(t.getRotation()));
      }
    }
  }
}

}  // namespace lh
