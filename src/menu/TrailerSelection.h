#pragma once
// Picks the trailer a gameplay scene shows: the level's special trailer, or the chosen one.
#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/TypeRegistry.h"

namespace lh {

class TrailerSelection : public Behaviour {
  LH_COMPONENT(TrailerSelection)

 public:
  // The last one created.
  static inline Handle<TrailerSelection> instance;

  // --- settings
  // One prepared trailer per trailer position.
  std::vector<Handle<GameObject>> Trailers;
  Handle<GameObject> cargoTrailer;
  Handle<GameObject> carTransporter;

  // --- state
  Handle<GameObject> currentTrailer;

  void awake() override;
  void start() override;

  Routine ChooseTrailer();

  static void reflect(TypeBuilder<TrailerSelection>& t);
};

}  // namespace lh
