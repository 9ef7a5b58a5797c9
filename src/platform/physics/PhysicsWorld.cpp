// The physics module on Bullet: its life, the order of a fixed step, and the
// calls the components make on it.
#include "platform/physics/PhysicsWorldImpl.h"

namespace lh {

// --- the module ---------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {}
// Components can outlive the module, so each loses its pointer to a record about to be freed. With
// a null rec_, later calls such as velocityOf and setVelocityOf fall back on the component's own
// pending values.
PhysicsWorld::~PhysicsWorld() {
  for (auto& c : impl_->colliders) c->collider->rec_ = nullptr;
  for (auto& b : impl_->bodies) b->rb->rec_ = nullptr;
}

Vec3 PhysicsWorld::gravity() const { return lhv(impl_->world.getGravity()); }
void PhysicsWorld::setGravity(const Vec3& g) {
  impl_->world.setGravity(bt(g));
  // Bullet's world call passes gravity on to active bodies only; this loop also reaches the
  // sleeping ones. It does not wake them.
  for (auto& b : impl_->bodies)
    if (b->body && b->useGravity && !b->isKinematic) b->body->setGravity(bt(g));
}

int PhysicsWorld::bodyCount() const { return static_cast<int>(impl_->bodies.size()); }
int PhysicsWorld::colliderCount() const { return static_cast<int>(impl_->colliders.size()); }

void PhysicsWorld::fixedStep(float dt) {
  Impl& m = *impl_;
  m.sync(true);
  m.readTransforms();
  m.applyWheels(dt);
  // Wheels push before the integration rather than as a Bullet action after
  // it, so that a truck at rest reads zero velocity instead of its last
  // suspension impulse.
  m.driveVehicles(dt);
  // Taken after the wheels have pushed but before the solver runs, so it holds the speed a body
  // brings into this step's collisions.
  for (auto& b : m.bodies)
    if (b->body) b->velocityBeforeStep = b->body->getLinearVelocity();
  // Layer and matrix changes only raise a flag, so however many came since the last step, the
  // pairs are gone through once, before Bullet works out contacts.
  if (m.pairsStale) m.refreshPairs();
  // With the substep as long as the step and at most one allowed, Bullet runs exactly one: for dt
  // 0.02 its clock gains 0.02, spends 0.02 and carries nothing over.
  m.world.stepSimulation(dt, 1, dt);
  m.writeTransforms();
  m.readWheels(dt);
  // Last step's pairs move aside (their storage swapped, not reallocated).
  std::swap(m.previousTriggerPairs, m.triggerPairs);
  std::swap(m.previousContactPairs, m.contactPairs);
  m.triggerPairs.clear();
  m.contactPairs.clear();
  m.findTriggers(m.triggerPairs);
  m.findContacts(m.contactPairs);
  m.deliver(m.previousTriggerPairs, m.previousContactPairs);
}

void PhysicsWorld::parentChanged(GameObject& object) {
  Transform& t = object.transform();
  if (!t.watched()) return;  // nothing of physics hangs from it
  if (Transform* p = t.parent()) p->watch();
  impl_->structureDirty = true;  // its colliders may belong to another body now
  impl_->markMoved(t, true);
}

void PhysicsWorld::layerChanged(GameObject& object) {
  if (object.transform().watched()) impl_->pairsStale = true;  // a collider or body is on it
}

// Attaching twice does nothing. The new collider has only a record so far; the dirty flag leaves
// the rest to later work.
void PhysicsWorld::attach(Collider& c) {
  if (c.rec_) return;
  auto rec = std::make_unique<ColliderRec>();
  rec->collider = &c;
  rec->owner.rec = rec.get();
  rec->serial = impl_->nextSerial++;
  c.rec_ = rec.get();
  impl_->track(c.transform(), rec->owner);
  // The record stays at its heap address when the vector takes it or grows, so the raw pointers in
  // rec_ and owner hold until detach erases it.
  impl_->colliders.push_back(std::move(rec));
  impl_->structureDirty = true;
}

// Raw pointers to the record sit in several lists, so each is cleared before the last line frees
// it. The posed and settingsQueued flags spare a search of lists the record is not in.
void PhysicsWorld::detach(Collider& c) {
  ColliderRec* rec = c.rec_;
  if (!rec) return;
  impl_->untrack(c.transform(), rec);
  if (rec->posed) std::erase(impl_->posedColliders, rec);
  if (rec->settingsQueued) std::erase(impl_->changedColliders, rec);
  impl_->purgePairs(rec);
  impl_->unbindFromBody(*rec);
  impl_->removeObject(*rec);
  c.rec_ = nullptr;
  std::erase_if(impl_->colliders, [rec](const auto& p) { return p.get() == rec; });
}

void PhysicsWorld::attach(Rigidbody& rb) {
  if (rb.rec_) return;
  auto rec = std::make_unique<BodyRec>();
  rec->rb = &rb;
  rec->transform = &rb.transform();
  rec->owner.rec = rec.get();
  rb.rec_ = rec.get();
  impl_->track(rb.transform(), rec->owner);
  impl_->bodies.push_back(std::move(rec));
  impl_->structureDirty = true;
}

void PhysicsWorld::detach(Rigidbody& rb) {
  BodyRec* rec = rb.rec_;
  if (!rec) return;
  impl_->untrack(rb.transform(), rec);
  if (rec->posed) std::erase(impl_->posedBodies, rec);
  if (rec->settingsQueued) std::erase(impl_->changedBodies, rec);
  // The last velocities move to the pending fields, which velocityOf and angularVelocityOf read
  // once the body is gone.
  if (rec->body) {
    rb.pendingVelocity_ = lhv(rec->body->getLinearVelocity());
    rb.pendingAngular_ = lhv(rec->body->getAngularVelocity());
  }
  // Bullet's world and the constraint refer to the body by plain pointer, so the constraint leaves
  // the world and is freed before removeBody below. The joint's record stays, unconnected.
  for (auto& j : impl_->joints) {
    if (j->a == rec || j->b == rec) {
      if (j->constraint) impl_->world.removeConstraint(j->constraint.get());
      j->constraint.reset();
      j->a = j->b = nullptr;
      j->joint->connected_ = false;
    }
  }
  // The body's colliders outlive it: they let go of the record and count as unbuilt, and
  // structureDirty below has them sorted out afresh.
  for (auto& c : impl_->colliders) {
    if (c->body == rec) {
      impl_->removeObject(*c);
      c->body = nullptr;
      c->onBodyObject = false;
      c->built = false;
    }
  }
  impl_->removeBody(*rec);
  impl_->writeListDirty = true;
  rb.rec_ = nullptr;
  std::erase_if(impl_->bodies, [rec](const auto& p) { return p.get() == rec; });
  impl_->structureDirty = true;
}

// A hitch keeps no pointer to its record, so a duplicate is found by searching the list.
void PhysicsWorld::attach(HitchJoint& j) {
  for (auto& r : impl_->joints)
    if (r->joint == &j) return;
  auto rec = std::make_unique<JointRec>();
  rec->joint = &j;
  impl_->joints.push_back(std::move(rec));
}

void PhysicsWorld::detach(HitchJoint& j) {
  auto& v = impl_->joints;
  // The constraint must leave Bullet's world before erasing the record destroys it.
  for (auto& r : v)
    if (r->joint == &j && r->constraint) impl_->world.removeConstraint(r->constraint.get());
  std::erase_if(v, [&j](const auto& r) { return r->joint == &j; });
  j.connected_ = false;
}

Vec3 PhysicsWorld::velocityOf(const Rigidbody& rb) const {
  return rb.rec_ && rb.rec_->body ? lhv(rb.rec_->body->getLinearVelocity()) : rb.pendingVelocity_;
}

Vec3 PhysicsWorld::angularVelocityOf(const Rigidbody& rb) const {
  return rb.rec_ && rb.rec_->body ? lhv(rb.rec_->body->getAngularVelocity()) : rb.pendingAngular_;
}

// The pending value is written first, so a velocity set before the body exists is kept. A
// kinematic body takes only that pending value.
void PhysicsWorld::setVelocityOf(Rigidbody& rb, const Vec3& v, bool angular) {
  (angular ? rb.pendingAngular_ : rb.pendingVelocity_) = v;
  BodyRec* rec = rb.rec_;
  if (!rec || !rec->body || rec->isKinematic) return;
  if (angular) rec->body->setAngularVelocity(bt(v));
  else rec->body->setLinearVelocity(bt(v));
  // Setting a velocity does not wake a sleeping body in Bullet, and a sleeping one would not move.
  rec->body->activate(true);
}

// Unlike a velocity, a force on a body not yet built, or on a kinematic one, is dropped.
void PhysicsWorld::applyForce(Rigidbody& rb, const Vec3& f, ForceMode mode, bool torque) {
  BodyRec* rec = rb.rec_;
  if (!rec || !rec->body || rec->isKinematic) return;
  btRigidBody& body = *rec->body;
  const float m = std::max(rb.mass(), 0.0001f);
  const float dt = Time::kFixedDeltaTime;
  btVector3 v = bt(f);
  body.activate(true);
  if (torque) {
    // Force and Impulse go through the body's inertia; the other two modes change the spin
    // directly. Acceleration is spread over a fixed step: 5 with a step of 0.02 adds 0.1, while
    // VelocityChange adds the full 5.
    if (mode == ForceMode::Force) body.applyTorque(v);
    else if (mode == ForceMode::Impulse) body.applyTorqueImpulse(v);
    else body.setAngularVelocity(body.getAngularVelocity() + v * (mode == ForceMode::Acceleration ? dt : 1.0f));
    return;
  }
  switch (mode) {
    case ForceMode::Force: body.applyCentralForce(v); break;
    // Bullet divides by mass again, so mass cancels out: 2 on a 1000 kg body becomes a force of
    // 2000 and speeds it up by 2.
    case ForceMode::Acceleration: body.applyCentralForce(v * m); break;
    case ForceMode::Impulse: body.applyCentralImpulse(v); break;
    case ForceMode::VelocityChange: body.setLinearVelocity(body.getLinearVelocity() + v); break;
  }
}

// The flag keeps a record in the queue once, however many settings change before the queue is
// worked through.
void PhysicsWorld::settingsChanged(Collider& c) {
  ColliderRec* rec = c.rec_;
  if (!rec || rec->settingsQueued) return;
  rec->settingsQueued = true;
  impl_->changedColliders.push_back(rec);
}

void PhysicsWorld::settingsChanged(Rigidbody& rb) {
  BodyRec* rec = rb.rec_;
  if (!rec || rec->settingsQueued) return;
  rec->settingsQueued = true;
  impl_->changedBodies.push_back(rec);
}

// Applied at once instead of queued, so calls made right after this one already meet the new
// state.
void PhysicsWorld::applyKinematic(Rigidbody& rb) {
  BodyRec* rec = rb.rec_;
  if (rec && rec->body) impl_->applySettings(*rec, false);
  impl_->writeListDirty = true;
}

}  // namespace lh
