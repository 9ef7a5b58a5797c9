#pragma once
// The end of a lesson: the truck that drives into it is parked at the reset
// spot, the destination's marks and the minimap go, and a few seconds later
// the controller's celebration leads to the lesson-clear dialog.
#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/TypeRegistry.h"

namespace lh {

class AudioSource;
class DS_GameController;
class Rigidbody;

class DS_Destination : public Behaviour {
  LH_COMPONENT(DS_Destination)

 public:
  static inline Handle<DS_Destination> instance;

  static constexpr float kFadeTime = 2.0f;
  static constexpr float kClearDelay = 3.0f;

  // --- settings
  Handle<Transform> _positionReset;
  bool isSoundToPlay = true;

  // --- state
  Handle<AudioSource> winningSound;
  Handle<DS_GameController> _gameManager;
  bool _calledOnce = false;
  std::vector<Handle<GameObject>> childs;

  void awake() override { instance = this; }
  void start() override;
  void onTriggerEnter(Collider& other) override;

  Routine CheckPointHandler();
  void ChildDeActive();
  void callLevelClear();

  static void reflect(TypeBuilder<DS_Destination>& t);

 private:
  DS_GameController* controller() const;
  void playWinningSound();
  // The same truck touching twice in one physics step arrives once.
  Handle<Rigidbody> lastArrival_;
  double lastArrivalTime_ = -1.0;
};

}  // namespace lh
