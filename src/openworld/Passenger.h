#pragma once
// A pedestrian walking a loop of waypoints. It stands still while a truck or
// a traffic car is right in front of it and falls as a ragdoll when something
// carrying the passenger collision handler runs into it.
#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Transform.h"
#include "platform/TypeRegistry.h"

namespace lh {

class Animator;
class Collider;
class PhysicsWorld;
class SightTargets;

class Passenger : public Behaviour {
  LH_COMPONENT(Passenger)

 public:
  // --- settings
  std::vector<Handle<Transform>> targetWaypoints;
  int currentWaypointIndex = 0;  // also state: the waypoint walked to
  float movementSpeed = 3.0f;
  float rotationSpeed = 5.0f;

  // --- state
  std::vector<Handle<Collider>> ragdolParts;
  Handle<Animator> _animator;
  bool idle = true;

  static constexpr float kEyeHeight = 2.0f;
  static constexpr float kSightDistance = 4.0f;
  static constexpr float kArrivalDistance = 0.1f;
  static constexpr const char* kWalkingParameter = "IsWalking";
  static constexpr const char* kStopLine = "Player in sight. Stopping movement.";

  void awake() override;
  void update() override;

  void TurnOnRagdoll();
  void StopMoving();
  void MoveTowardsWaypoint();
  bool IsPlayerInSight();
  void SetRagdollParts();

  static void reflect(TypeBuilder<Passenger>& t);

 private:
  PhysicsWorld* physics_ = nullptr;
  SightTargets* vehicles_ = nullptr;

  void setWalking(bool walking);
  // The rotation that looks along the horizontal part of dir, if it has one.
  static bool horizontalLook(Vec3 dir, Quat& out);
};

}  // namespace lh
