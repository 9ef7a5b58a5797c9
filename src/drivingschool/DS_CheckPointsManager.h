#pragma once
// The parent of a lesson's checkpoints: the career's checkpoint list, with
// statics of its own that only the driving school's judge raises.
#include "objectives/checkPointsManager.h"
#include "platform/TypeRegistry.h"

namespace lh {

class DS_CheckPointsManager : public checkPointsManager {
  LH_COMPONENT(DS_CheckPointsManager)

 public:
  static inline Handle<DS_CheckPointsManager> instance;
  static inline bool checkPointTriggered = false;

  static void reflect(TypeBuilder<DS_CheckPointsManager>& t);

 protected:
  void publish() override { instance = this; }
  bool& triggered() override { return checkPointTriggered; }
};

}  // namespace lh
