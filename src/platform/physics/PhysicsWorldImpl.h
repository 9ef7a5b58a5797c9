#pragma once
// Shared by the physics module's .cpp files and included only by them.
// Bullet types stay in these files; the components only see the records
// through opaque pointers.
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsStepWorld.h"

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <typeinfo>
#include <unordered_map>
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

struct ColliderRec;

// The static triggers near a body or a body's trigger, as last found for its
// broadphase box: while the box and the tree stay the same, so does the answer.
struct NearTriggers {
  btVector3 lo{0, 0, 0}, hi{0, 0, 0};
  std::uint64_t treeVersion = 0;  // 0: never found
  std::vector<ColliderRec*> triggers;
};

struct ColliderRec {
  Collider* collider = nullptr;
  Owner owner{OwnerKind::Collider, nullptr};
  std::uint64_t serial = 0;
  BodyRec* body = nullptr;
  bool onBodyObject = false;  // on its body's own object: moves of that object never move it on the body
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
  // A static trigger: the last step a body came near it, and what came near then
  // (bodies and body triggers, in the order of the world's lists).
  std::uint64_t nearMoverStep = 0;
  std::vector<const btCollisionObject*> nearMovers;
  NearTriggers near;  // a body's trigger: the static triggers near it
  btDbvtNode* treeLeaf = nullptr;   // a static trigger: its leaf in Impl::staticTriggerTree
  bool posed = false;               // in Impl::posedColliders
  bool settingsQueued = false;      // in Impl::changedColliders
};

struct MotionState final : btMotionState {
  btTransform pose = btTransform::getIdentity();
  void getWorldTransform(btTransform& t) const override { t = pose; }
  void setWorldTransform(const btTransform& t) override { pose = t; }
};

struct BodyRec {
  Rigidbody* rb = nullptr;
  Transform* transform = nullptr;  // rb's, read every time it moves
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
  bool posed = false;                     // in Impl::posedBodies
  bool settingsQueued = false;            // in Impl::changedBodies
  bool carriesBodies = false;             // another body hangs below it
  NearTriggers near;                      // the static triggers near it
  // What the broadphase holds round all its triggers, found once a step
  // for them all (see findTriggers).
  std::uint64_t candidateStep = 0;
  btDbvtVolume candidateBox;
  std::vector<const btDbvtProxy*> candidates;
};

struct JointRec {
  HitchJoint* joint = nullptr;
  std::unique_ptr<btTypedConstraint> constraint;
  BodyRec* a = nullptr;
  BodyRec* b = nullptr;
};

inline btVector3 bt(const Vec3& v) { return {v.x, v.y, v.z}; }
inline Vec3 lhv(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion bt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Quat lhq(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

inline std::uint64_t chainVersion(const GameObject* g, const GameObject* stop) {
  std::uint64_t s = 0;
  for (; g && g != stop; g = g->parent()) s += g->transform().version() + 1;
  return s;
}

inline btTransform poseOf(const Transform& t) { return btTransform(bt(t.rotation()), bt(t.position())); }

// The world pose of a collider's shape (its transform moved by its centre).
inline btTransform shapePose(const Collider& c, const ShapeDesc& d) {
  const Transform& t = c.transform();
  return btTransform(bt(t.rotation()), bt(t.transformPoint(d.center)));
}

inline const Owner* ownerOf(const btCollisionObject* o) { return o ? static_cast<const Owner*>(o->getUserPointer()) : nullptr; }

inline std::string where(const Component& c) { return c.typeName() + " on '" + c.gameObject().path() + "'"; }

inline float bulletDamping(float drag) {
  // Per step the velocity is divided by (1 + drag × dt); Bullet multiplies by
  // (1 − damping)^dt, so the two agree at the fixed step.
  if (drag <= 0.0f) return 0.0f;
  const float dt = Time::kFixedDeltaTime;
  const float perStep = 1.0f / (1.0f + drag * dt);
  return std::clamp(1.0f - std::pow(perStep, 1.0f / dt), 0.0f, 1.0f);
}

}  // namespace physics_detail

using namespace physics_detail;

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

// The broadphase makes no pair that could never push or report: none between
// two static or kinematic objects (most of the scene's meetings: parked and
// traffic cars on the ground and among the props) and none between layers
// that ignore each other. Bullet asks only as boxes come to overlap, so a
// change of the rules calls for Impl::refreshPairs.
class PairFilter final : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const std::array<std::uint32_t, 32>& matrix) : matrix_(matrix) {}
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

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
    broadphase.setVelocityPrediction(kBoxPrediction);
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter);
  }
  ~Impl() {
    for (auto& j : joints)
      if (j->constraint) world.removeConstraint(j->constraint.get());
    for (auto& b : bodies) removeBody(*b);
    for (auto& c : colliders) removeObject(*c);
  }

  // A moving body's broadphase box reaches this share of its half size ahead
  // in the direction it moves, so that Bullet re-sorts it into the tree every
  // few steps instead of every step (walkers and trucks both outrun Bullet's
  // fixed 5 cm margin in a step or two). Each re-sort walks the static tree;
  // the longer reach costs nothing where traffic overlaps the ground and the
  // props, since those pairs are never made, and halves the re-sorts of cars.
  static constexpr float kBoxPrediction = 2.0f;

  Engine& engine;
  std::array<std::uint32_t, 32> layerMatrix{};
  PairFilter pairFilter{layerMatrix};
  bool pairsStale = false;  // the layer rules or a layer changed since the pairs were made
  btDefaultCollisionConfiguration config;
  LayerDispatcher dispatcher;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  StepWorld world;

  std::vector<std::unique_ptr<ColliderRec>> colliders;
  std::vector<std::unique_ptr<BodyRec>> bodies;
  std::vector<std::unique_ptr<JointRec>> joints;
  // The bodies that drive as vehicles, in the order of bodies; rebuilt when one is built or removed.
  std::vector<BodyRec*> vehicles;
  bool vehicleListDirty = true;
  std::uint64_t nextSerial = 1;
  bool structureDirty = true;
  bool unbuilt = false;  // some collider waits to be built

  // Change tracking: the engine queues the watched transforms that were set;
  // the records on them and under them are re-read, no others. The records on
  // a transform are found by its slot in the object table (no hashing on the
  // way); the generation tells a slot's later object from the one tracked.
  struct TrackedSlot {
    std::uint32_t generation = 0;
    std::vector<Owner> owners;
  };
  std::vector<TrackedSlot> recordsAt;
  const std::vector<Owner>* recordsOn(const Transform& t) const {
    const ObjectTable::Id id = t.id();
    if (id.slot >= recordsAt.size()) return nullptr;
    const TrackedSlot& s = recordsAt[id.slot];
    return s.generation == id.generation && !s.owners.empty() ? &s.owners : nullptr;
  }
  std::vector<Transform*> movedTransforms;
  bool readingBodies = false;  // markMoved reads the bodies it finds at once
  // The records whose settings a setter changed since the last step.
  std::vector<ColliderRec*> changedColliders;
  std::vector<BodyRec*> changedBodies;
  bool bodiesDirty = true;  // some body is new or dirty: sync visits them all
  // The bodies whose poses are written back after a step: those that move
  // by physics and those carrying triggers; rebuilt when a body is built or changes.
  std::vector<BodyRec*> writtenBodies;
  bool writeListDirty = true;
  std::vector<ColliderRec*> posedColliders;
  std::vector<BodyRec*> posedBodies;
  // The colliders in the world as triggers, rebuilt when one is built or removed.
  std::vector<ColliderRec*> triggerRecords;
  btDbvt staticTriggerTree;  // the static ones among them, by box
  std::uint64_t triggerTreeVersion = 0;  // counts the tree's rebuilds
  static constexpr float kTreeSlack = 0.05f;  // metres round each box (more than Bullet's contact threshold)
  static constexpr int kTreeBottomUpLeaves = 8;  // the groups the tree's rebuild pairs up bottom-up
  bool triggerListDirty = true;
  int queryBatches = 0;       // open QueryBatch scopes
  bool batchSynced = false;   // the open batch has brought the world up to date

  struct Pair {
    ColliderRec* a;  // the trigger (or the first of two triggers)
    ColliderRec* b;
    bool operator==(const Pair&) const = default;
  };
  std::vector<Pair> triggerPairs;    // overlapping after the last step
  std::vector<Pair> contactPairs;    // touching after the last step
  std::vector<Pair> previousTriggerPairs, previousContactPairs;

  // Messages of a step, their lists kept from step to step.
  struct Message {
    int kind;  // 0 enter, 1 stay, 2 exit
    std::size_t aBegin, aEnd, bBegin, bEnd;  // recipients, in deliveryTo
    Handle<Collider> a, b;
  };
  struct Hit {
    std::size_t aBegin = 0, aEnd = 0, bBegin = 0, bEnd = 0;
    Handle<Collider> a, b;
    Collision forA, forB;
  };
  std::vector<Handle<GameObject>> deliveryTo;
  std::vector<Message> deliveryMessages;
  std::vector<Hit> deliveryHits;
  std::vector<Handle<Behaviour>> deliveryTargets;
  std::vector<const btCollisionObject*> triggerCandidates;
  std::vector<const btDbvtProxy*> triggerSearch;
  btAlignedObjectArray<const btDbvtNode*> triggerTreeStack;
  std::uint64_t triggerStep = 0;

  static int layerOf(const ColliderRec& c) { return c.collider->gameObject().layer(); }
  bool layersMeet(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return true;
    return (layerMatrix[static_cast<std::size_t>(a)] >> b) & 1u;
  }

  // --- building ---------------------------------------------------------------

  void removeObject(ColliderRec& c);
  void removeBody(BodyRec& b);
  void purgePairs(const ColliderRec* c);
  void unbindFromBody(ColliderRec& c);
  static constexpr float kLargeSlab = 10.0f;  // half extent in metres
  std::unique_ptr<btCollisionShape> meshShape(ColliderRec& c);
  std::unique_ptr<btCollisionShape> boxMesh(ColliderRec& c, const Vec3& h);
  std::unique_ptr<btCollisionShape> makeShape(ColliderRec& c);
  void buildCollider(ColliderRec& c);
  void refreshLocal(ColliderRec& c);
  btTransform bodyPose(const BodyRec& b) const;
  void placeAttached(ColliderRec& c);
  void applySettings(BodyRec& b, bool force);
  void buildBody(BodyRec& b);
  void buildVehicle(BodyRec& b);
  void buildJoint(JointRec& j);
  void refreshPairs();

  // Builds what was added or changed. Settings changed by their setters are
  // compared at a step (checkSettings), and so are the wheels' plain fields;
  // ray casts between steps only build what is new.
  void sync(bool checkSettings);
  void track(const Transform& t, Owner o);
  void untrack(const Transform& t, const void* rec);
  void markMoved(const Transform& t, bool reparented = false);
  void readTransforms();
  void readBody(BodyRec& b);
  void writeTransforms();
  const std::vector<BodyRec*>& vehicleBodies();
  void applyWheels(float dt);
  void driveVehicles(float dt);
  void readWheels(float dt);
  void findTriggers(std::vector<Pair>& out);
  btDbvtVolume treeBox(const ColliderRec& c);
  void moveInTriggerTree(ColliderRec& c);
  void dropTrigger(ColliderRec& c);
  void findContacts(std::vector<Pair>& out);
  void deliver(const std::vector<Pair>& previousTriggers, const std::vector<Pair>& previousContacts);
};

namespace physics_detail {

// Ray casts from the module and from the wheels of a vehicle.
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

}  // namespace physics_detail

}  // namespace lh
