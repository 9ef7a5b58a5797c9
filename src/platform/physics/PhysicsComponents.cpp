// The physics components' side: shape settings and hand-offs to the module.
#include "platform/physics/PhysicsWorld.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace lh {

using namespace physics_detail;

// --- components ------------------------------------------------------------------------

namespace {
// Looks the module up afresh on each call and yields null when the engine has none, so callers
// test the result before using it.
PhysicsWorld* worldOf(const Component& c) { return c.engine().module<PhysicsWorld>(); }
}  // namespace

// Walks from the collider's own object up through its parents, and the nearest active, enabled
// Rigidbody wins. A disabled one is passed over rather than ending the search, so a body further
// up can still be found; null means there is none.
Rigidbody* Collider::attachedRigidbody() const {
  for (const GameObject* g = &gameObject(); g; g = g->parent()) {
    if (auto* rb = g->getComponent<Rigidbody>()) {
      if (rb->isActiveAndEnabled()) return rb;
    }
  }
  return nullptr;
}

void Collider::onEnable() {
  if (PhysicsWorld* w = worldOf(*this)) w->attach(*this);
}
void Collider::onDisable() {
  if (PhysicsWorld* w = worldOf(*this)) w->detach(*this);
}
void Collider::setTrigger(bool on) { change(isTrigger_, on); }
void Collider::settingsChanged() {
  if (!rec_) return;  // read whole when it joins the world
  if (PhysicsWorld* w = worldOf(*this)) w->settingsChanged(*this);
}

ShapeDesc BoxCollider::shapeDesc() const {
  ShapeDesc d;
  d.kind = ShapeKind::Box;
  d.center = center_;
  d.size = size_;
  return d;
}
ShapeDesc SphereCollider::shapeDesc() const {
  ShapeDesc d;
  d.kind = ShapeKind::Sphere;
  d.center = center_;
  d.radius = radius_;
  return d;
}
ShapeDesc CapsuleCollider::shapeDesc() const {
  ShapeDesc d;
  d.kind = ShapeKind::Capsule;
  d.center = center_;
  d.radius = radius_;
  d.height = height_;
  d.direction = direction_;
  return d;
}
ShapeDesc MeshCollider::shapeDesc() const {
  ShapeDesc d;
  d.kind = ShapeKind::Mesh;
  // Folds the revision and both element counts into one number: revision 2 with 4 vertices and 6
  // indices gives 2 + 4 * 1000003 + 6 = 4000020. An edit that keeps both counts shows up here only
  // through revision_.
  d.meshRevision = revision_ + vertices.size() * 1000003u + triangles.size();
  return d;
}
void MeshCollider::setFlatGround(float sizeX, float sizeZ) {
  // The sizes are full widths centred on the origin: 10 by 4 puts corners at x = ±5, z = ±2, all
  // at y = 0.
  const float x = sizeX * 0.5f, z = sizeZ * 0.5f;
  vertices = {{-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}};
  // With positive sizes both triangles wind so that their right-hand normal points up +y; swapping
  // two indices would turn a face downwards.
  triangles = {0, 2, 1, 0, 3, 2};
  markChanged();
}
ShapeDesc WheelCollider::shapeDesc() const {
  ShapeDesc d;
  d.kind = ShapeKind::Wheel;
  d.radius = radius;
  // For a wheel, size carries suspension and friction settings, not extents, so whatever reads it
  // must look at kind first and keep this order.
  d.size = Vec3(suspensionDistance, suspensionStiffness, frictionSlip);
  d.tuning = Vec4(dampingRelaxation, dampingCompression, rollInfluence, static_cast<float>(axle));
  return d;
}

void Rigidbody::onEnable() {
  if (PhysicsWorld* w = worldOf(*this)) w->attach(*this);
}
void Rigidbody::onDisable() {
  if (PhysicsWorld* w = worldOf(*this)) w->detach(*this);
}
Vec3 Rigidbody::velocity() const {
  // Until the body has a record, the pending value answers instead of the world.
  PhysicsWorld* w = rec_ ? worldOf(*this) : nullptr;
  return w ? w->velocityOf(*this) : pendingVelocity_;
}
void Rigidbody::setVelocity(const Vec3& v) {
  // The last argument picks the angular velocity when true, the linear one when false.
  if (PhysicsWorld* w = worldOf(*this)) w->setVelocityOf(*this, v, false);
  else pendingVelocity_ = v;
}
Vec3 Rigidbody::angularVelocity() const {
  PhysicsWorld* w = rec_ ? worldOf(*this) : nullptr;
  return w ? w->angularVelocityOf(*this) : pendingAngular_;
}
void Rigidbody::setAngularVelocity(const Vec3& v) {
  if (PhysicsWorld* w = worldOf(*this)) w->setVelocityOf(*this, v, true);
  else pendingAngular_ = v;
}
void Rigidbody::addForce(const Vec3& force, ForceMode mode) {
  // Without a physics module the force is dropped, not kept for later as a velocity is.
  if (PhysicsWorld* w = worldOf(*this)) w->applyForce(*this, force, mode, false);
}
void Rigidbody::addTorque(const Vec3& torque, ForceMode mode) {
  if (PhysicsWorld* w = worldOf(*this)) w->applyForce(*this, torque, mode, true);
}
void Rigidbody::setKinematic(bool on) {
  // Stored before the call below, which is handed only the body and no flag.
  isKinematic_ = on;
  if (on) pendingVelocity_ = pendingAngular_ = Vec3(0.0f);
  if (PhysicsWorld* w = worldOf(*this)) w->applyKinematic(*this);
}
namespace {
// Reports whether the value really changed, so setting the same mass twice notifies the world at
// most once.
template <class V>
bool store(V& setting, const V& value) {
  if (setting == value) return false;
  setting = value;
  return true;
}
}  // namespace
void Rigidbody::setMass(float m) {
  if (store(mass_, m)) settingsChanged();
}
void Rigidbody::setDrag(float d) {
  if (store(drag_, d)) settingsChanged();
}
void Rigidbody::setAngularDrag(float d) {
  if (store(angularDrag_, d)) settingsChanged();
}
void Rigidbody::setUseGravity(bool on) {
  if (store(useGravity_, on)) settingsChanged();
}
void Rigidbody::setConstraints(int bits) {
  if (store(constraints_, bits)) settingsChanged();
}
void Rigidbody::settingsChanged() {
  if (!rec_) return;  // read whole when it joins the world
  if (PhysicsWorld* w = worldOf(*this)) w->settingsChanged(*this);
}

void HitchJoint::onEnable() {
  if (PhysicsWorld* w = worldOf(*this)) w->attach(*this);
}
void HitchJoint::onDisable() {
  if (PhysicsWorld* w = worldOf(*this)) w->detach(*this);
}

void installPhysics(Engine& engine) {
  // A repeated call leaves the existing world in place; otherwise the engine takes ownership of
  // the new one.
  if (engine.module<PhysicsWorld>()) return;
  engine.addModule(std::make_unique<PhysicsWorld>(engine));
}

void registerPhysicsTypes(TypeRegistry& registry) {
  registry.add<Collider>();
  registry.add<Rigidbody>();
  registry.add<BoxCollider>();
  registry.add<SphereCollider>();
  registry.add<CapsuleCollider>();
  registry.add<MeshCollider>();
  registry.add<WheelCollider>();
  registry.add<HitchJoint>();
}

}  // namespace lh
