/*
 * Records the device's memory and deactivates objs below the threshold; exactly 3072 MB keeps
 * them.
 */
#include "environment/EnvHandler.h"

#include "environment/Optimization.h"
#include "platform/Engine.h"

namespace lh {

void EnvHandler::start() {
  _deviceMemory = engine().device().systemMemoryMB();
  if (_deviceMemory < kMinRAM) deactivateExisting(objs);
}

}  // namespace lh
