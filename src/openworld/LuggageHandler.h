#pragma once
// On the player's trailer (or truck) template: shows the cargo of the current
// career level and, in the open world, of the running mission.
#include <string>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/TypeRegistry.h"

namespace lh {

class LuggageHandler : public Behaviour {
  LH_COMPONENT(LuggageHandler)

 public:
  // --- settings: the cargo objects, hidden in the template
  Handle<GameObject> _container;
  Handle<GameObject> _vagBoxes;
  Handle<GameObject> _wreckedCar;
  Handle<GameObject> _logs;
  Handle<GameObject> _woodenBoxes;
  Handle<GameObject> _dummyCars;

  // --- state
  // The saved career level, read at enabling.
  int _level = 0;

  static constexpr float kManageDelay = 0.1f;
  static constexpr float kArrangeDelay = 1.0f;

  void onEnable() override;

  Routine ManageLuggage(float delay);
  Routine ArrangeLuggage(float delay);

  static void reflect(TypeBuilder<LuggageHandler>& t);

 private:
  std::string who() const;
};

}  // namespace lh
