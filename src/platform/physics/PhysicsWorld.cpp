// The physics module on Bullet. Bullet types stay in this file; the
// components only see the records through opaque pointers.
#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ScriptError.h"

namespace lh {
namespace physics_detail {

struct BodyRec;

// What a Bullet object's user pointer names.
enum class OwnerKind { Collider, Body };

struct Owner {
  OwnerKind kind;
  void* rec;
};

// Explicit filter groups: every object is added with one, so nothing lands in
// Bullet's default groups (where kinematic bodies and triggers miss each other).
constexpr int kSolidGroup = 1;
constexpr int kTriggerGroup = 2;
constexpr int kQueryGroup = 4;

struct ColliderRec {
  Collider* collider = nullptr;
  Owner owner{OwnerKind::Collider, nullptr};
  std::uint64_t serial = 0;
  BodyRec* body = nullptr;
  GameObject* parentSeen = nullptr;
  ShapeDesc desc;
  bool isTrigger = false;
  bool built = false;
  std::unique_ptr<btCollisionShape> shape;
  std::vector<btVector3> meshVertices;
  std::vector<int> meshIndices;
  std::unique_ptr<btTriangleIndexVertexArray> meshArray;
  // In the world for statics and triggers; a loose probe for a body's solids.
  std::unique_ptr<btCollisionObject> object;
  bool inWorld = false;
  btTransform local = btTransform::getIdentity();  // relative to the body
  std::uint64_t chainVersion = ~0ull;
  int childIndex = -1;
};

struct MotionState final : btMotionState {
  btTransform pose = btTransform::getIdentity();
  void getWorldTransform(btTransform& t) const override { t = pose; }
  void setWorldTransform(const btTransform& t) override { pose = t; }
};

struct BodyRec {
  Rigidbody* rb = nullptr;
  Owner owner{OwnerKind::Body, nullptr};
  std::unique_ptr<btRigidBody> body;
  MotionState motion;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btEmptyShape> empty;
  std::vector<ColliderRec*> solids;
  std::vector<ColliderRec*> triggers;
  std::vector<ColliderRec*> wheels;
  std::unique_ptr<btVehicleRaycaster> raycaster;
  std::unique_ptr<btRaycastVehicle> vehicle;
  bool dirty = true;
  bool inWorld = false;
  // The settings last applied.
  float mass = -1.0f, drag = -1.0f, angularDrag = -1.0f;
  bool useGravity = true, isKinematic = false;
  int constraints = -1;
  std::uint64_t chainVersion = ~0ull;
  btVector3 velocityBeforeStep{0, 0, 0};  // collisions report the speed of the impact
};

struct JointRec {
  HitchJoint* joint = nullptr;
  std::unique_ptr<btTypedConstraint> constraint;
  BodyRec* a = nullptr;
  BodyRec* b = nullptr;
};

}  // namespace physics_detail

using namespace physics_detail;

namespace {

btVector3 bt(const Vec3& v) { return {v.x, v.y, v.z}; }
Vec3 lhv(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion bt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
Quat lhq(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

std::uint64_t chainVersion(const GameObject* g, const GameObject* stop) {
  std::uint64_t s = 0;
  for (; g && g != stop; g = g->parent()) s += g->transform().version() + 1;
  return s;
}

btTransform poseOf(const Transform& t) { return btTransform(bt(t.rotation()), bt(t.position())); }

// The world pose of a collider's shape (its transform moved by its centre).
btTransform shapePose(const Collider& c, const ShapeDesc& d) {
  const Transform& t = c.transform();
  return btTransform(bt(t.rotation()), bt(t.transformPoint(d.center)));
}

const Owner* ownerOf(const btCollisionObject* o) { return o ? static_cast<const Owner*>(o->getUserPointer()) : nullptr; }

std::string where(const Component& c) { return c.typeName() + " on '" + c.gameObject().path() + "'"; }

float bulletDamping(float drag) {
  // Per step the velocity is divided by (1 + drag × dt); Bullet multiplies by
  // (1 − damping)^dt, so the two agree at the fixed step.
  if (drag <= 0.0f) return 0.0f;
  const float dt = Time::kFixedDeltaTime;
  const float perStep = 1.0f / (1.0f + drag * dt);
  return std::clamp(1.0f - std::pow(perStep, 1.0f / dt), 0.0f, 1.0f);
}

}  // namespace

// Dispatcher that applies the layer matrix to every pair, every step, so a
// change of the matrix takes effect at once.
class LayerDispatcher final : public btCollisionDispatcher {
 public:
  LayerDispatcher(btCollisionConfiguration* c, const std::array<std::uint32_t, 32>& matrix)
      : btCollisionDispatcher(c), matrix_(matrix) {}
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;

 private:
  const std::array<std::uint32_t, 32>& matrix_;
};

struct PhysicsWorld::Impl {
  explicit Impl(Engine& e)
      : engine(e),
        dispatcher(&config, layerMatrix),
        world(&dispatcher, &broadphase, &solver, &config) {
    layerMatrix.fill(kAllLayers);
    world.setGravity(btVector3(0, -9.81f, 0));
    world.setForceUpdateAllAabbs(false);
    world.setLatencyMotionStateInterpolation(false);
  }
  ~Impl() {
    for (auto& j : joints)
      if (j->constraint) world.removeConstraint(j->constraint.get());
    for (auto& b : bodies) removeBody(*b);
    for (auto& c : colliders) removeObject(*c);
  }

  Engine& engine;
  std::array<std::uint32_t, 32> layerMatrix{};
  btDefaultCollisionConfiguration config;
  LayerDispatcher dispatcher;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world;

  std::vector<std::unique_ptr<ColliderRec>> colliders;
  std::vector<std::unique_ptr<BodyRec>> bodies;
  std::vector<std::unique_ptr<JointRec>> joints;
  std::uint64_t nextSerial = 1;
  bool structureDirty = true;

  struct Pair {
    ColliderRec* a;  // the trigger (or the first of two triggers)
    ColliderRec* b;
    bool operator==(const Pair&) const = default;
  };
  std::vector<Pair> triggerPairs;    // overlapping after the last step
  std::vector<Pair> contactPairs;    // touching after the last step

  static int layerOf(const ColliderRec& c) { return c.collider->gameObject().layer(); }
  bool layersMeet(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return true;
    return (layerMatrix[static_cast<std::size_t>(a)] >> b) & 1u;
  }

  // --- building ---------------------------------------------------------------

  void removeObject(ColliderRec& c) {
    if (c.inWorld && c.object) world.removeCollisionObject(c.object.get());
    c.inWorld = false;
  }

  void removeBody(BodyRec& b) {
    // Constraints go first: Bullet must never solve one whose body left the world.
    for (auto& j : joints) {
      if ((j->a == &b || j->b == &b) && j->constraint) {
        world.removeConstraint(j->constraint.get());
        j->constraint.reset();
        j->joint->connected_ = false;
      }
    }
    b.vehicle.reset();
    b.raycaster.reset();
    if (b.inWorld && b.body) world.removeRigidBody(b.body.get());
    b.inWorld = false;
  }

  void purgePairs(const ColliderRec* c) {
    std::erase_if(triggerPairs, [c](const Pair& p) { return p.a == c || p.b == c; });
    std::erase_if(contactPairs, [c](const Pair& p) { return p.a == c || p.b == c; });
  }

  void unbindFromBody(ColliderRec& c) {
    if (!c.body) return;
    for (auto* list : {&c.body->solids, &c.body->triggers, &c.body->wheels}) std::erase(*list, &c);
    // Out of the world before the collider's shape goes away under it.
    removeBody(*c.body);
    c.body->dirty = true;
    c.body = nullptr;
  }

  static constexpr float kLargeSlab = 10.0f;  // half extent in metres

  std::unique_ptr<btCollisionShape> meshShape(ColliderRec& c) {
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

  std::unique_ptr<btCollisionShape> boxMesh(ColliderRec& c, const Vec3& h) {
    c.meshVertices.clear();
    for (int i = 0; i < 8; ++i)
      c.meshVertices.emplace_back(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
    // Two outward-facing triangles per face.
    c.meshIndices = {0, 2, 3, 0, 3, 1,  4, 5, 7, 4, 7, 6,  0, 1, 5, 0, 5, 4,
                     2, 6, 7, 2, 7, 3,  0, 4, 6, 0, 6, 2,  1, 3, 7, 1, 7, 5};
    return meshShape(c);
  }

  std::unique_ptr<btCollisionShape> makeShape(ColliderRec& c) {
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
  void buildCollider(ColliderRec& c) {
    if (c.body) {
      removeBody(*c.body);
      c.body->dirty = true;
    }
    removeObject(c);
    c.object.reset();
    c.shape.reset();
    c.built = true;
    c.desc = c.collider->shapeDesc();
    c.isTrigger = c.collider->isTrigger;
    if (c.desc.kind == ShapeKind::Wheel) {
      if (!c.body) Log::error(where(*c.collider) + " has no rigid body on its object or above it; the wheel does nothing");
      if (c.body) c.body->dirty = true;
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
      c.body->dirty = true;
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
    if (c.body) placeAttached(c);
  }

  void refreshLocal(ColliderRec& c) {
    const Transform& bodyT = c.body->rb->transform();
    c.local = poseOf(bodyT).inverse() * shapePose(*c.collider, c.desc);
    c.chainVersion = chainVersion(&c.collider->gameObject(), &c.body->rb->gameObject());
  }

  btTransform bodyPose(const BodyRec& b) const {
    return b.body ? b.body->getWorldTransform() : poseOf(b.rb->transform());
  }

  void placeAttached(ColliderRec& c) {
    if (!c.object || !c.body) return;
    c.object->setWorldTransform(bodyPose(*c.body) * c.local);
    if (c.inWorld) world.updateSingleAabb(c.object.get());
  }

  void applySettings(BodyRec& b, bool force) {
    Rigidbody& rb = *b.rb;
    btRigidBody& body = *b.body;
    const bool kinematicChanged = force || rb.isKinematic != b.isKinematic;
    if (kinematicChanged || rb.mass != b.mass) {
      const bool wasIn = b.inWorld;
      if (wasIn) world.removeRigidBody(&body);
      if (rb.isKinematic) {
        body.setMassProps(0.0f, btVector3(0, 0, 0));
        body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.setActivationState(DISABLE_DEACTIVATION);
        b.motion.pose = body.getWorldTransform();
      } else {
        const float m = std::max(rb.mass, 0.0001f);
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
      b.isKinematic = rb.isKinematic;
      b.mass = rb.mass;
    }
    if (force || rb.drag != b.drag || rb.angularDrag != b.angularDrag) {
      body.setDamping(bulletDamping(rb.drag), bulletDamping(rb.angularDrag));
      b.drag = rb.drag;
      b.angularDrag = rb.angularDrag;
    }
    if (force || kinematicChanged || rb.useGravity != b.useGravity) {
      if (rb.useGravity) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(world.getGravity());
      } else {
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
      }
      b.useGravity = rb.useGravity;
    }
    if (force || rb.constraints != b.constraints) {
      const int k = rb.constraints;
      body.setLinearFactor(btVector3(k & FreezePositionX ? 0 : 1, k & FreezePositionY ? 0 : 1, k & FreezePositionZ ? 0 : 1));
      body.setAngularFactor(btVector3(k & FreezeRotationX ? 0 : 1, k & FreezeRotationY ? 0 : 1, k & FreezeRotationZ ? 0 : 1));
      b.constraints = k;
    }
  }

  void buildBody(BodyRec& b) {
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

  void buildVehicle(BodyRec& b);

  void buildJoint(JointRec& j) {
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

  void sync();
  void readTransforms();
  void writeTransforms();
  void applyWheels(float dt);
  void readWheels(float dt);
  void findTriggers(std::vector<Pair>& out);
  void findContacts(std::vector<Pair>& out);
  void deliver(const std::vector<Pair>& previousTriggers, const std::vector<Pair>& previousContacts);
};

bool LayerDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  // Static and kinematic shapes never push each other, and their meetings
  // send no collision message; triggers are tested apart.
  if (a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject()) return false;
  if (!btCollisionDispatcher::needsCollision(a, b)) return false;
  auto layer = [](const btCollisionObject* o) {
    const Owner* ow = ownerOf(o);
    if (!ow) return -1;
    if (ow->kind == OwnerKind::Body) return static_cast<BodyRec*>(ow->rec)->rb->gameObject().layer();
    return static_cast<ColliderRec*>(ow->rec)->collider->gameObject().layer();
  };
  const int la = layer(a), lb = layer(b);
  if (la < 0 || lb < 0) return true;
  return (matrix_[static_cast<std::size_t>(la)] >> lb) & 1u;
}

// --- ray casts --------------------------------------------------------------------

namespace {

struct RayFilter final : btCollisionWorld::ClosestRayResultCallback {
  RayFilter(const btVector3& from, const btVector3& to) : ClosestRayResultCallback(from, to) {
    m_collisionFilterGroup = kQueryGroup;
    m_collisionFilterMask = kSolidGroup | kTriggerGroup;
  }
  std::uint32_t layerMask = kAllLayers;
  bool hitTriggers = false;
  const btCollisionObject* exclude = nullptr;
  const BodyRec* ignoreBody = nullptr;  // its solids and its triggers
  // For wheel rays: the vehicle's layer must meet the ground's.
  const PhysicsWorld::Impl* layerRules = nullptr;
  int ownLayer = -1;
  ColliderRec* hit = nullptr;

  bool layerOk(const ColliderRec& c) const {
    const int l = c.collider->gameObject().layer();
    if (l >= 0 && l < 32 && !((layerMask >> l) & 1u)) return false;
    if (layerRules && ownLayer >= 0 && !layerRules->layersMeet(ownLayer, l)) return false;
    return true;
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (o == exclude) return false;
    const Owner* ow = ownerOf(o);
    if (!ow) return false;
    if (ow->kind == OwnerKind::Collider) {
      const auto* c = static_cast<const ColliderRec*>(ow->rec);
      if (c->isTrigger && !hitTriggers) return false;
      if (ignoreBody && c->body == ignoreBody) return false;
      return layerOk(*c);
    }
    return ow->rec != static_cast<const void*>(ignoreBody);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    const Owner* ow = ownerOf(r.m_collisionObject);
    ColliderRec* c = nullptr;
    if (ow && ow->kind == OwnerKind::Collider) {
      c = static_cast<ColliderRec*>(ow->rec);
    } else if (ow) {
      auto* b = static_cast<BodyRec*>(ow->rec);
      int index = 0;
      // A compound reports the child it hit as the triangle index.
      if (b->compound && r.m_localShapeInfo) index = r.m_localShapeInfo->m_triangleIndex;
      for (ColliderRec* s : b->solids)
        if (s->childIndex == index) c = s;
      if (c && !layerOk(*c)) return m_closestHitFraction;
    }
    if (!c) return m_closestHitFraction;
    hit = c;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
  }
};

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

void PhysicsWorld::Impl::sync() {
  for (auto& c : colliders) {
    GameObject* p = c->collider->gameObject().parent();
    if (p != c->parentSeen) {
      c->parentSeen = p;
      structureDirty = true;
    }
  }
  if (structureDirty) {
    structureDirty = false;
    for (auto& c : colliders) {
      Rigidbody* rb = c->collider->attachedRigidbody();
      BodyRec* want = rb ? rb->rec_ : nullptr;
      if (want != c->body || !c->built) {
        unbindFromBody(*c);
        c->body = want;
        if (want) {
          const ShapeDesc d = c->collider->shapeDesc();
          auto& list = d.kind == ShapeKind::Wheel ? want->wheels : c->collider->isTrigger ? want->triggers : want->solids;
          list.push_back(c.get());
          want->dirty = true;
        }
        c->built = false;
      }
    }
  }
  for (auto& c : colliders) {
    if (c->built) {
      const bool trig = c->collider->isTrigger;
      if (trig == c->isTrigger && c->collider->shapeDesc() == c->desc) continue;
      if (c->body && trig != c->isTrigger && c->desc.kind != ShapeKind::Wheel) {
        std::erase(c->body->solids, c.get());
        std::erase(c->body->triggers, c.get());
        (trig ? c->body->triggers : c->body->solids).push_back(c.get());
      }
    }
    buildCollider(*c);
  }
  for (auto& b : bodies) {
    if (b->dirty || !b->body) {
      buildBody(*b);
    } else {
      applySettings(*b, false);
    }
  }
  for (auto& j : joints)
    if (!j->constraint || !j->a || !j->b) buildJoint(*j);
}

void PhysicsWorld::Impl::readTransforms() {
  for (auto& b : bodies) {
    if (!b->body) continue;
    const std::uint64_t v = chainVersion(&b->rb->gameObject(), nullptr);
    if (v == b->chainVersion) continue;
    b->chainVersion = v;
    const btTransform pose = poseOf(b->rb->transform());
    b->motion.pose = pose;
    if (!b->isKinematic) {
      b->body->setWorldTransform(pose);
      b->body->setInterpolationWorldTransform(pose);
      b->body->activate(true);
      world.updateSingleAabb(b->body.get());
    }
  }
  for (auto& c : colliders) {
    if (!c->built || c->desc.kind == ShapeKind::Wheel) continue;
    if (c->body) {
      const std::uint64_t v = chainVersion(&c->collider->gameObject(), &c->body->rb->gameObject());
      if (v == c->chainVersion) continue;
      refreshLocal(*c);
      if (c->isTrigger) continue;
      btCompoundShape* comp = c->body->compound.get();
      if (comp && c->childIndex >= 0 && c->childIndex < comp->getNumChildShapes()) {
        comp->updateChildTransform(c->childIndex, c->local);
      } else {
        c->body->dirty = true;  // was a direct shape; needs a compound now
      }
    } else if (c->object) {
      const std::uint64_t v = chainVersion(&c->collider->gameObject(), nullptr);
      if (v == c->chainVersion) continue;
      c->chainVersion = v;
      c->object->setWorldTransform(shapePose(*c->collider, c->desc));
      if (c->inWorld) world.updateSingleAabb(c->object.get());
    }
  }
}

void PhysicsWorld::Impl::writeTransforms() {
  for (auto& b : bodies) {
    if (!b->body || b->isKinematic || !b->body->isActive()) continue;
    const btTransform& t = b->body->getWorldTransform();
    b->rb->transform().setPositionAndRotation(lhv(t.getOrigin()), lhq(t.getRotation()));
    b->chainVersion = chainVersion(&b->rb->gameObject(), nullptr);
    world.updateSingleAabb(b->body.get());
  }
  for (auto& b : bodies)
    if (b->body && b->body->isActive())
      for (ColliderRec* t : b->triggers) placeAttached(*t);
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

namespace {

struct CandidateCollector final : btBroadphaseAabbCallback {
  std::vector<const btCollisionObject*> found;
  bool process(const btBroadphaseProxy* proxy) override {
    found.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
};

struct OverlapTest final : btCollisionWorld::ContactResultCallback {
  bool hit = false;
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    if (cp.getDistance() <= 0.0f) hit = true;
    return 0;
  }
};

}  // namespace

void PhysicsWorld::Impl::findTriggers(std::vector<Pair>& out) {
  CandidateCollector cands;
  for (auto& tp : colliders) {
    ColliderRec& t = *tp;
    if (!t.isTrigger || !t.inWorld || !t.object) continue;
    btVector3 lo, hi;
    t.object->getCollisionShape()->getAabb(t.object->getWorldTransform(), lo, hi);
    cands.found.clear();
    broadphase.aabbTest(lo, hi, cands);
    const int tl = layerOf(t);
    auto consider = [&](ColliderRec& c, btCollisionObject* probe) {
      if (&c == &t) return;
      if (t.body && t.body == c.body) return;
      if (!t.body && !c.body) return;  // two static colliders never meet
      if (c.isTrigger && c.serial < t.serial) return;  // that trigger reports the pair itself
      if (!layersMeet(tl, layerOf(c))) return;
      OverlapTest test;
      world.contactPairTest(t.object.get(), probe, test);
      if (test.hit) out.push_back({&t, &c});
    };
    for (const btCollisionObject* o : cands.found) {
      const Owner* ow = ownerOf(o);
      if (!ow) continue;
      if (ow->kind == OwnerKind::Collider) {
        auto& c = *static_cast<ColliderRec*>(ow->rec);
        if (c.object) consider(c, c.object.get());
      } else {
        auto& b = *static_cast<BodyRec*>(ow->rec);
        for (ColliderRec* s : b.solids) {
          if (!s->object) continue;
          s->object->setWorldTransform(b.body->getWorldTransform() * s->local);
          consider(*s, s->object.get());
        }
      }
    }
  }
}

void PhysicsWorld::Impl::findContacts(std::vector<Pair>& out) {
  const int n = dispatcher.getNumManifolds();
  auto colliderOf = [](const btCollisionObject* o, int index) -> ColliderRec* {
    const Owner* ow = ownerOf(o);
    if (!ow) return nullptr;
    if (ow->kind == OwnerKind::Collider) return static_cast<ColliderRec*>(ow->rec);
    auto* b = static_cast<BodyRec*>(ow->rec);
    if (!b->compound) return b->solids.empty() ? nullptr : b->solids[0];
    for (ColliderRec* s : b->solids)
      if (s->childIndex == index) return s;
    return nullptr;
  };
  auto dynamicBody = [](const ColliderRec* c) { return c && c->body && !c->body->isKinematic; };
  for (int i = 0; i < n; ++i) {
    btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    for (int k = 0; k < m->getNumContacts(); ++k) {
      const btManifoldPoint& p = m->getContactPoint(k);
      // A point the solver pushed on counts even while it is still a hair apart.
      if (p.getDistance() > 0.005f && p.getAppliedImpulse() <= 0.0f) continue;
      ColliderRec* a = colliderOf(m->getBody0(), p.m_index0);
      ColliderRec* b = colliderOf(m->getBody1(), p.m_index1);
      if (!a || !b || a->isTrigger || b->isTrigger) continue;
      if (!dynamicBody(a) && !dynamicBody(b)) continue;
      if (b < a) std::swap(a, b);
      const Pair pair{a, b};
      if (std::find(out.begin(), out.end(), pair) == out.end()) out.push_back(pair);
    }
  }
}

namespace {

// The objects one side of a pair tells: a trigger's own object and its body's;
// a solid's body object, or its own object when it has no body.
void recipients(const ColliderRec& c, bool asTrigger, std::vector<Handle<GameObject>>& out) {
  GameObject& own = c.collider->gameObject();
  GameObject* bodyObj = c.body ? &c.body->rb->gameObject() : nullptr;
  if (asTrigger) {
    out.emplace_back(own);
    if (bodyObj && bodyObj != &own) out.emplace_back(*bodyObj);
  } else {
    out.emplace_back(bodyObj ? *bodyObj : own);
  }
}

template <class Fn>
void tell(const std::vector<Handle<GameObject>>& objects, const char* callback, Fn&& fn) {
  for (const auto& h : objects) {
    GameObject* go = h.get();
    if (!go) continue;
    // Disabled behaviours are told as well.
    std::vector<Handle<Behaviour>> targets;
    for (Behaviour* b : go->getComponents<Behaviour>()) targets.emplace_back(b);
    for (const auto& bh : targets)
      if (Behaviour* b = bh.get()) guarded(b, callback, [&] { fn(*b); });
  }
}

}  // namespace

void PhysicsWorld::Impl::deliver(const std::vector<Pair>& previousTriggers, const std::vector<Pair>& previousContacts) {
  struct Message {
    int kind;  // 0 enter, 1 stay, 2 exit
    std::vector<Handle<GameObject>> toA, toB;
    Handle<Collider> a, b;
  };
  std::vector<Message> messages;
  auto contains = [](const std::vector<Pair>& v, const Pair& p) { return std::find(v.begin(), v.end(), p) != v.end(); };
  auto make = [](int kind, const Pair& p) {
    Message m{kind, {}, {}, Handle<Collider>(p.a->collider), Handle<Collider>(p.b->collider)};
    recipients(*p.a, true, m.toA);
    recipients(*p.b, p.b->isTrigger, m.toB);
    return m;
  };
  for (const Pair& p : triggerPairs)
    if (!contains(previousTriggers, p)) messages.push_back(make(0, p));
  for (const Pair& p : triggerPairs) messages.push_back(make(1, p));
  // Pairs whose collider left the world were purged and send no exit.
  for (const Pair& p : previousTriggers)
    if (!contains(triggerPairs, p)) messages.push_back(make(2, p));

  struct Hit {
    std::vector<Handle<GameObject>> toA, toB;
    Handle<Collider> a, b;
    Collision forA, forB;
  };
  std::vector<Hit> hits;
  for (const Pair& p : contactPairs) {
    if (contains(previousContacts, p)) continue;
    Hit h;
    h.a = Handle<Collider>(p.a->collider);
    h.b = Handle<Collider>(p.b->collider);
    auto sideObjects = [](const ColliderRec& c, std::vector<Handle<GameObject>>& out) {
      out.emplace_back(c.collider->gameObject());
      if (c.body && &c.body->rb->gameObject() != &c.collider->gameObject()) out.emplace_back(c.body->rb->gameObject());
    };
    sideObjects(*p.a, h.toA);
    sideObjects(*p.b, h.toB);
    auto vel = [](const ColliderRec& c) { return c.body ? lhv(c.body->velocityBeforeStep) : Vec3(0.0f); };
    auto objOf = [](const ColliderRec& c) { return c.body ? &c.body->rb->gameObject() : &c.collider->gameObject(); };
    Vec3 point(0.0f), normalOnB(0.0f, 1.0f, 0.0f);
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
      btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
      const Owner* o0 = ownerOf(m->getBody0());
      const Owner* o1 = ownerOf(m->getBody1());
      auto is = [](const Owner* o, const ColliderRec& c) {
        return o && (o->rec == static_cast<const void*>(&c) || (c.body && o->rec == static_cast<const void*>(c.body)));
      };
      if (m->getNumContacts() == 0) continue;
      const bool ab = is(o0, *p.a) && is(o1, *p.b);
      const bool ba = is(o0, *p.b) && is(o1, *p.a);
      if (!ab && !ba) continue;
      const btManifoldPoint& cp = m->getContactPoint(0);
      point = lhv(cp.getPositionWorldOnB());
      // Bullet's normal points from body1 towards body0.
      normalOnB = lhv(cp.m_normalWorldOnB) * (ab ? 1.0f : -1.0f);  // from b towards a
      break;
    }
    h.forA = Collision{p.b->collider, objOf(*p.b), point, normalOnB, vel(*p.b) - vel(*p.a)};
    h.forB = Collision{p.a->collider, objOf(*p.a), point, -normalOnB, vel(*p.a) - vel(*p.b)};
    hits.push_back(std::move(h));
  }

  static constexpr const char* kNames[] = {"onTriggerEnter", "onTriggerStay", "onTriggerExit"};
  for (const Message& m : messages) {
    Collider* a = m.a.get();
    Collider* b = m.b.get();
    if (!a || !b) continue;
    auto call = [&](Collider& other) {
      return [&, kind = m.kind](Behaviour& target) {
        if (kind == 0) target.onTriggerEnter(other);
        else if (kind == 1) target.onTriggerStay(other);
        else target.onTriggerExit(other);
      };
    };
    tell(m.toA, kNames[m.kind], call(*b));
    if (m.b.get() && m.a.get()) tell(m.toB, kNames[m.kind], call(*a));
  }
  for (Hit& h : hits) {
    if (!h.a.get() || !h.b.get()) continue;
    tell(h.toA, "onCollisionEnter", [&](Behaviour& t) { t.onCollisionEnter(h.forA); });
    if (!h.a.get() || !h.b.get()) continue;
    tell(h.toB, "onCollisionEnter", [&](Behaviour& t) { t.onCollisionEnter(h.forB); });
  }
}

// --- the module ---------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {}
PhysicsWorld::~PhysicsWorld() {
  for (auto& c : impl_->colliders) c->collider->rec_ = nullptr;
  for (auto& b : impl_->bodies) b->rb->rec_ = nullptr;
}

Vec3 PhysicsWorld::gravity() const { return lhv(impl_->world.getGravity()); }
void PhysicsWorld::setGravity(const Vec3& g) {
  impl_->world.setGravity(bt(g));
  for (auto& b : impl_->bodies)
    if (b->body && b->useGravity && !b->isKinematic) b->body->setGravity(bt(g));
}

int PhysicsWorld::bodyCount() const { return static_cast<int>(impl_->bodies.size()); }
int PhysicsWorld::colliderCount() const { return static_cast<int>(impl_->colliders.size()); }

void PhysicsWorld::ignoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a > 31 || b < 0 || b > 31) {
    Log::error("ignoreLayerCollision: layers are 0..31, got " + std::to_string(a) + " and " + std::to_string(b));
    return;
  }
  auto set = [&](int x, int y) {
    auto& row = impl_->layerMatrix[static_cast<std::size_t>(x)];
    row = ignore ? row & ~(1u << y) : row | (1u << y);
  };
  set(a, b);
  set(b, a);
}

bool PhysicsWorld::getIgnoreLayerCollision(int a, int b) const { return !impl_->layersMeet(a, b); }

std::optional<RaycastHit> PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                std::uint32_t layerMask, bool hitTriggers,
                                                const Rigidbody* ignoreBody) {
  const float len = glm::length(direction);
  if (len < 1e-8f || !(maxDistance > 0.0f)) return std::nullopt;
  impl_->sync();
  impl_->readTransforms();
  const float reach = std::isfinite(maxDistance) ? maxDistance : 1.0e6f;
  const Vec3 dir = direction / len;
  const btVector3 from = bt(origin), to = bt(origin + dir * reach);
  RayFilter cb(from, to);
  cb.layerMask = layerMask;
  cb.hitTriggers = hitTriggers;
  if (ignoreBody && ignoreBody->rec_) cb.ignoreBody = ignoreBody->rec_;
  impl_->world.rayTest(from, to, cb);
  if (!cb.hasHit() || !cb.hit) return std::nullopt;
  RaycastHit hit;
  hit.collider = cb.hit->collider;
  hit.rigidbody = cb.hit->body ? cb.hit->body->rb : nullptr;
  hit.point = lhv(cb.m_hitPointWorld);
  hit.normal = glm::normalize(lhv(cb.m_hitNormalWorld));
  hit.distance = cb.m_closestHitFraction * reach;
  return hit;
}

void PhysicsWorld::fixedStep(float dt) {
  Impl& m = *impl_;
  m.sync();
  m.readTransforms();
  m.applyWheels(dt);
  // Wheels push before the integration rather than as a Bullet action after
  // it, so that a truck at rest reads zero velocity instead of its last
  // suspension impulse.
  for (auto& b : m.bodies)
    if (b->vehicle && !b->isKinematic) b->vehicle->updateVehicle(dt);
  for (auto& b : m.bodies)
    if (b->body) b->velocityBeforeStep = b->body->getLinearVelocity();
  m.world.stepSimulation(dt, 1, dt);
  m.writeTransforms();
  m.readWheels(dt);
  std::vector<Impl::Pair> previousTriggers = std::move(m.triggerPairs);
  std::vector<Impl::Pair> previousContacts = std::move(m.contactPairs);
  m.triggerPairs.clear();
  m.contactPairs.clear();
  m.findTriggers(m.triggerPairs);
  m.findContacts(m.contactPairs);
  m.deliver(previousTriggers, previousContacts);
}

void PhysicsWorld::attach(Collider& c) {
  if (c.rec_) return;
  auto rec = std::make_unique<ColliderRec>();
  rec->collider = &c;
  rec->owner.rec = rec.get();
  rec->serial = impl_->nextSerial++;
  rec->parentSeen = c.gameObject().parent();
  c.rec_ = rec.get();
  impl_->colliders.push_back(std::move(rec));
  impl_->structureDirty = true;
}

void PhysicsWorld::detach(Collider& c) {
  ColliderRec* rec = c.rec_;
  if (!rec) return;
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
  rec->owner.rec = rec.get();
  rb.rec_ = rec.get();
  impl_->bodies.push_back(std::move(rec));
  impl_->structureDirty = true;
}

void PhysicsWorld::detach(Rigidbody& rb) {
  BodyRec* rec = rb.rec_;
  if (!rec) return;
  if (rec->body) {
    rb.pendingVelocity_ = lhv(rec->body->getLinearVelocity());
    rb.pendingAngular_ = lhv(rec->body->getAngularVelocity());
  }
  for (auto& j : impl_->joints) {
    if (j->a == rec || j->b == rec) {
      if (j->constraint) impl_->world.removeConstraint(j->constraint.get());
      j->constraint.reset();
      j->a = j->b = nullptr;
      j->joint->connected_ = false;
    }
  }
  for (auto& c : impl_->colliders) {
    if (c->body == rec) {
      impl_->removeObject(*c);
      c->body = nullptr;
      c->built = false;
    }
  }
  impl_->removeBody(*rec);
  rb.rec_ = nullptr;
  std::erase_if(impl_->bodies, [rec](const auto& p) { return p.get() == rec; });
  impl_->structureDirty = true;
}

void PhysicsWorld::attach(HitchJoint& j) {
  for (auto& r : impl_->joints)
    if (r->joint == &j) return;
  auto rec = std::make_unique<JointRec>();
  rec->joint = &j;
  impl_->joints.push_back(std::move(rec));
}

void PhysicsWorld::detach(HitchJoint& j) {
  auto& v = impl_->joints;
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

void PhysicsWorld::setVelocityOf(Rigidbody& rb, const Vec3& v, bool angular) {
  (angular ? rb.pendingAngular_ : rb.pendingVelocity_) = v;
  BodyRec* rec = rb.rec_;
  if (!rec || !rec->body || rec->isKinematic) return;
  if (angular) rec->body->setAngularVelocity(bt(v));
  else rec->body->setLinearVelocity(bt(v));
  rec->body->activate(true);
}

void PhysicsWorld::applyForce(Rigidbody& rb, const Vec3& f, ForceMode mode, bool torque) {
  BodyRec* rec = rb.rec_;
  if (!rec || !rec->body || rec->isKinematic) return;
  btRigidBody& body = *rec->body;
  const float m = std::max(rb.mass, 0.0001f);
  const float dt = Time::kFixedDeltaTime;
  btVector3 v = bt(f);
  body.activate(true);
  if (torque) {
    if (mode == ForceMode::Force) body.applyTorque(v);
    else if (mode == ForceMode::Impulse) body.applyTorqueImpulse(v);
    else body.setAngularVelocity(body.getAngularVelocity() + v * (mode == ForceMode::Acceleration ? dt : 1.0f));
    return;
  }
  switch (mode) {
    case ForceMode::Force: body.applyCentralForce(v); break;
    case ForceMode::Acceleration: body.applyCentralForce(v * m); break;
    case ForceMode::Impulse: body.applyCentralImpulse(v); break;
    case ForceMode::VelocityChange: body.setLinearVelocity(body.getLinearVelocity() + v); break;
  }
}

void PhysicsWorld::applyKinematic(Rigidbody& rb) {
  BodyRec* rec = rb.rec_;
  if (rec && rec->body) impl_->applySettings(*rec, false);
}

// --- components ------------------------------------------------------------------------

namespace {
PhysicsWorld* worldOf(const Component& c) { return c.engine().module<PhysicsWorld>(); }
}  // namespace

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

ShapeDesc BoxCollider::shapeDesc() const {
  ShapeDesc d;
  d.kind = ShapeKind::Box;
  d.center = center;
  d.size = size;
  return d;
}
ShapeDesc SphereCollider::shapeDesc() const {
  ShapeDesc d;
  d.kind = ShapeKind::Sphere;
  d.center = center;
  d.radius = radius;
  return d;
}
ShapeDesc CapsuleCollider::shapeDesc() const {
  ShapeDesc d;
  d.kind = ShapeKind::Capsule;
  d.center = center;
  d.radius = radius;
  d.height = height;
  d.direction = direction;
  return d;
}
ShapeDesc MeshCollider::shapeDesc() const {
  ShapeDesc d;
  d.kind = ShapeKind::Mesh;
  d.meshRevision = revision_ + vertices.size() * 1000003u + triangles.size();
  return d;
}
void MeshCollider::setFlatGround(float sizeX, float sizeZ) {
  const float x = sizeX * 0.5f, z = sizeZ * 0.5f;
  vertices = {{-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}};
  triangles = {0, 2, 1, 0, 3, 2};
  markChanged();
}
ShapeDesc WheelCollider::shapeDesc() const {
  ShapeDesc d;
  d.kind = ShapeKind::Wheel;
  d.radius = radius;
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
  PhysicsWorld* w = rec_ ? worldOf(*this) : nullptr;
  return w ? w->velocityOf(*this) : pendingVelocity_;
}
void Rigidbody::setVelocity(const Vec3& v) {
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
  if (PhysicsWorld* w = worldOf(*this)) w->applyForce(*this, force, mode, false);
}
void Rigidbody::addTorque(const Vec3& torque, ForceMode mode) {
  if (PhysicsWorld* w = worldOf(*this)) w->applyForce(*this, torque, mode, true);
}
void Rigidbody::setKinematic(bool on) {
  isKinematic = on;
  if (on) pendingVelocity_ = pendingAngular_ = Vec3(0.0f);
  if (PhysicsWorld* w = worldOf(*this)) w->applyKinematic(*this);
}

void HitchJoint::onEnable() {
  if (PhysicsWorld* w = worldOf(*this)) w->attach(*this);
}
void HitchJoint::onDisable() {
  if (PhysicsWorld* w = worldOf(*this)) w->detach(*this);
}

void installPhysics(Engine& engine) {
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
