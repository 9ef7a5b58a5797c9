#pragma once
// Describes one level to the rest of the scene: the vehicle's spawn pose, which
// features the level uses, which operation follows the destination, and the
// objects the destination and the operations switch. One per level template.
#include <string>
#include <string_view>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/Transform.h"
#include "platform/TypeRegistry.h"

namespace lh {

class Animator;

class LevelController : public Behaviour {
  LH_COMPONENT(LevelController)

 public:
  // The live level, published when it starts.
  static inline Handle<LevelController> instance;

  // --- settings: features
  bool isEndingCutScene = false;
  bool isPlayerOn = false;
  bool isPlayerInOnFootMode = false;
  bool isVehicleSequenceOn = false;
  bool isOnFootOn = false;
  bool isTrafficOn = false;
  bool isLevelElementsOn = false;
  bool isRainStart = false;

  // --- settings: the operation opened at the destination
  bool cargoLifter = false;
  bool forkLifter = false;
  bool firTruck = false;
  bool excavator = false;
  bool carTransportation = false;
  bool foodVan = false;
  // The destination itself clears these levels.
  bool overSpeeding = false;
  bool avoidCollision = false;
  bool containerLifter = false;
  bool carTransportationInPlane = false;

  // --- settings: objects
  // The driver's message when the engine starts.
  std::string startingMessage;
  Handle<Transform> _spawnPoint;
  Handle<Transform> _levelElements;
  Handle<GameObject> _checkPointsManager;
  Handle<GameObject> _destination;

  // Container-lifter level.
  Handle<GameObject> _containerCheckPoint;
  Handle<Transform> _pickPosContainer;
  Handle<Transform> _dropPosContainer;
  Handle<GameObject> _dropContainerTrigger;

  // Two-drop plane level.
  Handle<Transform> secondCarSpawnPoint;
  Handle<GameObject> secondDummyCar;
  Handle<GameObject> stopHere02;
  Handle<GameObject> innerPlaneCam;

  // Obstacle mini-game: one animation controller and one camera per obstacle kind.
  Handle<Animator> containerAnim;
  Handle<GameObject> containerCam;
  Handle<Animator> barrageAnim;
  Handle<GameObject> barrageCam;
  Handle<Animator> conesAnim;
  Handle<GameObject> conesCam;
  Handle<Animator> woodsAnim;
  Handle<GameObject> woodsCam;

  // Seconds after the level starts at which its ending cut-scene is chosen.
  static constexpr float kEndingSceneDelay = 3.0f;
  static constexpr std::string_view kDriverMessages = "PassengerMsgsController";

  void start() override;

  void ManageElements();
  void ElementsActive();
  void ElementsDeActive();
  Routine GetCurrentEndingScene(float delay);
  void ShowMessage();

  static void reflect(TypeBuilder<LevelController>& t);

 private:
  void setElementsActive(bool active);
};

}  // namespace lh
