#pragma once
// Parent of a level's checkpoints: only the checkpoint at `counter` and the
// last one are shown; a pickup removes one and, a moment later, the list is
// tidied and the next one shown.
#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/TypeRegistry.h"

namespace lh {

class checkPointsManager : public Behaviour {
  LH_COMPONENT(checkPointsManager)

 public:
  // Published when it starts.
  static inline Handle<checkPointsManager> instance;
  // Raised by a pickup, consumed by the manager.
  static inline bool checkPointTriggered = false;

  // --- settings
  // Position of the checkpoint shown besides the last one.
  int counter = 0;

  // --- state
  std::vector<Handle<GameObject>> childs;

  // Lets the pickup's checkpoint be destroyed at the end of its frame first.
  static constexpr float kReArrangeDelay = 0.15f;

  void start() override;
  void update() override;

  void CheckPointsManager();
  void GetChild();
  Routine ReArrangeCheckPoints();

  static void reflect(TypeBuilder<checkPointsManager>& t);

 protected:
  // The statics this manager publishes to and takes pickups from; a twin
  // of another mode keeps its own.
  virtual void publish() { instance = this; }
  virtual bool& triggered() { return checkPointTriggered; }
};

}  // namespace lh
