/*
 * Reads the device's memory once at start and hides the listed objects if it is below minRAM; an
 * equal amount keeps them.
 */
#include "environment/Optimization.h"

#include "game/Shown.h"
#include "platform/Engine.h"

namespace lh {

void deactivateExisting(const std::vector<Handle<GameObject>>& objs) {
  for (const auto& h : objs) {
    setShown(h, false);
  }
}

void Optimization::start() {
  _deviceMemory = engine().device().systemMemoryMB();
  if (_deviceMemory < minRAM) deactivateExisting(objs);
}

}  // namespace lh
