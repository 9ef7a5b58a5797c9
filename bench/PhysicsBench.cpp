// One physics step of a street scene: a truck with its trailer driving on a
// large ground slab and 50 kinematic traffic cars moved along a ring, through
// the engine's physics module and through a bare Bullet world doing the same
// work (checked before timing: same wheels on the ground, same path driven).
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <string>
#include <memory>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/vehicle/VehicleBuilder.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleRegistry.h"

namespace lh {
namespace {

constexpr int kCars = 50;
constexpr float kRing = 60.0f;
constexpr float kDt = 0.02f;

// Where car i stands at step n: spread round a ring, driving at 10 m/s.
void carPose(int i, long n, Vec3& p, float& yaw) {
  const float a = static_cast<float>(i) / kCars * 6.2831853f + static_cast<float>(n) * kDt * 10.0f / kRing;
  p = Vec3(std::cos(a) * kRing, 0.0f, std::sin(a) * kRing);
  yaw = -a;
}

// What the bare world copies from the engine scene: the controller's driving
// settings and the wheels' tuning.
struct Tuning {
  float enginePower, maxTractiveForce, maxSpeed, rollingResistance, steerLock, highSpeedSteerFactor, steerSpeed;
  float suspensionStiffness, dampingRelaxation, dampingCompression, frictionSlip, rollInfluence;
  static Tuning of(const VehicleController& c, const WheelCollider& w) {
    return {c.enginePower, c.maxTractiveForce, c.maxSpeed, c.rollingResistance, c.steerLock, c.highSpeedSteerFactor,
            c.steerSpeed, w.suspensionStiffness, w.dampingRelaxation, w.dampingCompression, w.frictionSlip,
            w.rollInfluence};
  }
};

struct EngineScene {
  EngineScene() {
    Log::setConsole(false);
    installVehicle(engine);
    GameObject& g = engine.createObject("Ground");
    g.transform().setPosition(Vec3(0, -0.5f, 0));
    g.addComponent<BoxCollider>().setSize(Vec3(1000, 1, 1000));
    GameObject& truck = buildTruck(engine, "Truck", Pose{Vec3(0, 1.0f, 0), kIdentity});
    GameObject& trailer = buildTrailer(engine, truck);
    vehicle = truck.getComponent<VehicleController>();
    truckTransform = &truck.transform();
    wheels = truck.getComponentsInChildren<WheelCollider>();
    for (WheelCollider* w : trailer.getComponentsInChildren<WheelCollider>()) wheels.push_back(w);
    for (int i = 0; i < kCars; ++i) {
      GameObject& c = engine.createObject("TrafficCar" + std::to_string(i));
      c.setTag("TrafficCar");
      c.addComponent<Rigidbody>().setKinematic(true);
      auto& box = c.addComponent<BoxCollider>();
      box.setCenter(Vec3(0, 0.75f, 0));
      box.setSize(Vec3(1.9f, 1.5f, 4.5f));
      cars.push_back(&c.transform());
    }
    physics = engine.module<PhysicsWorld>();
    vehicle->StartEngine();
    vehicle->throttleInput = 1.0f;
    vehicle->steerInput = 0.3f;
    vehicle->maxSpeed = 40.0f;
    for (int i = 0; i < 100; ++i) frame();  // settle and get going
  }
  void moveCars() {
    for (int i = 0; i < kCars; ++i) {
      Vec3 p;
      float yaw;
      carPose(i, step, p, yaw);
      cars[static_cast<std::size_t>(i)]->setPositionAndRotation(p, glm::angleAxis(yaw, Vec3(0, 1, 0)));
    }
    ++step;
  }
  void frame() {
    moveCars();
    engine.frame(kDt);
  }
  void physicsStep() {
    moveCars();
    vehicle->fixedUpdate();
    physics->fixedStep(kDt);
  }

  Vec3 truckPosition() const { return truckTransform->position(); }
  int wheelsOnGround() const {
    int n = 0;
    for (const WheelCollider* w : wheels) n += w->isGrounded() ? 1 : 0;
    return n;
  }
  Tuning tuning() const { return Tuning::of(*vehicle, *wheels.front()); }

  Engine engine;
  PhysicsWorld* physics = nullptr;
  VehicleController* vehicle = nullptr;
  Transform* truckTransform = nullptr;
  std::vector<WheelCollider*> wheels;
  std::vector<Transform*> cars;
  long step = 0;
};

// The engine never pairs two static-or-kinematic shapes, nor runs narrow
// phase between them; the bare world gets the same rules (a plain Bullet pair
// filter on top of its filter groups) so that the two do the same work.
struct SkipFixedPairsFilter final : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) || !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
      return false;
    const auto* oa = static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto* ob = static_cast<const btCollisionObject*>(b->m_clientObject);
    return !(oa->isStaticOrKinematicObject() && ob->isStaticOrKinematicObject());
  }
};
struct SkipFixedPairs final : btCollisionDispatcher {
  using btCollisionDispatcher::btCollisionDispatcher;
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    if (a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject()) return false;
    return btCollisionDispatcher::needsCollision(a, b);
  }
};

// The bare world is built, tuned and stepped the way the physics module builds
// the engine scene: the same shapes, masses, damping, wheel tuning, filter
// groups and ground, the wheels pushed before the integration, and the same
// driving law the vehicle controller applies (throttle 1, steering 0.3).
// It shares the module's plain Bullet settings: boxes recomputed only for
// awake objects (setForceUpdateAllAabbs(false)), no motion-state latency
// interpolation, moving boxes stretched twice their half size ahead
// (setVelocityPrediction(2.0)), and no pair between two static-or-kinematic
// objects. The module's own code is not a setting, so the bare world keeps
// Bullet's own: the full ray test for the wheels (the module casts them
// against the triangles and boxes under the vehicle), and the world's step
// walking every collision object (the module's walks only the bodies).
struct RawScene {
  // Filter groups of the physics module: solids, and the queries that look at them.
  static constexpr int kSolid = 1, kTrigger = 2, kQuery = 4;

  struct Kinematic final : btMotionState {
    btTransform pose = btTransform::getIdentity();
    void getWorldTransform(btTransform& t) const override { t = pose; }
    void setWorldTransform(const btTransform&) override {}
  };
  struct Body {
    std::unique_ptr<btCompoundShape> shape;
    std::unique_ptr<btDefaultMotionState> motion;
    std::unique_ptr<btRigidBody> body;
  };
  // Wheel rays hit any solid but the vehicle's own body (static ground
  // included, which Bullet's default vehicle ray caster skips).
  struct WheelRays final : btVehicleRaycaster {
    btDynamicsWorld* world = nullptr;
    const btCollisionObject* self = nullptr;
    struct Filter final : btCollisionWorld::ClosestRayResultCallback {
      using ClosestRayResultCallback::ClosestRayResultCallback;
      const btCollisionObject* self = nullptr;
      bool needsCollision(btBroadphaseProxy* proxy) const override {
        return proxy->m_clientObject != self && ClosestRayResultCallback::needsCollision(proxy);
      }
    };
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
      Filter cb(from, to);
      cb.m_collisionFilterGroup = kQuery;
      cb.m_collisionFilterMask = kSolid | kTrigger;
      cb.self = self;
      world->rayTest(from, to, cb);
      if (!cb.hasHit()) return nullptr;
      result.m_hitPointInWorld = cb.m_hitPointWorld;
      result.m_hitNormalInWorld = cb.m_hitNormalWorld.normalized();
      result.m_distFraction = cb.m_closestHitFraction;
      return const_cast<btCollisionObject*>(cb.m_collisionObject);
    }
  };
  struct Wheel {
    float x, z, radius;
    int axle;
  };

  explicit RawScene(const Tuning& tuning, const TruckSpec& truckSpec = {}, const TrailerSpec& trailerSpec = {})
      : drive(tuning), dispatcher(&config), world(&dispatcher, &broadphase, &solver, &config) {
    world.setGravity(btVector3(0, -9.81f, 0));
    world.setForceUpdateAllAabbs(false);
    world.setLatencyMotionStateInterpolation(false);
    broadphase.setVelocityPrediction(2.0f);
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter);
    // The ground as the engine builds a large slab: a box of triangles.
    const float h[3] = {500, 0.5f, 500};
    for (int i = 0; i < 8; ++i) verts.emplace_back(i & 1 ? h[0] : -h[0], i & 2 ? h[1] : -h[1], i & 4 ? h[2] : -h[2]);
    indices = {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4, 2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
    btIndexedMesh im;
    im.m_numTriangles = 12;
    im.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
    im.m_triangleIndexStride = 3 * sizeof(int);
    im.m_numVertices = 8;
    im.m_vertexBase = reinterpret_cast<const unsigned char*>(verts.data());
    im.m_vertexStride = sizeof(btVector3);
    mesh.addIndexedMesh(im, PHY_INTEGER);
    groundShape = std::make_unique<btBvhTriangleMeshShape>(&mesh, true);
    ground.setCollisionShape(groundShape.get());
    ground.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
    ground.setCollisionFlags(ground.getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
    world.addCollisionObject(&ground, kSolid, kSolid | kQuery);
    ground.setActivationState(ISLAND_SLEEPING);

    const Vec3 tb = truckSpec.chassisSize * 0.5f, lb = trailerSpec.bodySize * 0.5f;
    truckBox = std::make_unique<btBoxShape>(btVector3(tb.x, tb.y, tb.z));
    trailerBox = std::make_unique<btBoxShape>(btVector3(lb.x, lb.y, lb.z));
    carBox = std::make_unique<btBoxShape>(btVector3(0.95f, 0.75f, 2.25f));
    const btVector3 truckAt(0, 1.0f, 0);
    const btVector3 hitchWorld = truckAt + btVector3(truckSpec.hitch.x, truckSpec.hitch.y, truckSpec.hitch.z);
    const btVector3 kingPin(trailerSpec.kingPin.x, trailerSpec.kingPin.y, trailerSpec.kingPin.z);
    const Vec3 tc = truckSpec.chassisCenter, lc = trailerSpec.bodyCenter;
    truck = dynamicBody(*truckBox, btVector3(tc.x, tc.y, tc.z), truckSpec.mass, truckAt);
    trailer = dynamicBody(*trailerBox, btVector3(lc.x, lc.y, lc.z), trailerSpec.mass, hitchWorld - kingPin);
    const float tx = truckSpec.track * 0.5f, lx = trailerSpec.track * 0.5f;
    const float tr = truckSpec.wheelRadius, lr = trailerSpec.wheelRadius;
    truckWheels = {{-tx, truckSpec.frontAxle, tr, 0}, {tx, truckSpec.frontAxle, tr, 0},
                   {-tx, truckSpec.rearAxles[0], tr, 1}, {tx, truckSpec.rearAxles[0], tr, 1},
                   {-tx, truckSpec.rearAxles[1], tr, 2}, {tx, truckSpec.rearAxles[1], tr, 2}};
    trailerWheels = {{-lx, trailerSpec.axles[0], lr, 1}, {lx, trailerSpec.axles[0], lr, 1},
                     {-lx, trailerSpec.axles[1], lr, 2}, {lx, trailerSpec.axles[1], lr, 2}};
    truckVehicle = vehicle(truck, truckWheels, truckSpec.suspension, truckSpec.mass, truckRay);
    trailerVehicle = vehicle(trailer, trailerWheels, trailerSpec.suspension, trailerSpec.mass, trailerRay);
    const btVector3 pivotA = truck.body->getWorldTransform().inverse() * hitchWorld;
    const btVector3 pivotB = trailer.body->getWorldTransform().inverse() * hitchWorld;
    hitch = std::make_unique<btPoint2PointConstraint>(*truck.body, *trailer.body, pivotA, pivotB);
    world.addConstraint(hitch.get(), true);

    for (int i = 0; i < kCars; ++i) {
      Body b;
      b.shape = std::make_unique<btCompoundShape>(true, 1);
      b.shape->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.75f, 0)), carBox.get());
      auto ms = std::make_unique<Kinematic>();
      btRigidBody::btRigidBodyConstructionInfo info(0, ms.get(), b.shape.get());
      b.body = std::make_unique<btRigidBody>(info);
      b.body->setCollisionFlags(b.body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      b.body->setActivationState(DISABLE_DEACTIVATION);
      world.addRigidBody(b.body.get(), kSolid, kSolid | kQuery);
      carMotion.push_back(std::move(ms));
      cars.push_back(std::move(b));
    }
    for (int i = 0; i < 100; ++i) stepOnce();
  }
  ~RawScene() {
    world.removeConstraint(hitch.get());
    for (auto& c : cars) world.removeRigidBody(c.body.get());
    world.removeRigidBody(truck.body.get());
    world.removeRigidBody(trailer.body.get());
    world.removeCollisionObject(&ground);
  }

  Body dynamicBody(btCollisionShape& box, const btVector3& center, float mass, const btVector3& at) {
    Body b;
    b.shape = std::make_unique<btCompoundShape>(true, 1);
    b.shape->addChildShape(btTransform(btQuaternion::getIdentity(), center), &box);
    btVector3 inertia;
    b.shape->calculateLocalInertia(mass, inertia);
    b.motion = std::make_unique<btDefaultMotionState>(btTransform(btQuaternion::getIdentity(), at));
    b.body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(mass, b.motion.get(), b.shape.get(), inertia));
    b.body->setDamping(damping(0.02f), damping(0.5f));  // the builder's drag and angular drag
    b.body->setActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(b.body.get(), kSolid, kSolid | kQuery);
    return b;
  }

  // The physics module's conversion of a drag setting to Bullet's damping.
  static float damping(float drag) {
    const float perStep = 1.0f / (1.0f + drag * kDt);
    return std::clamp(1.0f - std::pow(perStep, 1.0f / kDt), 0.0f, 1.0f);
  }

  // The wheel colliders' tuning, as the physics module hands it to Bullet.
  std::unique_ptr<btRaycastVehicle> vehicle(Body& b, const std::vector<Wheel>& wheels, float suspension, float mass,
                                            std::unique_ptr<WheelRays>& ray) {
    const Tuning& defaults = drive;
    ray = std::make_unique<WheelRays>();
    ray->world = &world;
    ray->self = b.body.get();
    btRaycastVehicle::btVehicleTuning tuning;
    auto v = std::make_unique<btRaycastVehicle>(tuning, b.body.get(), ray.get());
    v->setCoordinateSystem(0, 1, 2);
    for (const Wheel& w : wheels) {
      btRaycastVehicle::btVehicleTuning t;
      t.m_suspensionStiffness = defaults.suspensionStiffness;
      t.m_suspensionDamping = defaults.dampingRelaxation;
      t.m_suspensionCompression = defaults.dampingCompression;
      t.m_frictionSlip = defaults.frictionSlip;
      t.m_maxSuspensionTravelCm = std::max(1.0f, suspension * 150.0f);
      t.m_maxSuspensionForce = mass * 9.81f * 4.0f;
      btWheelInfo& info = v->addWheel(btVector3(w.x, -0.1f, w.z), btVector3(0, -1, 0), btVector3(-1, 0, 0), suspension,
                                      w.radius, t, w.axle == 0);
      info.m_rollInfluence = defaults.rollInfluence;
    }
    return v;
  }

  // The vehicle controller's law for an engine running at full throttle with
  // the wheel held at 0.3: tractive force under the power and speed limits,
  // speed-dependent steering lock, steering rate, coasting resistance.
  void driveStep() {
    const btRigidBody& body = *truck.body;
    const btVector3 v = body.getLinearVelocity();
    const float forward = v.dot(body.getWorldTransform().getBasis() * btVector3(0, 0, 1));
    const float kmh = v.length() * 3.6f;
    const float powerLimit = drive.enginePower * 1000.0f / std::max(std::abs(forward), 1.0f);
    const float force = std::min(drive.maxTractiveForce, powerLimit) * std::clamp((drive.maxSpeed - kmh) / 2.0f, 0.0f, 1.0f);
    float decel = force == 0.0f ? drive.rollingResistance : 0.0f;
    if (kmh > drive.maxSpeed + 1.0f) decel = std::max(decel, 1.0f);
    const float speedFactor = std::clamp(kmh / 100.0f, 0.0f, 1.0f);
    const float lock = drive.steerLock * (1.0f - (1.0f - drive.highSpeedSteerFactor) * speedFactor);
    const float stepLimit = drive.steerSpeed * kDt;
    steer += std::clamp(kSteer * lock - steer, -stepLimit, stepLimit);
    const float brakeEach = decel * truckSpecMass() / static_cast<float>(truckWheels.size());
    for (std::size_t i = 0; i < truckWheels.size(); ++i) {
      const bool driven = truckWheels[i].axle > 0;
      const float push = driven ? force / 4.0f : 0.0f;
      truckVehicle->applyEngineForce(push, static_cast<int>(i));
      truckVehicle->setBrake(push != 0.0f ? 0.0f : brakeEach * kDt, static_cast<int>(i));
      truckVehicle->setSteeringValue(driven ? 0.0f : glm::radians(steer), static_cast<int>(i));
    }
    const float trailerBrake = force == 0.0f ? decel * trailerMass() / static_cast<float>(trailerWheels.size()) * kDt : 0.0f;
    for (std::size_t i = 0; i < trailerWheels.size(); ++i) {
      trailerVehicle->applyEngineForce(0.0f, static_cast<int>(i));
      trailerVehicle->setBrake(trailerBrake, static_cast<int>(i));
      trailerVehicle->setSteeringValue(0.0f, static_cast<int>(i));
    }
  }
  float truckSpecMass() const { return 1.0f / truck.body->getInvMass(); }
  float trailerMass() const { return 1.0f / trailer.body->getInvMass(); }

  void stepOnce() {
    for (int i = 0; i < kCars; ++i) {
      Vec3 p;
      float yaw;
      carPose(i, step, p, yaw);
      carMotion[static_cast<std::size_t>(i)]->pose = btTransform(btQuaternion(btVector3(0, 1, 0), yaw), btVector3(p.x, p.y, p.z));
    }
    ++step;
    driveStep();
    truckVehicle->updateVehicle(kDt);
    trailerVehicle->updateVehicle(kDt);
    world.stepSimulation(kDt, 1, kDt);
  }

  Vec3 truckPosition() const {
    const btVector3& o = truck.body->getWorldTransform().getOrigin();
    return {o.x(), o.y(), o.z()};
  }
  int wheelsOnGround() const {
    int n = 0;
    for (const btRaycastVehicle* v : {truckVehicle.get(), trailerVehicle.get()})
      for (int i = 0; i < v->getNumWheels(); ++i) n += v->getWheelInfo(i).m_raycastInfo.m_isInContact ? 1 : 0;
    return n;
  }

  static constexpr float kSteer = 0.3f;
  Tuning drive;
  btDefaultCollisionConfiguration config;
  SkipFixedPairs dispatcher;
  SkipFixedPairsFilter pairFilter;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world;
  std::vector<btVector3> verts;
  std::vector<int> indices;
  btTriangleIndexVertexArray mesh;
  std::unique_ptr<btBvhTriangleMeshShape> groundShape;
  btCollisionObject ground;
  std::unique_ptr<btBoxShape> truckBox, trailerBox, carBox;
  Body truck, trailer;
  std::vector<Wheel> truckWheels, trailerWheels;
  std::unique_ptr<WheelRays> truckRay, trailerRay;
  std::unique_ptr<btRaycastVehicle> truckVehicle, trailerVehicle;
  std::unique_ptr<btPoint2PointConstraint> hitch;
  std::vector<Body> cars;
  std::vector<std::unique_ptr<Kinematic>> carMotion;
  float steer = 0.0f;
  long step = 0;
};

// Both worlds drive from the same start for the same number of steps; they
// count as the same work when every wheel of truck and trailer stands on the
// ground and the truck covers the same path within a few per cent.
constexpr int kWheels = 10;
constexpr int kCheckSteps = 250;

template <class Scene, class Step>
float pathLength(Scene& scene, Step step, int steps) {
  float path = 0.0f;
  Vec3 last = scene.truckPosition();
  for (int i = 0; i < steps; ++i) {
    step();
    const Vec3 now = scene.truckPosition();
    path += glm::length(now - last);
    last = now;
  }
  return path;
}

bool sameWork(benchmark::State& state) {
  EngineScene ours;
  RawScene raw(ours.tuning());
  const float ourPath = pathLength(ours, [&] { ours.physicsStep(); }, kCheckSteps);
  const float rawPath = pathLength(raw, [&] { raw.stepOnce(); }, kCheckSteps);
  state.counters["engine_m"] = ourPath;
  state.counters["raw_m"] = rawPath;
  if (ours.wheelsOnGround() != kWheels || raw.wheelsOnGround() != kWheels) {
    state.SkipWithError(("wheels on the ground: engine " + std::to_string(ours.wheelsOnGround()) + ", raw " +
                         std::to_string(raw.wheelsOnGround()) + " of " + std::to_string(kWheels)).c_str());
    return false;
  }
  if (ourPath < 10.0f || std::abs(ourPath - rawPath) > 0.03f * ourPath) {
    state.SkipWithError(("the trucks drove " + std::to_string(ourPath) + " m (engine) and " + std::to_string(rawPath) +
                         " m (raw) in " + std::to_string(kCheckSteps) + " steps").c_str());
    return false;
  }
  return true;
}

// After the timed steps: still on all wheels, and somewhere else than before.
template <class Scene>
void checkStillDriving(benchmark::State& state, const Scene& scene, const Vec3& from) {
  const float moved = glm::length(scene.truckPosition() - from);
  state.counters["moved_m"] = moved;
  state.counters["wheels_down"] = scene.wheelsOnGround();
  if (scene.wheelsOnGround() != kWheels) state.SkipWithError("a wheel left the ground while timed");
  if (!(moved > 0.0f)) state.SkipWithError("the truck stood still while timed");
}

void BM_RawBulletStep(benchmark::State& state) {
  if (!sameWork(state)) return;
  EngineScene reference;
  RawScene scene(reference.tuning());
  const Vec3 from = scene.truckPosition();
  for (auto _ : state) scene.stepOnce();
  checkStillDriving(state, scene, from);
}
BENCHMARK(BM_RawBulletStep);

void BM_EnginePhysicsStep(benchmark::State& state) {
  EngineScene scene;
  const Vec3 from = scene.truckPosition();
  for (auto _ : state) scene.physicsStep();
  checkStillDriving(state, scene, from);
}
BENCHMARK(BM_EnginePhysicsStep);

// Both worlds stepped in turn in one loop, each step timed on the thread's
// CPU clock, so that the ratio holds on a loaded machine: the figure to read
// is the counter "ratio" (engine CPU time over raw CPU time).
double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_EngineVsRawStep(benchmark::State& state) {
  if (!sameWork(state)) return;
  EngineScene ours;
  RawScene raw(ours.tuning());
  const Vec3 ourFrom = ours.truckPosition(), rawFrom = raw.truckPosition();
  double ourTime = 0.0, rawTime = 0.0;
  for (auto _ : state) {
    const double t0 = threadSeconds();
    ours.physicsStep();
    const double t1 = threadSeconds();
    raw.stepOnce();
    const double t2 = threadSeconds();
    ourTime += t1 - t0;
    rawTime += t2 - t1;
  }
  checkStillDriving(state, ours, ourFrom);
  const float rawMoved = glm::length(raw.truckPosition() - rawFrom);
  if (raw.wheelsOnGround() != kWheels || !(rawMoved > 0.0f)) state.SkipWithError("the raw truck stopped driving while timed");
  const double n = static_cast<double>(state.iterations());
  state.counters["engine_us"] = ourTime / n * 1e6;
  state.counters["raw_us"] = rawTime / n * 1e6;
  state.counters["ratio"] = rawTime > 0.0 ? ourTime / rawTime : 0.0;
}
BENCHMARK(BM_EngineVsRawStep)->MinTime(2.0);

// The same step inside a whole engine frame (behaviours, scheduler, end of frame).
void BM_EngineFrameWithPhysics(benchmark::State& state) {
  EngineScene scene;
  const Vec3 from = scene.truckPosition();
  for (auto _ : state) scene.frame();
  checkStillDriving(state, scene, from);
}
BENCHMARK(BM_EngineFrameWithPhysics);

}  // namespace
}  // namespace lh
