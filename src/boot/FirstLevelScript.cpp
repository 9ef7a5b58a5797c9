#include "boot/FirstLevelScript.h"

#include "platform/Engine.h"

namespace lh {

void FirstLevelScript::awake() {
  engine().time().setTimeScale(1.0f);
  QualitySettingManager();
  startRoutine(LoadNewScene());
}

void FirstLevelScript::QualitySettingManager() {
  Device& device = engine().device();
  _deviceMemory = device.systemMemoryMB();
  const int m = _deviceMemory;
  // Exactly 3072 and exactly 4096 fall between the bands on purpose: those
  // devices keep the project's default tier.
  if (m < 3072) {
    device.setQualityLevel(0);
    device.setAnisotropicMode(AnisotropicMode::Enable);
  } else if (m > 3072 && m < 4096) {
    device.setQualityLevel(2);
    device.setAnisotropicMode(AnisotropicMode::ForceEnable);
  } else if (m > 4096) {
    device.setQualityLevel(3);
    device.setAnisotropicMode(AnisotropicMode::ForceEnable);
  }
}

Routine FirstLevelScript::LoadNewScene() {
  co_await seconds(kMenuDelay);
  load_ = engine().scenes().loadSceneAsync(mainMenuLevelNumber);
  // A load that fails also reports done; the failure is already in the log.
  while (!load_->isDone()) co_await nextFrame();
}

void FirstLevelScript::reflect(TypeBuilder<FirstLevelScript>& t) {
  t.field(LH_FIELD(FirstLevelScript, mainMenuLevelNumber))
      .field(LH_FIELD(FirstLevelScript, _deviceMemory))
      .op(LH_OP(FirstLevelScript, QualitySettingManager))
      .op(LH_OP(FirstLevelScript, LoadNewScene));
}

}  // namespace lh
