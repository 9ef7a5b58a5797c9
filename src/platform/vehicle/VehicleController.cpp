/*
 * Drives a truck by writing motor torque, brake torque and steering angle to its wheels in every
 * physics step. fixedUpdate() first refreshes the wheel and trailer lists, then merges the inputs,
 * turns the pedals into a drive or braking share, and converts those into a force and a
 * deceleration. These are finally split over the wheels. The reversing_ and lastSteer_ members
 * carry the direction and the last written angle from one step to the next.
 */
#include "platform/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/vehicle/VehicleRegistry.h"

namespace lh {

namespace {
constexpr float kMsToKmh = 3.6f;
// Below this forward speed (m/s) the brake pedal selects reverse.
constexpr float kStandstill = 0.5f;
}  // namespace

Rigidbody* VehicleController::body() const { return gameObject().getComponentInParent<Rigidbody>(); }

float VehicleController::speedKmh() const {
  const Rigidbody* rb = body();
  return rb ? glm::length(rb->velocity()) * kMsToKmh : 0.0f;
}

float VehicleController::forwardSpeedKmh() const {
  const Rigidbody* rb = body();
  return rb ? glm::dot(rb->velocity(), transform().forward()) * kMsToKmh : 0.0f;
}

// Goes through the handles rather than wheels_, so a wheel destroyed since the last physics step
// is left out instead of returned as a dangling pointer.
std::vector<WheelCollider*> VehicleController::wheels() const {
  std::vector<WheelCollider*> out;
  for (const auto& h : wheelHandles_)
    if (WheelCollider* w = h.get()) out.push_back(w);
  return out;
}

void VehicleController::freeze() {
  if (Rigidbody* rb = body()) {
    rb->setVelocity(Vec3(0.0f));
    rb->setAngularVelocity(Vec3(0.0f));
    rb->setKinematic(true);
  }
}

void VehicleController::release() {
  if (Rigidbody* rb = body()) rb->setKinematic(false);
}

void VehicleController::awake() {
  if (!body()) Log::error("VehicleController on '" + gameObject().path() + "' has no rigid body on its object or above it");
}

void VehicleController::start() {
  collectWheels();
  collectTrailers();
  if (isPlayerVehicle)
    if (auto* reg = engine().module<VehicleRegistry>()) reg->setActiveVehicle(this);
}

void VehicleController::onDestroy() {
  // Another vehicle may have become active meanwhile, and must stay so.
  if (auto* reg = engine().module<VehicleRegistry>(); reg && reg->activeVehicle() == this) reg->setActiveVehicle(nullptr);
}

void VehicleController::collectWheels() {
  wheels_.clear();
  wheelHandles_.clear();
  const Rigidbody* rb = body();
  for (WheelCollider* w : gameObject().getComponentsInChildren<WheelCollider>(true)) {
    // Skips wheels that belong to another body, such as a trailer parented under the truck.
    if (w->attachedRigidbody() != rb) continue;
    if (w->axle < 0) {
      Log::error("VehicleController on '" + gameObject().path() + "': wheel '" + w->gameObject().path() +
                 "' has no axle; it is left out of steering, drive and brakes");
      continue;
    }
    wheels_.push_back(w);
    wheelHandles_.emplace_back(w);
  }
  if (wheels_.empty()) Log::error("VehicleController on '" + gameObject().path() + "' has no wheels with an axle");
}

void VehicleController::collectTrailers() {
  trailers_.clear();
  const Rigidbody* rb = body();
  const PhysicsWorld* physics = engine().module<PhysicsWorld>();
  if (!rb || !physics) return;
  for (HitchJoint* j : physics->hitchesTo(*rb)) {
    // The joint sits on the trailer's side, as in buildTrailer(), so the trailer's body is looked
    // up from the joint's object.
    Rigidbody* t = j->gameObject().getComponentInParent<Rigidbody>();
    if (!t) continue;
    Trailer& trailer = trailers_.emplace_back();
    trailer.body = Handle<Rigidbody>(t);
    for (WheelCollider* w : t->gameObject().getComponentsInChildren<WheelCollider>())
      if (w->attachedRigidbody() == t) trailer.wheels.emplace_back(w);
  }
}

void VehicleController::fixedUpdate() {
  Rigidbody* rb = body();
  if (!rb) return;
  for (const auto& h : wheelHandles_) {
    // wheels_ holds raw pointers, so it is rebuilt here before anything below uses them.
    if (h.isEmpty()) {
      collectWheels();
      break;
    }
  }
  if (++trailerScan_ >= 50) {  // hitches change rarely; look once a second
    trailerScan_ = 0;
    collectTrailers();
  }
  const float dt = engine().time().fixedDeltaTime();

  float throttle = 0.0f, brake = 0.0f, steer = 0.0f;
  // Without control all inputs stay 0, and the truck coasts against rolling resistance even with
  // the engine running.
  if (canControl) {
    throttle = std::clamp(throttleInput, 0.0f, 1.0f);
    brake = std::clamp(brakeInput, 0.0f, 1.0f);
    steer = std::clamp(steerInput, -1.0f, 1.0f);
    if (auto* reg = engine().module<VehicleRegistry>(); reg && reg->activeVehicle() == this) {
      if (const MobileInput* m = reg->mobileInput()) {
        // The stronger pedal wins, whichever source it comes from. On-screen steering counts only
        // while the direct input is exactly 0.
        throttle = std::max(throttle, m->throttle());
        brake = std::max(brake, m->braking());
        if (steer == 0.0f) steer = m->steer(reg->inputType);
      }
    }
  }

  const Vec3 v = rb->velocity();
  const float forward = glm::dot(v, transform().forward());
  const float kmh = glm::length(v) * kMsToKmh;

  // Pedals to drive: the brake at a standstill engages reverse, the
  // accelerator while reversing brakes first.
  float drive = 0.0f;
  float braking = 0.0f;
  if (!engineRunning) {
    braking = brake;
    reversing_ = false;
  } else if (reversing_) {
    if (throttle > 0.0f) {
      // Once the truck is slower than 0.5 m/s backwards, this step only leaves reverse; forward
      // drive begins on the next one.
      if (forward < -kStandstill) braking = throttle;
      else reversing_ = false;
    }
    if (reversing_ && brake > 0.0f) drive = -brake;
  } else {
    // A brake pedal held from 10 m/s brakes down to 0.5 m/s, then selects reverse and pushes
    // backwards.
    if (brake > 0.0f && throttle == 0.0f && forward < kStandstill) {
      reversing_ = true;
      drive = -brake;
    } else {
      drive = throttle;
      braking = brake;
    }
  }
  // Covers rolling backwards in a forward gear, as on a slope: the accelerator brakes until the
  // roll has nearly stopped.
  if (!reversing_ && throttle > 0.0f && forward < -kStandstill && engineRunning) {
    braking = std::max(braking, throttle);
    drive = 0.0f;
  }

  const float mass = std::max(rb->mass(), 1.0f);
  float force = 0.0f;
  if (drive > 0.0f) {
    // Force is power divided by speed: 300 kW at 20 m/s allows 15000 N. Below about 13.6 m/s the
    // default traction limit of 22000 N is the smaller one. The floor of 1 m/s avoids dividing by
    // zero.
    const float powerLimit = enginePower * 1000.0f / std::max(std::abs(forward), 1.0f);
    // Fade the push out over the last 2 km/h so the limit is never overshot.
    const float limiter = std::clamp((maxSpeed - kmh) / 2.0f, 0.0f, 1.0f);
    force = drive * std::min(maxTractiveForce, powerLimit) * limiter;
  } else if (drive < 0.0f) {
    const float limiter = std::clamp((maxReverseSpeed - kmh) / 2.0f, 0.0f, 1.0f);
    // Reverse gets half the traction: 11000 N at full pedal, and 5500 N at 19 km/h with a limit of
    // 20.
    force = drive * maxTractiveForce * 0.5f * limiter;
  }
  float decel = braking * brakeDeceleration;
  if (force == 0.0f && braking == 0.0f) decel = rollingResistance;
  if (kmh > maxSpeed + 1.0f && drive >= 0.0f) decel = std::max(decel, 1.0f);  // the limit was lowered while fast

  // Gearbox, for the engine sound and the display.
  if (!engineRunning) {
    currentGear = 0;
    engineRpm = 0.0f;
  } else if (reversing_) {
    currentGear = -1;
    engineRpm = idleRpm + (maxRpm - idleRpm) * std::clamp(kmh / std::max(maxReverseSpeed, 1.0f), 0.0f, 1.0f);
  } else if (kmh < 1.0f && drive == 0.0f) {
    currentGear = 0;
    engineRpm = idleRpm;
  } else {
    const int gears = std::max(1, gearCount);
    // Gears split the speed range evenly. With 100 km/h and 6 gears a band is 16.7 km/h, so 40
    // km/h is gear 3, 0.4 of the way through, at 700 + 1400 * 0.61 = 1554 rpm.
    const float band = std::max(maxSpeed, 10.0f) / static_cast<float>(gears);
    currentGear = std::min(gears, 1 + static_cast<int>(kmh / band));
    const float within = std::clamp((kmh - band * static_cast<float>(currentGear - 1)) / band, 0.0f, 1.0f);
    engineRpm = idleRpm + (maxRpm - idleRpm) * (0.35f + 0.65f * within);
  }

  // Steering: the lock shrinks with speed so the truck stays stable on the highway.
  const float speedFactor = std::clamp(kmh / 100.0f, 0.0f, 1.0f);
  // At 50 km/h the default lock of 35 degrees shrinks to 24.5; from 100 km/h on it stays at 14.
  const float lock = steerLock * (1.0f - (1.0f - highSpeedSteerFactor) * speedFactor);
  const float targetSteer = steer * lock;

  int driven = 0;
  for (WheelCollider* w : wheels_)
    if (w->axle > 0) ++driven;
  const float perDriven = driven > 0 ? force / static_cast<float>(driven) : 0.0f;
  // Force is mass times deceleration, shared equally by the wheels: 5 m/s² on 9000 kg with six
  // wheels is 7500 N each.
  const float brakeForce = decel * mass / static_cast<float>(std::max<std::size_t>(1, wheels_.size()));
  // Someone else (an auto-steer) may have set the angle; leave it while the
  // driver is not steering.
  bool ownSteering = steer != 0.0f;
  if (!ownSteering) {
    ownSteering = true;
    // The exact comparison works because lastSteer_ is the very value written earlier; a
    // difference means something else turned the wheel.
    for (WheelCollider* w : wheels_)
      if (w->axle == 0 && w->steerAngle != lastSteer_) ownSteering = false;
  }
  const float step = steerSpeed * dt;
  float current = lastSteer_;
  for (WheelCollider* w : wheels_) {
    if (w->axle != 0) continue;
    current = w->steerAngle;  // carry on from wherever the wheels are
    break;
  }
  // Moves at most one step towards the target: 70 degrees per second at 0.02 s is 1.4 degrees.
  const float newSteer = current + std::clamp(targetSteer - current, -step, step);
  for (WheelCollider* w : wheels_) {
    w->motorTorque = w->axle > 0 ? perDriven * w->radius : 0.0f;
    // A wheel under power gets no brake torque, while the undriven front wheels can still brake.
    w->brakeTorque = w->motorTorque != 0.0f ? 0.0f : brakeForce * w->radius;
    if (w->axle == 0 && ownSteering) w->steerAngle = newSteer;
  }
  if (ownSteering) lastSteer_ = newSteer;

  // Trailers brake with the truck and roll freely otherwise.
  for (const Trailer& trailer : trailers_) {
    Rigidbody* t = trailer.body.get();
    if (!t || trailer.wheels.empty()) continue;
    // Trailer brakes stay off while the truck pushes or pulls.
    const float tDecel = force == 0.0f ? decel : 0.0f;
    // Uses the trailer's own mass, so it slows at the truck's rate rather than leaning on the
    // hitch.
    const float each = tDecel * std::max(t->mass(), 1.0f) / static_cast<float>(trailer.wheels.size());
    for (const auto& h : trailer.wheels) {
      WheelCollider* w = h.get();
      if (!w) continue;
      w->motorTorque = 0.0f;
      w->brakeTorque = each * w->radius;
    }
  }
}

}  // namespace lh
