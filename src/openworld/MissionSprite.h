#pragma once
// A mission marker on the map that keeps turning to face the player's truck.
#include "platform/Behaviour.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/TypeRegistry.h"

namespace lh {

class MissionSprite : public Behaviour {
  LH_COMPONENT(MissionSprite)

 public:
  // --- state
  // Reads empty once the truck is replaced; the marker then stands still.
  Handle<Transform> player;

  void onEnable() override;
  void update() override;

  Routine GetReference(float delay, int maximumAttempts);

  static void reflect(TypeBuilder<MissionSprite>& t);
};

}  // namespace lh
