#pragma once
// A truck on ray-cast wheels: engine start and stop, an automatic gearbox
// with reverse, a speed limit, brakes shared with hitched trailers, and
// steering from the on-screen controls or direct input.
#include <vector>

#include "platform/Behaviour.h"
#include "platform/TypeRegistry.h"
#include "platform/physics/PhysicsWorld.h"

namespace lh {

class VehicleController final : public Behaviour {
  LH_COMPONENT(VehicleController)

 public:
  // Settings.
  float maxSpeed = 100.0f;         // km/h; the drive never pushes past it
  float maxReverseSpeed = 20.0f;   // km/h
  float enginePower = 300.0f;      // kW
  float maxTractiveForce = 22000.0f;  // N at the driven wheels
  float brakeDeceleration = 5.0f;  // m/s² at full brake, for the truck and each trailer
  float rollingResistance = 0.3f;  // m/s² of slowing while coasting
  float steerLock = 35.0f;         // degrees at the front wheels, at low speed
  float highSpeedSteerFactor = 0.4f;  // fraction of the lock left at 100 km/h
  float steerSpeed = 70.0f;        // degrees per second the wheels turn
  int gearCount = 6;
  float idleRpm = 700.0f;
  float maxRpm = 2100.0f;
  bool isPlayerVehicle = true;  // becomes the active player vehicle when it starts

  // State.
  bool engineRunning = false;
  bool canControl = true;
  int currentGear = 0;  // -1 reverse, 0 neutral, 1.. forward
  float engineRpm = 0.0f;
  // Direct input (keyboard, gamepad, scripts), added to the on-screen controls.
  float throttleInput = 0.0f;  // 0..1
  float brakeInput = 0.0f;     // 0..1
  float steerInput = 0.0f;     // -1..1

  static void reflect(TypeBuilder<VehicleController>& t) {
    t.field("maxSpeed", &VehicleController::maxSpeed)
        .field("maxReverseSpeed", &VehicleController::maxReverseSpeed)
        .field("enginePower", &VehicleController::enginePower)
        .field("maxTractiveForce", &VehicleController::maxTractiveForce)
        .field("brakeDeceleration", &VehicleController::brakeDeceleration)
        .field("rollingResistance", &VehicleController::rollingResistance)
        .field("steerLock", &VehicleController::steerLock)
        .field("highSpeedSteerFactor", &VehicleController::highSpeedSteerFactor)
        .field("steerSpeed", &VehicleController::steerSpeed)
        .field("gearCount", &VehicleController::gearCount)
        .field("idleRpm", &VehicleController::idleRpm)
        .field("maxRpm", &VehicleController::maxRpm)
        .field("isPlayerVehicle", &VehicleController::isPlayerVehicle)
        .field("engineRunning", &VehicleController::engineRunning)
        .field("canControl", &VehicleController::canControl)
        .op("StartEngine", &VehicleController::StartEngine)
        .op("StopEngine", &VehicleController::StopEngine)
        .op("KillOrStartEngine", &VehicleController::KillOrStartEngine)
        .op("freeze", &VehicleController::freeze)
        .op("release", &VehicleController::release);
  }

  void StartEngine() { engineRunning = true; }
  void StopEngine() { engineRunning = false; }
  void KillOrStartEngine() { engineRunning = !engineRunning; }

  // Makes the body kinematic and stops it dead; release() gives physics back.
  void freeze();
  void release();

  float speedKmh() const;          // speed over ground
  float forwardSpeedKmh() const;   // signed, negative when rolling backwards
  Rigidbody* body() const;
  // The wheels it drives (those with an axle), front axle first as found.
  std::vector<WheelCollider*> wheels() const;

  void awake() override;
  void start() override;
  void onDestroy() override;
  void fixedUpdate() override;

 private:
  void collectWheels();
  void collectTrailers();

  std::vector<WheelCollider*> wheels_;  // valid wheels only; rebuilt when one goes away
  std::vector<Handle<WheelCollider>> wheelHandles_;
  struct Trailer {
    Handle<Rigidbody> body;
    std::vector<Handle<WheelCollider>> wheels;  // its own, as found when the hitches were last looked at
  };
  std::vector<Trailer> trailers_;
  int trailerScan_ = 0;
  float lastSteer_ = 0.0f;
  bool reversing_ = false;
};

}  // namespace lh
