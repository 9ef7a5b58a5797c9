#pragma once
// A background character: plays one fixed animation and, when it walks,
// wanders between the scene's waypoints or just heads straight on.
#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/TypeRegistry.h"
#include "platform/anim/Animator.h"

namespace lh {

class Worker : public Behaviour {
  LH_COMPONENT(Worker)

 public:
  // --- settings: normally one of these is set
  bool _idle = false;
  bool _standardIdle = false;
  bool _crouchingIdle = false;
  bool _arguing = false;
  bool _listening = false;
  bool _driving = false;
  bool _walking = false;
  bool _simpleWalking = false;
  bool _walkingWithBunches = false;
  bool TalkingOnCellPhone = false;
  bool ListeningOnCellPhone = false;
  bool _traffic = false;
  float speed = 3.0f;
  float trafficSpeed = 1.0f;

  // --- state
  Handle<Animator> animator;
  Handle<GameObject> wayPoint;
  std::vector<Handle<GameObject>> wp;
  Handle<GameObject> currentWP;
  bool check = false;

  static constexpr const char* kWayPointTag = "WayPoint";
  static constexpr float kArriveDistance = 2.0f;

  void start() override;
  void fixedUpdate() override;

  void AnimatorManager();
  void GetWayPoints();
  void ReCreateWayPoint();
  void LookAt();
  void Walking();
  void TrafficManager();

  static void reflect(TypeBuilder<Worker>& t);

 private:
  std::string who() const;
};

}  // namespace lh
