#pragma once
// The scene's one service for freezing the player's vehicle, gliding it to a
// pose and giving it back. Every operation acts on the vehicle controller's
// active player vehicle.
#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/TypeRegistry.h"

namespace lh {

class Engine;
class Rigidbody;
class VehicleController;

class StopPlayer : public Behaviour {
  LH_COMPONENT(StopPlayer)

 public:
  // Published when it is created.
  static inline Handle<StopPlayer> instance;

  // Seconds the glide to a pose takes, and after which StopPlayerKinematic(pose) lets go.
  static constexpr float kGlideTime = 1.0f;
  static constexpr float kReleaseDelay = 2.0f;

  void awake() override;

  void StopPlayerVelocity();
  void StopPlayerVelocityInTime(float timeToStop);
  void StopPlayerKinematic(float delay);
  void StopPlayerKinematic(const Pose& positionToSet);
  void StopPlayerStayKinematic(const Pose& positionToSet);
  void StopPlayerStayKinematic();
  void NonKinematic();

  // The player's vehicle, or nullptr when none is driving.
  static VehicleController* playerVehicle(const Engine& engine);

  static void reflect(TypeBuilder<StopPlayer>& t);

 private:
  // The player's body, or nullptr (logged) when there is none.
  Rigidbody* playerBody(const char* operation) const;
  void freeze(Rigidbody& body);
  void glide(Rigidbody& body, const Pose& to);
  void setControl(bool on, const char* operation);
};

}  // namespace lh
