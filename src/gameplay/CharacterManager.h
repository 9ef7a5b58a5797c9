#pragma once
// Sits on the walking character and tells the gameplay controller when the
// character stands in a vehicle's entry zone, so the switch button shows only
// there.
#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/TypeRegistry.h"

namespace lh {

class GameControllerScript;

class CharacterManager : public Behaviour {
  LH_COMPONENT(CharacterManager)

 public:
  // Set when it starts.
  static inline Handle<CharacterManager> instance;

  // --- state
  Handle<GameControllerScript> _gameController;
  // The entry zone last entered.
  Handle<GameObject> currentCheckPoint;

  static constexpr const char* kEntryZoneTag = "SwitchToVehicle";

  void start() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

  void DeleteCheckPoint();

  static void reflect(TypeBuilder<CharacterManager>& t);

 private:
  GameControllerScript* controller();
};

}  // namespace lh
