// One physics step of a street scene: a truck with its trailer driving and 50
// kinematic traffic cars moved along a ring, through the engine's physics
// module and through a bare Bullet world holding the same bodies and shapes.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include <cmath>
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

struct EngineScene {
  EngineScene() {
    Log::setConsole(false);
    installVehicle(engine);
    GameObject& g = engine.createObject("Ground");
    g.transform().setPosition(Vec3(0, -0.5f, 0));
    g.addComponent<BoxCollider>().size = Vec3(1000, 1, 1000);
    GameObject& truck = buildTruck(engine, "Truck", Pose{Vec3(0, 1.0f, 0), kIdentity});
    buildTrailer(engine, truck);
    vehicle = truck.getComponent<VehicleController>();
    for (int i = 0; i < kCars; ++i) {
      GameObject& c = engine.createObject("TrafficCar" + std::to_string(i));
      c.setTag("TrafficCar");
      c.addComponent<Rigidbody>().isKinematic = true;
      auto& box = c.addComponent<BoxCollider>();
      box.center = Vec3(0, 0.75f, 0);
      box.size = Vec3(1.9f, 1.5f, 4.5f);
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

  Engine engine;
  PhysicsWorld* physics = nullptr;
  VehicleController* vehicle = nullptr;
  std::vector<Transform*> cars;
  long step = 0;
};

// The engine never runs narrow phase between two static-or-kinematic shapes;
// the bare world gets the same rule so that the two do the same work.
struct SkipFixedPairs final : btCollisionDispatcher {
  using btCollisionDispatcher::btCollisionDispatcher;
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    if (a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject()) return false;
    return btCollisionDispatcher::needsCollision(a, b);
  }
};

struct RawScene {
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

  RawScene() : dispatcher(&config), world(&dispatcher, &broadphase, &solver, &config) {
    world.setGravity(btVector3(0, -9.81f, 0));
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
    world.addCollisionObject(&ground);

    truckBox = std::make_unique<btBoxShape>(btVector3(1.25f, 0.9f, 3.75f));
    trailerBox = std::make_unique<btBoxShape>(btVector3(1.25f, 1.1f, 5.0f));
    carBox = std::make_unique<btBoxShape>(btVector3(0.95f, 0.75f, 2.25f));
    truck = dynamicBody(*truckBox, btVector3(0, 0.6f, 0), 9000, btVector3(0, 1.0f, 0));
    trailer = dynamicBody(*trailerBox, btVector3(0, 1.0f, 0), 6000, btVector3(0, 1.0f, -6.9f));
    truckVehicle = vehicle(*truck.body, {{-1.1f, 2.6f}, {1.1f, 2.6f}, {-1.1f, -1.6f}, {1.1f, -1.6f}, {-1.1f, -2.9f}, {1.1f, -2.9f}}, 0.55f,
                           truckRay);
    trailerVehicle = vehicle(*trailer.body, {{-1.1f, -3.4f}, {1.1f, -3.4f}, {-1.1f, -4.6f}, {1.1f, -4.6f}}, 0.5f, trailerRay);
    hitch = std::make_unique<btPoint2PointConstraint>(*truck.body, *trailer.body, btVector3(0, 0.2f, -2.3f), btVector3(0, 0.2f, 4.6f));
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
      world.addRigidBody(b.body.get());
      carMotion.push_back(std::move(ms));
      cars.push_back(std::move(b));
    }
    for (int i = 0; i < 100; ++i) stepOnce();
  }
  ~RawScene() {
    world.removeConstraint(hitch.get());
    world.removeAction(truckVehicle.get());
    world.removeAction(trailerVehicle.get());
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
    b.body->setActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(b.body.get());
    return b;
  }

  std::unique_ptr<btRaycastVehicle> vehicle(btRigidBody& body, std::vector<std::pair<float, float>> wheels, float radius,
                                            std::unique_ptr<btDefaultVehicleRaycaster>& ray) {
    ray = std::make_unique<btDefaultVehicleRaycaster>(&world);
    btRaycastVehicle::btVehicleTuning tuning;
    auto v = std::make_unique<btRaycastVehicle>(tuning, &body, ray.get());
    v->setCoordinateSystem(0, 1, 2);
    for (auto [x, z] : wheels) {
      tuning.m_maxSuspensionForce = 400000;
      v->addWheel(btVector3(x, -0.1f, z), btVector3(0, -1, 0), btVector3(-1, 0, 0), 0.35f, radius, tuning, z > 0);
    }
    world.addAction(v.get());
    return v;
  }

  void stepOnce() {
    for (int i = 0; i < kCars; ++i) {
      Vec3 p;
      float yaw;
      carPose(i, step, p, yaw);
      carMotion[static_cast<std::size_t>(i)]->pose = btTransform(btQuaternion(btVector3(0, 1, 0), yaw), btVector3(p.x, p.y, p.z));
    }
    ++step;
    for (int w = 2; w < 6; ++w) truckVehicle->applyEngineForce(3000.0f, w);
    truckVehicle->setSteeringValue(0.1f, 0);
    truckVehicle->setSteeringValue(0.1f, 1);
    world.stepSimulation(kDt, 1, kDt);
  }

  btDefaultCollisionConfiguration config;
  SkipFixedPairs dispatcher;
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
  std::unique_ptr<btDefaultVehicleRaycaster> truckRay, trailerRay;
  std::unique_ptr<btRaycastVehicle> truckVehicle, trailerVehicle;
  std::unique_ptr<btPoint2PointConstraint> hitch;
  std::vector<Body> cars;
  std::vector<std::unique_ptr<Kinematic>> carMotion;
  long step = 0;
};

void BM_RawBulletStep(benchmark::State& state) {
  RawScene scene;
  for (auto _ : state) scene.stepOnce();
}
BENCHMARK(BM_RawBulletStep);

void BM_EnginePhysicsStep(benchmark::State& state) {
  EngineScene scene;
  for (auto _ : state) scene.physicsStep();
}
BENCHMARK(BM_EnginePhysicsStep);

// The same step inside a whole engine frame (behaviours, scheduler, end of frame).
void BM_EngineFrameWithPhysics(benchmark::State& state) {
  EngineScene scene;
  for (auto _ : state) scene.frame();
}
BENCHMARK(BM_EngineFrameWithPhysics);

}  // namespace
}  // namespace lh
