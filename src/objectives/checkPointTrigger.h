#pragma once
// On the player's vehicle: drives through checkpoints and treasures, each
// leaving a coin splash above the truck.
#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/TypeRegistry.h"

namespace lh {

class AudioSource;

class checkPointTrigger : public Behaviour {
  LH_COMPONENT(checkPointTrigger)

 public:
  // --- settings
  std::vector<Handle<GameObject>> coinsSplash;
  Handle<AudioSource> splashSound;

  // --- state
  Handle<GameObject> currentSplash;

  // The splash shows this far above the vehicle.
  static constexpr float kSplashHeight = 3.9f;

  void onTriggerEnter(Collider& other) override;

  void HandleCheckPointCollision(Collider& other);
  void HandleTreasureCollision(Collider& other);
  void CoinsSplashManager();

  static void reflect(TypeBuilder<checkPointTrigger>& t);

 private:
  // Splash, sound and removal of the picked-up object.
  void pickUp(GameObject& pickup);
  // The truck's body and its own trigger both meet a pickup in the same step;
  // the pickup lives until the end of the frame, so it is remembered here.
  Handle<GameObject> lastPickup_;
};

}  // namespace lh
