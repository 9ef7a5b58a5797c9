#pragma once
// On a container that the container-lifter's front hook picks up and sets down
// on a drop area: the drop ends the career level or completes the open-world
// mission.
#include <string>

#include "platform/Behaviour.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/TypeRegistry.h"

namespace lh {

class Destination;

class ContainerHandler : public Behaviour {
  LH_COMPONENT(ContainerHandler)

 public:
  enum class Phase { Free, Hooked, Dropped };

  // --- settings
  // The level's destination, asked for the level clear in career mode.
  Handle<Destination> _destinationScript;

  static constexpr float kRotateCameraDelay = 2.0f;
  static constexpr float kLevelClearDelay = 6.0f;
  static constexpr float kMissionCompleteDelay = 1.0f;

  void onTriggerEnter(Collider& other) override;

  Routine RotateCamera(float delay);
  Routine LevelClear(float delay);
  Routine MissionCompleteForOpenWorld(float delay);

  Phase phase() const { return phase_; }

  static void reflect(TypeBuilder<ContainerHandler>& t);

 private:
  void hook();
  void drop();
  std::string who() const;
  // Re-parenting moves the container's trigger from one body to another, and
  // the physics then reports the hook or the drop area as newly entered; a
  // container is picked up once and set down once.
  Phase phase_ = Phase::Free;
};

}  // namespace lh
