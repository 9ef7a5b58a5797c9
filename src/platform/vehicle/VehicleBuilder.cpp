/*
 * Assembles truck and trailer object trees from plain measurements. Both builders create a root
 * with a rigid body, hang a collider box and wheels beneath it, and share addWheel for the wheels.
 * The trailer is built second, since its position and its joint both come from an existing truck.
 */
#include "platform/vehicle/VehicleBuilder.h"

#include "platform/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/vehicle/VehicleController.h"

namespace lh {

namespace {
void addWheel(Engine& engine, GameObject& parent, const std::string& name, Vec3 at, float radius, float suspension,
              int axle) {
  GameObject& w = engine.createObject(name, &parent);
  w.transform().setLocalPosition(at);
  auto& wc = w.addComponent<WheelCollider>();
  wc.radius = radius;
  wc.suspensionDistance = suspension;
  // VehicleController steers axle 0, drives axles above 0 and leaves out negative ones.
  wc.axle = axle;
}
}  // namespace

GameObject& buildTruck(Engine& engine, const std::string& name, const Pose& pose, const TruckSpec& spec,
                       GameObject* parent) {
  GameObject& truck = engine.createObject(name, parent);
  truck.setTag("Player");
  truck.transform().setPositionAndRotation(pose.position, pose.rotation);
  auto& rb = truck.addComponent<Rigidbody>();
  rb.setMass(spec.mass);
  rb.setDrag(0.02f);
  rb.setAngularDrag(0.5f);
  GameObject& chassis = engine.createObject("Chassis", &truck);
  auto& box = chassis.addComponent<BoxCollider>();
  box.setCenter(spec.chassisCenter);
  box.setSize(spec.chassisSize);
  const float y = -0.1f;
  // Half the track to each side: 2.2 puts the wheels at -1.1 and 1.1.
  const float x = spec.track * 0.5f;
  addWheel(engine, truck, "WheelFL", {-x, y, spec.frontAxle}, spec.wheelRadius, spec.suspension, 0);
  addWheel(engine, truck, "WheelFR", {x, y, spec.frontAxle}, spec.wheelRadius, spec.suspension, 0);
  for (int i = 0; i < 2; ++i) {
    const std::string n = std::to_string(i + 1);
    addWheel(engine, truck, "WheelRL" + n, {-x, y, spec.rearAxles[i]}, spec.wheelRadius, spec.suspension, i + 1);
    addWheel(engine, truck, "WheelRR" + n, {x, y, spec.rearAxles[i]}, spec.wheelRadius, spec.suspension, i + 1);
  }
  // The controller's awake() looks for a rigid body, so the body is added before it.
  truck.addComponent<VehicleController>();
  return truck;
}

// Pass the same truckSpec the truck was built with; the hitch point is read from it, not from the
// truck.
GameObject& buildTrailer(Engine& engine, GameObject& truck, const TruckSpec& truckSpec, const TrailerSpec& spec,
                         GameObject* parent) {
  const Transform& tt = truck.transform();
  const Vec3 hitchWorld = tt.transformPoint(truckSpec.hitch);
  GameObject& trailer = engine.createObject(truck.name() + "Trailer", parent);
  // Puts the king pin exactly on the hitch, so the joint starts with no gap to close. With the
  // defaults, the trailer's origin lies 2.3 + 4.6 = 6.9 behind the truck's.
  trailer.transform().setPositionAndRotation(hitchWorld - tt.rotation() * spec.kingPin, tt.rotation());
  auto& rb = trailer.addComponent<Rigidbody>();
  rb.setMass(spec.mass);
  rb.setDrag(0.02f);
  rb.setAngularDrag(0.5f);
  GameObject& bodyObj = engine.createObject("Body", &trailer);
  auto& box = bodyObj.addComponent<BoxCollider>();
  box.setCenter(spec.bodyCenter);
  box.setSize(spec.bodySize);
  const float x = spec.track * 0.5f;
  for (int i = 0; i < 2; ++i) {
    const std::string n = std::to_string(i + 1);
    addWheel(engine, trailer, "WheelL" + n, {-x, -0.1f, spec.axles[i]}, spec.wheelRadius, spec.suspension, i + 1);
    addWheel(engine, trailer, "WheelR" + n, {x, -0.1f, spec.axles[i]}, spec.wheelRadius, spec.suspension, i + 1);
  }
  auto& hitch = trailer.addComponent<HitchJoint>();
  hitch.anchor = spec.kingPin;
  hitch.connectedBody = Handle<Rigidbody>(truck.getComponent<Rigidbody>());
  return trailer;
}

}  // namespace lh
