#pragma once
// Where the walking character appears in a level that starts on foot: one pose
// per career level and one for the open world, chosen half a second after the
// scene starts.
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Routine.h"
#include "platform/Transform.h"
#include "platform/TypeRegistry.h"

namespace lh {

class GameObject;

class OnFootController : public Behaviour {
  LH_COMPONENT(OnFootController)

 public:
  // Set when it starts.
  static inline Handle<OnFootController> instance;

  // --- settings
  // Index career level - 1.
  std::vector<Handle<Transform>> characterSpawnPoint;
  Handle<Transform> characterSpawnPoint_OpenWorld;

  // --- state
  Handle<Transform> currentSpawnPoint;
  int careerLevel = 0;

  static constexpr float kSpawnPointDelay = 0.5f;

  void start() override;

  Routine GetSpawnPoint(float delay);

  // Moves the character to the chosen pose (through its walking controller
  // when it has one, so its body stops there too); false, logged, when no
  // pose has been chosen.
  bool placeCharacter(GameObject& character) const;

  static void reflect(TypeBuilder<OnFootController>& t);
};

}  // namespace lh
