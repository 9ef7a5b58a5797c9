#pragma once
// The engine modules every host runs with, installed in the order their
// frame hooks must run (physics before the rest of a fixed step, tweens
// before animation, cameras after all late updates).
#include "platform/sdk/SdkConfig.h"

namespace lh {

class Engine;

void installStandardModules(Engine& engine, const SdkConfig& sdk);

}  // namespace lh
