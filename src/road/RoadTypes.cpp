/*
 * Passes six road behaviour classes to the type registry; a further class needs its header
 * included above and its own add call below.
 */
#include "road/RoadTypes.h"

#include "platform/TypeRegistry.h"
#include "road/BarrierGate.h"
#include "road/CarPath.h"
#include "road/ChangeOffset.h"
#include "road/RagdollOnCollision.h"
#include "road/TrafficLight.h"
#include "road/Worker.h"

namespace lh {

void registerRoadTypes(TypeRegistry& registry) {
  registry.add<CarPath>();
  registry.add<TrafficLight>();
  registry.add<BarrierGate>();
  registry.add<Worker>();
  registry.add<RagdollOnCollision>();
  registry.add<ChangeOffset>();
}

}  // namespace lh
