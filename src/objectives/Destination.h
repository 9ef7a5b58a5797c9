#pragma once
// The volume that ends the driving part of a level: it freezes the truck, hides
// its own markers and then plays the ending, opens the unloading operation,
// starts the container lifter, completes an open-world mission, swaps in the
// plane level's second car, or asks for the level-clear celebration.
//
// Its timed sequences each live in the file named after them.
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/Transform.h"
#include "platform/TypeRegistry.h"

namespace lh {

class AudioSource;
class GameControllerScript;
class LevelController;
class Rigidbody;

class Destination : public Behaviour {
  LH_COMPONENT(Destination)

 public:
  // --- settings
  bool _containerLifter = false;
  bool openWorldDestination = false;
  // In the plane level, the last of the two drop-offs.
  bool lastDestination = false;
  Handle<Transform> _positionReset;
  bool isSoundToPlay = true;

  // --- state
  Handle<AudioSource> winningSound;
  Handle<GameControllerScript> _gameManager;
  // Set only once the level clear has been asked for: until then every entry runs again.
  bool _calledOnce = false;
  std::vector<Handle<GameObject>> childs;
  // Set by the container hand-off; kept for it, nothing here reads it.
  bool finalStop = false;
  int careerLevel = 0;
  int oilTankerLevel = 0;

  static constexpr float kWinningFadeTime = 2.0f;
  static constexpr float kFreezeTime = 3.0f;
  static constexpr float kLateEndingTime = 2.0f;
  static constexpr float kMusicVolumeAtEnd = 0.4f;
  static constexpr float kLifterStartTime = 1.0f;
  static constexpr float kOpenWorldGlideTime = 1.0f;
  static constexpr float kOpenWorldDelay = 1.0f;

  void start() override;
  void onTriggerEnter(Collider& other) override;

  void ChildDeActive();
  void callLevelClear();

  Routine CheckPointHandler();
  Routine ContainerLifterOperation();
  Routine OpenWorldDestinationHandler(float delay);

  static void reflect(TypeBuilder<Destination>& t);

 private:
  GameControllerScript& controller() const;
  void playWinningSound();
  void closeCareerLevel(GameControllerScript& gc, LevelController& level);
  void dropInPlane(GameControllerScript& gc, LevelController& level);
  void showEnding();
  std::string who() const;
  // Each of the truck's colliders reports the same arrival in the same step.
  Handle<Rigidbody> lastArrival_;
  double lastArrivalTime_ = -1.0;
};

}  // namespace lh
