#pragma once
// What a level's ending asks of behaviours that live in folders above
// objectives (docs/architecture.md): the hook lifter of the unloading
// operations and the open world's controllers each implement their
// interface here, and the ending finds the live one with game::findLive.
#include <string>

#include "platform/Object.h"
#include "platform/Transform.h"

namespace lh {

// The hook lifter's panel (operations): the ending lowers the hook for the player.
class HookLifter {
 public:
  virtual void ButtonActive(std::string name) = 0;

 protected:
  ~HookLifter() = default;
};

// The open world's mission templates' controller: where a lifted container is set down.
class ContainerDropPoint {
 public:
  virtual const Handle<Transform>& containerDropPoint() const = 0;

 protected:
  ~ContainerDropPoint() = default;
};

// The open world's controller: a mission's drop-off and its treasures.
class OpenWorldMissions {
 public:
  // Starts the mission's completion on the controller's own object.
  virtual void completeMission() = 0;
  virtual void IncrementMissionCount() = 0;
  virtual void CheckTreasureCount() = 0;

 protected:
  ~OpenWorldMissions() = default;
};

}  // namespace lh
