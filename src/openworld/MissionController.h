#pragma once
// At the root of every mission template: spawns the vehicle the mission needs in
// place of the player's truck and tells the cargo behaviours what it carries.
#include <string>

#include "objectives/EndingHooks.h"
#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/TypeRegistry.h"

namespace lh {

class GameControllerScript;

class MissionController : public Behaviour, public ContainerDropPoint {
  LH_COMPONENT(MissionController)

 public:
  // Published when created.
  static inline Handle<MissionController> instance;

  // --- settings
  Handle<Transform> _spawnPoint;
  // Setting: the template used when no flag is set; afterwards the spawned vehicle.
  Handle<GameObject> currentVehicle;
  bool truck = false;
  bool trailer = false;
  bool trailer_Logs = false;
  bool trailer_container = false;
  bool trailer_WoodenBoxes = false;
  bool trailer_CarsTransportation = false;
  bool trailer_ContainerLifter = false;
  Handle<Transform> _dropPosContainer;

  const Handle<Transform>& containerDropPoint() const override { return _dropPosContainer; }

  void awake() override;
  void onEnable() override;

  void GetVehicle(Handle<GameObject> current);

  // Makes `fresh` the player's vehicle in place of `old` (which the caller
  // disposes of). The engine keeps the old vehicle's state, so a truck handed
  // over while the player drives does not wait for an engine start that the
  // driving controls cannot give.
  static void handOver(GameControllerScript& gc, GameObject* old, GameObject& fresh);

  static void reflect(TypeBuilder<MissionController>& t);

 private:
  std::string who() const;
};

}  // namespace lh
