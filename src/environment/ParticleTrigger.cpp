/*
 * Logs the owning object's name at error level on each call.
 */
#include "environment/ParticleTrigger.h"

#include "platform/GameObject.h"
#include "platform/Log.h"

namespace lh {

void ParticleTrigger::OnParticleTrigger() { Log::error(gameObject().name()); }

}  // namespace lh
