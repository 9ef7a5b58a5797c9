// Building Bullet shapes, objects, bodies and joints from the components, and
// keeping their poses in step with the transforms.
#include "platform/physics/PhysicsWorldImpl.h"

namespace lh {

// --- building ---------------------------------------------------------------

void PhysicsWorld::Impl::removeObject(ColliderRec& c) {
  if (c.inWorld && c.object) world.removeCollisionObject(c.object.get());
  c.inWorld = false;
  if (c.isTrigger) dropTrigger(c);
}

void PhysicsWorld::Impl::removeBody(BodyRec& b) {
  // Constraints go first: Bullet must never solve one whose body left the world.
  for (auto& j : joints) {
    if ((j->a == &b || j->b == &b) && j->constraint) {
      world.removeConstraint(j->constraint.get());
      j->constraint.reset();
      j->joint->connected_ = false;
    }
  }
  if (b.vehicle) vehicleListDirty = true;
  b.vehicle.reset();
  b.raycaster.reset();
  if (b.inWorld && b.body) world.removeRigidBody(b.body.get());
  b.inWorld = false;
}

void PhysicsWorld::Impl::purgePairs(const ColliderRec* c) {
  std::erase_if(triggerPairs, [c](const Pair& p) { return p.a == c || p.b == c; });
  std::erase_if(contactPairs, [c](const Pair& p) { return p.a == c || p.b == c; });
}

void PhysicsWorld::Impl::unbindFromBody(ColliderRec& c) {
  if (!c.body) return;
  for (auto* list : {&c.body->solids, &c.body->triggers, &c.body->wheels}) std::erase(*list, &c);
  // Out of the world before the collider's shape goes away under it.
  removeBody(*c.body);
  c.body->dirty = bodiesDirty = true;
  c.body = nullptr;
  c.onBodyObject = false;
}

std::unique_ptr<btCollisionShape> PhysicsWorld::Impl::meshShape(ColliderRec& c) {
  btIndexedMesh im;
  im.m_numTriangles = static_cast<int>(c.meshIndices.size() / 3);
  im.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(c.meshIndices.data());
  im.m_triangleIndexStride = 3 * sizeof(int);
  im.m_numVertices = static_cast<int>(c.meshVertices.size());
  im.m_vertexBase = reinterpret_cast<const unsigned char*>(c.meshVertices.data());
  im.m_vertexStride = sizeof(btVector3);
  im.m_vertexType = PHY_FLOAT;
  im.m_indexType = PHY_INTEGER;
  c.meshArray = std::make_unique<btTriangleIndexVertexArray>();
  c.meshArray->addIndexedMesh(im, PHY_INTEGER);
  return std::make_unique<btBvhTriangleMeshShape>(c.meshArray.get(), true);
}

std::unique_ptr<btCollisionShape> PhysicsWorld::Impl::boxMesh(ColliderRec& c, const Vec3& h) {
  c.meshVertices.clear();
  for (int i = 0; i < 8; ++i)
    c.meshVertices.emplace_back(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
  // Two outward-facing triangles per face.
  c.meshIndices = {0, 2, 3, 0, 3, 1,  4, 5, 7, 4, 7, 6,  0, 1, 5, 0, 5, 4,
                   2, 6, 7, 2, 7, 3,  0, 4, 6, 0, 6, 2,  1, 3, 7, 1, 7, 5};
  return meshShape(c);
}

std::unique_ptr<btCollisionShape> PhysicsWorld::Impl::makeShape(ColliderRec& c) {
  const ShapeDesc& d = c.desc;
  const Vec3 s = glm::abs(c.collider->transform().lossyScale());
  switch (d.kind) {
    case ShapeKind::Box: {
      const Vec3 half = glm::max(glm::abs(d.size) * s * 0.5f, Vec3(0.001f));
      // Bullet's convex ray test loses centimetres on shapes hundreds of
      // metres across (wheels hop on a big ground slab); a triangle mesh
      // is exact, so large static slabs become one.
      if (!c.body && !c.isTrigger && std::max({half.x, half.y, half.z}) > kLargeSlab) return boxMesh(c, half);
      return std::make_unique<btBoxShape>(bt(half));
    }
    case ShapeKind::Sphere:
      return std::make_unique<btSphereShape>(std::max(0.001f, d.radius * std::max({s.x, s.y, s.z})));
    case ShapeKind::Capsule: {
      const int axis = std::clamp(d.direction, 0, 2);
      const float along = s[axis];
      const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
      const float r = std::max(0.001f, d.radius * across);
      const float h = std::max(0.0f, d.height * along - 2.0f * r);
      if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, h);
      if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, h);
      return std::make_unique<btCapsuleShape>(r, h);
    }
    case ShapeKind::Mesh: {
      auto* mesh = static_cast<MeshCollider*>(c.collider);
      c.meshVertices.clear();
      c.meshIndices.clear();
      for (const Vec3& v : mesh->vertices) c.meshVertices.push_back(bt(v * s));
      const std::size_t n = mesh->triangles.size() / 3 * 3;
      for (std::size_t i = 0; i < n; ++i) {
        const int k = mesh->triangles[i];
        if (k < 0 || static_cast<std::size_t>(k) >= mesh->vertices.size()) {
          Log::error(where(*c.collider) + ": triangle index " + std::to_string(k) + " is outside its " +
                     std::to_string(mesh->vertices.size()) + " vertices");
          return nullptr;
        }
        c.meshIndices.push_back(k);
      }
      if (c.meshIndices.empty()) {
        Log::error(where(*c.collider) + " has no shape: it needs at least one triangle");
        return nullptr;
      }
      return meshShape(c);
    }
    case ShapeKind::Wheel:
      return nullptr;
  }
  return nullptr;
}

// (Re)builds one collider's shape and, for statics and triggers, its object.
void PhysicsWorld::Impl::buildCollider(ColliderRec& c) {
  if (c.body) {
    removeBody(*c.body);
    c.body->dirty = bodiesDirty = true;
  }
  removeObject(c);
  c.object.reset();
  c.shape.reset();
  c.built = true;
  c.desc = c.collider->shapeDesc();
  c.isTrigger = c.collider->isTrigger();
  if (c.desc.kind == ShapeKind::Wheel) {
    if (!c.body) Log::error(where(*c.collider) + " has no rigid body on its object or above it; the wheel does nothing");
    if (c.body) c.body->dirty = bodiesDirty = true;
    return;
  }
  c.shape = makeShape(c);
  if (!c.shape) return;
  c.object = std::make_unique<btCollisionObject>();
  c.object->setCollisionShape(c.shape.get());
  c.object->setUserPointer(&c.owner);
  if (c.body && c.desc.kind == ShapeKind::Mesh) {
    Log::error(where(*c.collider) + " is a mesh on a rigid body; meshes are for static ground and roads");
    c.object.reset();
    c.shape.reset();
    return;
  }
  if (c.body) {
    c.body->dirty = bodiesDirty = true;
    refreshLocal(c);
    if (!c.isTrigger) return;  // part of the body's shape; the object is only a probe
  } else {
    c.chainVersion = chainVersion(&c.collider->gameObject(), nullptr);
    c.object->setWorldTransform(shapePose(*c.collider, c.desc));
  }
  if (c.isTrigger) c.object->setCollisionFlags(c.object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  c.object->setCollisionFlags(c.object->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
  // Triggers make no broadphase pairs at all: their overlaps are tested
  // exactly after each step instead of read from contact manifolds.
  world.addCollisionObject(c.object.get(), c.isTrigger ? kTriggerGroup : kSolidGroup,
                           c.isTrigger ? 0 : kSolidGroup | kQueryGroup);
  c.object->setActivationState(ISLAND_SLEEPING);
  c.inWorld = true;
  if (c.isTrigger) triggerListDirty = true;
  if (c.body) placeAttached(c);
}

void PhysicsWorld::Impl::refreshLocal(ColliderRec& c) {
  const Transform& bodyT = c.body->rb->transform();
  c.local = poseOf(bodyT).inverse() * shapePose(*c.collider, c.desc);
  c.chainVersion = chainVersion(&c.collider->gameObject(), &c.body->rb->gameObject());
}

btTransform PhysicsWorld::Impl::bodyPose(const BodyRec& b) const {
  return b.body ? b.body->getWorldTransform() : poseOf(b.rb->transform());
}

void PhysicsWorld::Impl::placeAttached(ColliderRec& c) {
  if (!c.object || !c.body) return;
  c.object->setWorldTransform(bodyPose(*c.body) * c.local);
  if (c.inWorld) world.updateSingleAabb(c.object.get());
}

void PhysicsWorld::Impl::applySettings(BodyRec& b, bool force) {
  Rigidbody& rb = *b.rb;
  btRigidBody& body = *b.body;
  const bool kinematicChanged = force || rb.isKinematic() != b.isKinematic;
  if (kinematicChanged || rb.mass() != b.mass) {
    const bool wasIn = b.inWorld;
    if (wasIn) world.removeRigidBody(&body);
    if (rb.isKinematic()) {
      body.setMassProps(0.0f, btVector3(0, 0, 0));
      body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      body.setLinearVelocity(btVector3(0, 0, 0));
      body.setAngularVelocity(btVector3(0, 0, 0));
      // Awake, and woken again whenever its transform is set: Bullet lets a
      // kinematic body that stood still for its deactivation time sleep, so
      // parked cars and standing people cost the step nothing.
      body.forceActivationState(ACTIVE_TAG);
      body.setDeactivationTime(0.0f);
      b.motion.pose = body.getWorldTransform();
    } else {
      const float m = std::max(rb.mass(), 0.0001f);
      btVector3 inertia(0, 0, 0);
      body.getCollisionShape()->calculateLocalInertia(m, inertia);
      if (b.solids.empty()) inertia = btVector3(m, m, m) * 0.4f;
      body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
      body.setMassProps(m, inertia);
      body.updateInertiaTensor();
      body.forceActivationState(b.vehicle || !b.wheels.empty() ? DISABLE_DEACTIVATION : ACTIVE_TAG);
      body.activate(true);
    }
    world.addRigidBody(&body, kSolidGroup, kSolidGroup | kQueryGroup);
    b.inWorld = true;
    b.isKinematic = rb.isKinematic();
    b.mass = rb.mass();
  }
  if (force || rb.drag() != b.drag || rb.angularDrag() != b.angularDrag) {
    body.setDamping(bulletDamping(rb.drag()), bulletDamping(rb.angularDrag()));
    b.drag = rb.drag();
    b.angularDrag = rb.angularDrag();
  }
  if (force || kinematicChanged || rb.useGravity() != b.useGravity) {
    if (rb.useGravity()) {
      body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
      body.setGravity(world.getGravity());
    } else {
      body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
      body.setGravity(btVector3(0, 0, 0));
    }
    b.useGravity = rb.useGravity();
  }
  if (force || rb.constraints() != b.constraints) {
    const int k = rb.constraints();
    body.setLinearFactor(btVector3(k & FreezePositionX ? 0 : 1, k & FreezePositionY ? 0 : 1, k & FreezePositionZ ? 0 : 1));
    body.setAngularFactor(btVector3(k & FreezeRotationX ? 0 : 1, k & FreezeRotationY ? 0 : 1, k & FreezeRotationZ ? 0 : 1));
    b.constraints = k;
  }
}

void PhysicsWorld::Impl::buildBody(BodyRec& b) {
  btVector3 linear(0, 0, 0), angular(0, 0, 0);
  if (b.body) {
    linear = b.body->getLinearVelocity();
    angular = b.body->getAngularVelocity();
  } else {
    linear = bt(b.rb->pendingVelocity_);
    angular = bt(b.rb->pendingAngular_);
  }
  removeBody(b);
  b.dirty = false;

  btCollisionShape* shape = nullptr;
  b.compound.reset();
  std::vector<ColliderRec*> usable;
  for (ColliderRec* c : b.solids)
    if (c->shape) usable.push_back(c);
  const bool direct = usable.size() == 1 && usable[0]->local.getOrigin().length2() < 1e-12f &&
                      usable[0]->local.getRotation().getAngle() < 1e-6f;
  if (direct) {
    shape = usable[0]->shape.get();
    usable[0]->childIndex = 0;
  } else if (!usable.empty()) {
    b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(usable.size()));
    for (std::size_t i = 0; i < usable.size(); ++i) {
      b.compound->addChildShape(usable[i]->local, usable[i]->shape.get());
      usable[i]->childIndex = static_cast<int>(i);
    }
    shape = b.compound.get();
  } else {
    if (!b.empty) b.empty = std::make_unique<btEmptyShape>();
    shape = b.empty.get();
  }
  b.solids = usable;  // colliders that failed to build stay out of the shape

  b.motion.pose = poseOf(b.rb->transform());
  btRigidBody::btRigidBodyConstructionInfo info(1.0f, &b.motion, shape);
  b.body = std::make_unique<btRigidBody>(info);
  b.body->setUserPointer(&b.owner);
  b.body->setWorldTransform(b.motion.pose);
  b.body->setInterpolationWorldTransform(b.motion.pose);
  b.chainVersion = chainVersion(&b.rb->gameObject(), nullptr);
  buildVehicle(b);
  applySettings(b, true);
  if (!b.isKinematic) {
    b.body->setLinearVelocity(linear);
    b.body->setAngularVelocity(angular);
  }
  for (ColliderRec* t : b.triggers) placeAttached(*t);
}

void PhysicsWorld::Impl::buildJoint(JointRec& j) {
  if (j.constraint) world.removeConstraint(j.constraint.get());
  j.constraint.reset();
  j.joint->connected_ = false;
  Rigidbody* own = j.joint->gameObject().getComponentInParent<Rigidbody>();
  Rigidbody* other = j.joint->connectedBody.get();
  j.a = own ? own->rec_ : nullptr;
  j.b = other ? other->rec_ : nullptr;
  if (!j.a || !j.b || !j.a->body || !j.b->body || j.a == j.b) return;
  const btVector3 pivotWorld = bt(j.joint->transform().transformPoint(j.joint->anchor));
  const btVector3 pivotA = j.a->body->getWorldTransform().inverse() * pivotWorld;
  const btVector3 pivotB = j.b->body->getWorldTransform().inverse() * pivotWorld;
  j.constraint = std::make_unique<btPoint2PointConstraint>(*j.a->body, *j.b->body, pivotA, pivotB);
  world.addConstraint(j.constraint.get(), true);
  j.joint->connected_ = true;
}

namespace {

bool settingsDiffer(const BodyRec& b) {
  const Rigidbody& rb = *b.rb;
  return rb.isKinematic() != b.isKinematic || rb.mass() != b.mass || rb.drag() != b.drag ||
         rb.angularDrag() != b.angularDrag || rb.useGravity() != b.useGravity || rb.constraints() != b.constraints;
}

}  // namespace

void PhysicsWorld::Impl::sync(bool checkSettings) {
  if (structureDirty) {
    structureDirty = false;
    bodiesDirty = true;  // new bodies among them
    for (auto& b : bodies) b->carriesBodies = false;
    for (auto& b : bodies)
      for (const GameObject* g = b->rb->gameObject().parent(); g; g = g->parent())
        if (const Rigidbody* above = g->getComponent<Rigidbody>(); above && above->rec_) above->rec_->carriesBodies = true;
    for (auto& c : colliders) {
      Rigidbody* rb = c->collider->attachedRigidbody();
      BodyRec* want = rb ? rb->rec_ : nullptr;
      if (want != c->body || !c->built) {
        unbindFromBody(*c);
        c->body = want;
        c->onBodyObject = want && &want->rb->gameObject() == &c->collider->gameObject();
        if (want) {
          const ShapeDesc d = c->collider->shapeDesc();
          auto& list = d.kind == ShapeKind::Wheel ? want->wheels : c->collider->isTrigger() ? want->triggers : want->solids;
          list.push_back(c.get());
          want->dirty = bodiesDirty = true;
        }
        c->built = false;
        unbuilt = true;
      }
    }
  }
  // Only the colliders a setter changed are compared; new ones are built
  // in the same pass, in the order of the list as ever.
  const bool compare = checkSettings && !changedColliders.empty();
  if (unbuilt || compare) {
    unbuilt = false;
    for (auto& c : colliders) {
      if (c->built) {
        if (!checkSettings || !c->settingsQueued) continue;
        const bool trig = c->collider->isTrigger();
        if (trig == c->isTrigger && c->collider->shapeDesc() == c->desc) continue;
        if (c->body && trig != c->isTrigger && c->desc.kind != ShapeKind::Wheel) {
          std::erase(c->body->solids, c.get());
          std::erase(c->body->triggers, c.get());
          (trig ? c->body->triggers : c->body->solids).push_back(c.get());
        }
      }
      buildCollider(*c);
    }
  }
  if (compare) {
    for (ColliderRec* c : changedColliders) c->settingsQueued = false;
    changedColliders.clear();
  }
  // A wheel's tuning is plain fields, read by the vehicle as it drives.
  if (checkSettings)
    for (BodyRec* b : vehicleBodies())
      for (ColliderRec* w : b->wheels)
        if (w->built && !(w->collider->shapeDesc() == w->desc)) buildCollider(*w);
  // The bodies are visited only when one needs building or its settings changed.
  if (bodiesDirty || (checkSettings && !changedBodies.empty())) {
    bodiesDirty = false;
    writeListDirty = true;
    for (auto& b : bodies) {
      if (b->dirty || !b->body) {
        buildBody(*b);
      } else if (checkSettings && b->settingsQueued && settingsDiffer(*b)) {
        applySettings(*b, false);
      }
    }
  }
  if (checkSettings) {
    for (BodyRec* b : changedBodies) b->settingsQueued = false;
    changedBodies.clear();
  }
  for (auto& j : joints)
    if (!j->constraint || !j->a || !j->b) buildJoint(*j);
}

void PhysicsWorld::Impl::track(const Transform& t, Owner o) {
  const ObjectTable::Id id = t.id();
  if (id.slot >= recordsAt.size()) recordsAt.resize(id.slot + 1);
  TrackedSlot& s = recordsAt[id.slot];
  if (s.generation != id.generation) {
    s.generation = id.generation;
    s.owners.clear();
  }
  s.owners.push_back(o);
  const_cast<Transform&>(t).watch();
}

void PhysicsWorld::Impl::untrack(const Transform& t, const void* rec) {
  const ObjectTable::Id id = t.id();
  if (id.slot >= recordsAt.size() || recordsAt[id.slot].generation != id.generation) return;
  std::vector<Owner>& owners = recordsAt[id.slot].owners;
  for (auto it = owners.begin(); it != owners.end(); ++it) {
    if (it->rec == rec) {
      owners.erase(it);
      return;
    }
  }
}

// Queues the records on a moved transform and on the watched ones under it
// (a parent's move moves them all); what did not really move is sorted out
// by the chain versions when they are read. After a reparenting the chain is
// another one whose version sum may happen to match, so it is always read.
void PhysicsWorld::Impl::markMoved(const Transform& t, bool reparented) {
  if (const std::vector<Owner>* owners = recordsOn(t)) {
    for (const Owner& o : *owners) {
      if (o.kind == OwnerKind::Body) {
        auto* b = static_cast<BodyRec*>(o.rec);
        if (reparented) b->chainVersion = ~0ull;
        if (b->posed) continue;
        b->posed = true;
        posedBodies.push_back(b);
        if (readingBodies) readBody(*b);
      } else {
        auto* c = static_cast<ColliderRec*>(o.rec);
        if (c->onBodyObject && c->body && !reparented) continue;
        if (reparented) c->chainVersion = ~0ull;
        if (!c->posed) c->posed = true, posedColliders.push_back(c);
      }
    }
  }
  for (const auto& child : t.gameObject().children())
    if (child->transform().watched()) markMoved(child->transform(), reparented);
}

// Places a body where its transform now says.
void PhysicsWorld::Impl::readBody(BodyRec& b) {
  if (!b.body) return;
  // A kinematic body is placed where its transform says, so comparing the
  // poses tells all; a dynamic one must not be sent back to the pose
  // physics itself gave its transform.
  if (!b.isKinematic) {
    const std::uint64_t v = chainVersion(&b.rb->gameObject(), nullptr);
    if (v == b.chainVersion) return;
    b.chainVersion = v;
  }
  // The new pose is written in place and compared with a copy of the old
  // one: built on the stack and copied over, it cost a stalled load per row.
  const btTransform before = b.motion.pose;
  const Transform& t = *b.transform;
  b.motion.pose.setRotation(bt(t.rotation()));
  b.motion.pose.setOrigin(bt(t.position()));
  if (b.isKinematic) {
    // Set again where it stands (walkers and animations do so every frame): no move, so it may sleep on.
    if (b.motion.pose == before) return;
    b.body->activate(true);
  } else {
    b.body->setWorldTransform(b.motion.pose);
    b.body->setInterpolationWorldTransform(b.motion.pose);
    b.body->activate(true);
    world.updateSingleAabb(b.body.get());
  }
}

void PhysicsWorld::Impl::readTransforms() {
  engine.takeMovedTransforms(movedTransforms);
  // The bodies queued since the last step come first, as they were queued
  // first; those on the moved transforms are read as they are found, while
  // their records are at hand (reading one changes nothing the search reads).
  for (BodyRec* b : posedBodies) {
    b->posed = false;
    readBody(*b);
  }
  posedBodies.clear();
  readingBodies = true;
  for (const Transform* t : movedTransforms) markMoved(*t);
  readingBodies = false;
  for (BodyRec* b : posedBodies) b->posed = false;
  posedBodies.clear();
  for (ColliderRec* c : posedColliders) {
    c->posed = false;
    if (!c->built || c->desc.kind == ShapeKind::Wheel) continue;
    if (c->body) {
      const std::uint64_t v = chainVersion(&c->collider->gameObject(), &c->body->rb->gameObject());
      if (v == c->chainVersion) continue;
      refreshLocal(*c);
      if (c->isTrigger) {
        // Its body may be asleep, and a sleeping body's triggers are not placed after the step.
        placeAttached(*c);
        continue;
      }
      btCompoundShape* comp = c->body->compound.get();
      if (comp && c->childIndex >= 0 && c->childIndex < comp->getNumChildShapes()) {
        comp->updateChildTransform(c->childIndex, c->local);
        // Woken, so that the step brings its box up to date (a sleeping body's is left alone).
        if (c->body->body) c->body->body->activate(true);
      } else {
        c->body->dirty = bodiesDirty = true;  // was a direct shape; needs a compound now
      }
    } else if (c->object) {
      const std::uint64_t v = chainVersion(&c->collider->gameObject(), nullptr);
      if (v == c->chainVersion) continue;
      c->chainVersion = v;
      c->object->setWorldTransform(shapePose(*c->collider, c->desc));
      if (c->inWorld) world.updateSingleAabb(c->object.get());
      if (c->isTrigger) moveInTriggerTree(*c);
    }
  }
  posedColliders.clear();
}

void PhysicsWorld::Impl::writeTransforms() {
  if (writeListDirty) {
    writeListDirty = false;
    writtenBodies.clear();
    for (auto& b : bodies)
      if (!b->isKinematic || !b->triggers.empty()) writtenBodies.push_back(b.get());
  }
  for (BodyRec* b : writtenBodies) {
    if (!b->body || !b->body->isActive()) continue;
    if (!b->isKinematic) {
      const btTransform& t = b->body->getWorldTransform();
      // Its own colliders ride with it; only bodies hanging below it must be read again.
      Transform& moved = b->rb->transform();
      moved.setPoseFromPhysics(lhv(t.getOrigin()), lhq(t.getRotation()));
      if (b->carriesBodies) markMoved(moved);
      b->chainVersion = chainVersion(&b->rb->gameObject(), nullptr);
      world.updateSingleAabb(b->body.get());
    }
    for (ColliderRec* t : b->triggers) placeAttached(*t);
  }
}

}  // namespace lh
