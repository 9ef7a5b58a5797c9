#pragma once
// Steers the truck's front wheels along the level's waypoint path while cruise
// control is on, and brakes it by drag inside braking zones.
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Object.h"
#include "platform/Transform.h"
#include "platform/TypeRegistry.h"
#include "platform/physics/WheelCollider.h"

namespace lh {

class Rigidbody;

class CarEngine : public Behaviour {
  LH_COMPONENT(CarEngine)

 public:
  // Set when created; cruise control reaches the auto-steer through it.
  static inline Handle<CarEngine> instance;

  static constexpr float kReachDistance = 5.0f;
  static constexpr float kBrakeDrag = 0.45f;
  static constexpr const char* kBrakeTag = "BrakePoint";

  // --- settings
  float maxSteerAngle = 45.0f;
  Handle<WheelCollider> wheelFL;
  Handle<WheelCollider> wheelFR;
  float lerpSpeed = 0.5f;

  // --- state
  bool isAutoSteer = false;
  Handle<Transform> path;
  Handle<Transform> player;
  std::vector<Handle<Transform>> nodes;
  int currentNode = 0;
  bool isBrakePoint = false;
  float currentDrag = 0.0f;

  void awake() override;
  void start() override;
  void fixedUpdate() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

  void SetClosestWaypointIndex(bool value);
  int GetClosestWaypointIndex() const;
  void FindPathForTrack();
  void ApplySteer();
  void CheckWaypointDistance();

  static void reflect(TypeBuilder<CarEngine>& t);

 private:
  Rigidbody* body();
  bool cruiseIsOn() const;
  // The waypoint steered to, or nullptr past the path's end or when it is gone.
  Transform* currentWaypoint() const;
  // The waypoint to steer to from where the truck stands, from `first` on.
  int JoinIndex(int first) const;
  std::string who() const;
};

}  // namespace lh
