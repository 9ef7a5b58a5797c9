/*
 * Passes the worker, ragdoll and arrow-scrolling behaviours to the type registry, one add call
 * each.
 */
#include "road/RoadTypes3.h"

#include "platform/TypeRegistry.h"
#include "road/ChangeOffset.h"
#include "road/RagdollOnCollision.h"
#include "road/Worker.h"

namespace lh {

void registerRoadTypes3(TypeRegistry& registry) {
  registry.add<Worker>();
  registry.add<RagdollOnCollision>();
  registry.add<ChangeOffset>();
}

}  // namespace lh
