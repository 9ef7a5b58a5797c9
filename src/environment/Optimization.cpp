#include "environment/Optimization.h"

#include "platform/Engine.h"

namespace lh {

void deactivateExisting(const std::vector<Handle<GameObject>>& objs) {
  for (const auto& h : objs) {
    if (GameObject* go = h.get()) go->setActive(false);
  }
}

void Optimization::start() {
  _deviceMemory = engine().device().systemMemoryMB();
  if (_deviceMemory < minRAM) deactivateExisting(objs);
}

}  // namespace lh
