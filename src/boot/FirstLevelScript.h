#pragma once
// The boot scene's one behaviour: picks the graphics tier from the device's
// memory, then leaves the consent and analytics start-up time to run before
// the main menu loads.
#include <memory>

#include "platform/Behaviour.h"
#include "platform/Routine.h"
#include "platform/TypeRegistry.h"

namespace lh {

class LoadOperation;

class FirstLevelScript : public Behaviour {
  LH_COMPONENT(FirstLevelScript)

 public:
  // Settings.
  int mainMenuLevelNumber = 1;

  // State.
  int _deviceMemory = 0;

  // Seconds the boot scene stays up, whatever the device.
  static constexpr double kMenuDelay = 14.0;

  void awake() override;

  void QualitySettingManager();
  Routine LoadNewScene();

  static void reflect(TypeBuilder<FirstLevelScript>& t);

 private:
  std::shared_ptr<LoadOperation> load_;
};

}  // namespace lh
