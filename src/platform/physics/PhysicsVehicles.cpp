// Ray-cast vehicles: a body's wheel colliders drive one Bullet vehicle.
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/BoxRay.h"
#include "platform/physics/WheelGround.h"

namespace lh {

namespace {

// Wheel rays of one vehicle: never triggers, never the vehicle itself, and
// the layer matrix of the vehicle's layer. Before each step one area query
// under the vehicle collects what its wheels could touch; the rays are then
// tested against those few objects instead of walking the whole broadphase.
// A ray that leaves the area (the body moved in between) falls back to the
// full world test. Road and ground meshes are cast into through the patch of
// their triangles under the wheels (WheelGround), boxes and bodies of boxes
// face by face (boxRayTest).
class WheelRaycaster final : public btVehicleRaycaster {
 public:
  WheelRaycaster(PhysicsWorld::Impl& impl, BodyRec& body) : impl_(impl), body_(body) {}

  void gather(const btRaycastVehicle& vehicle) {
    near_.clear();
    const btTransform& chassis = body_.body->getCenterOfMassTransform();
    lo_ = btVector3(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
    hi_ = -lo_;
    for (int i = 0; i < vehicle.getNumWheels(); ++i) {
      const btWheelInfo& w = vehicle.getWheelInfo(i);
      const btVector3 from = chassis * w.m_chassisConnectionPointCS;
      const btVector3 to = from + chassis.getBasis() * w.m_wheelDirectionCS * (w.getSuspensionRestLength() + w.m_wheelsRadius);
      lo_.setMin(from);
      lo_.setMin(to);
      hi_.setMax(from);
      hi_.setMax(to);
    }
    const btVector3 margin(kMargin, kMargin, kMargin);
    lo_ -= margin;
    hi_ += margin;
    RayFilter filter = makeFilter(lo_, hi_);
    Collector collect{filter, near_};
    impl_.broadphase.aabbTest(lo_, hi_, collect);
    candidates_.clear();
    for (btCollisionObject* o : near_) {
      Candidate& c = candidates_.emplace_back();
      c.object = o;
      c.patch = ground_.cover(*o, lo_, hi_);
      // A moving body's broadphase box runs far ahead of it; its shape's own
      // box, a centimetre wider for rounding, holds every point a ray can hit.
      o->getCollisionShape()->getAabb(o->getWorldTransform(), c.lo, c.hi);
      const btVector3 pad(0.01f, 0.01f, 0.01f);
      c.lo -= pad;
      c.hi += pad;
    }
    ground_.sweep();
    gathered_ = true;
  }
  void forget() { gathered_ = false; }

  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
    RayFilter cb = makeFilter(from, to);
    if (gathered_ && inside(from) && inside(to)) {
      btVector3 rayLo = from, rayHi = from;
      rayLo.setMin(to);
      rayHi.setMax(to);
      for (const Candidate& c : candidates_) {
        if (!TestAabbAgainstAabb2(rayLo, rayHi, c.lo, c.hi)) continue;
        const bool done = c.patch ? WheelGround::rayTest(*c.patch, from, to, cb)
                                  : physics_detail::boxRayTest(*c.object, from, to, cb);
        if (!done) {
          const btTransform fromT(btMatrix3x3::getIdentity(), from), toT(btMatrix3x3::getIdentity(), to);
          btCollisionWorld::rayTestSingle(fromT, toT, c.object, c.object->getCollisionShape(),
                                          c.object->getWorldTransform(), cb);
        }
        if (cb.m_closestHitFraction == 0.0f) break;
      }
    } else {
      impl_.world.rayTest(from, to, cb);
    }
    if (!cb.hasHit()) return nullptr;
    result.m_hitPointInWorld = cb.m_hitPointWorld;
    result.m_hitNormalInWorld = cb.m_hitNormalWorld.normalized();
    result.m_distFraction = cb.m_closestHitFraction;
    return const_cast<btCollisionObject*>(cb.m_collisionObject);
  }

 private:
  static constexpr float kMargin = 0.25f;  // metres around the wheels' rays

  struct Collector final : btBroadphaseAabbCallback {
    Collector(const RayFilter& f, std::vector<btCollisionObject*>& out) : filter(f), found(out) {}
    const RayFilter& filter;
    std::vector<btCollisionObject*>& found;
    bool process(const btBroadphaseProxy* proxy) override {
      auto* p = const_cast<btBroadphaseProxy*>(proxy);
      if (filter.needsCollision(p)) found.push_back(static_cast<btCollisionObject*>(p->m_clientObject));
      return true;
    }
  };

  RayFilter makeFilter(const btVector3& from, const btVector3& to) const {
    RayFilter cb(from, to);
    cb.exclude = body_.body.get();
    cb.layerRules = &impl_;
    cb.ownLayer = body_.rb->gameObject().layer();
    return cb;
  }
  bool inside(const btVector3& p) const {
    return p.x() >= lo_.x() && p.y() >= lo_.y() && p.z() >= lo_.z() && p.x() <= hi_.x() && p.y() <= hi_.y() &&
           p.z() <= hi_.z();
  }

  PhysicsWorld::Impl& impl_;
  BodyRec& body_;
  // What a wheel ray may meet this step: an object near the wheels, its
  // patch of triangles (if a mesh) and the box round its shape.
  struct Candidate {
    btCollisionObject* object;
    const WheelGround::Patch* patch;
    btVector3 lo, hi;
  };
  std::vector<btCollisionObject*> near_;
  std::vector<Candidate> candidates_;
  WheelGround ground_;
  btVector3 lo_{0, 0, 0}, hi_{0, 0, 0};
  bool gathered_ = false;
};

}  // namespace

void PhysicsWorld::Impl::buildVehicle(BodyRec& b) {
  if (b.wheels.empty()) return;
  b.raycaster = std::make_unique<WheelRaycaster>(*this, b);
  btRaycastVehicle::btVehicleTuning tuning;
  b.vehicle = std::make_unique<btRaycastVehicle>(tuning, b.body.get(), b.raycaster.get());
  b.vehicle->setCoordinateSystem(0, 1, 2);
  const float weight = std::max(b.rb->mass(), 1.0f) * 9.81f;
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
  vehicleListDirty = true;
}

const std::vector<BodyRec*>& PhysicsWorld::Impl::vehicleBodies() {
  if (vehicleListDirty) {
    vehicleListDirty = false;
    vehicles.clear();
    for (auto& b : bodies)
      if (b->vehicle) vehicles.push_back(b.get());
  }
  return vehicles;
}

void PhysicsWorld::Impl::applyWheels(float dt) {
  for (BodyRec* b : vehicleBodies()) {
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

void PhysicsWorld::Impl::driveVehicles(float dt) {
  for (BodyRec* b : vehicleBodies()) {
    if (b->isKinematic) continue;
    auto* rays = static_cast<WheelRaycaster*>(b->raycaster.get());
    rays->gather(*b->vehicle);
    b->vehicle->updateVehicle(dt);
    rays->forget();
  }
}

void PhysicsWorld::Impl::readWheels(float dt) {
  for (BodyRec* b : vehicleBodies()) {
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
