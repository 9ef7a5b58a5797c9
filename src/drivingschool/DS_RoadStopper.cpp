/*
 * When the level starts, tells the physics world to ignore contacts between the two layers;
 * without a physics module it logs an error and changes nothing.
 */
#include "drivingschool/DS_RoadStopper.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/physics/PhysicsWorld.h"

namespace lh {

void DS_RoadStopper::start() {
  PhysicsWorld* physics = engine().module<PhysicsWorld>();
  if (!physics) {
    Log::error("DS_RoadStopper on '" + gameObject().path() + "': no physics is installed");
    return;
  }
  physics->ignoreLayerCollision(kTruckLayer, kStopperLayer);
}

}  // namespace lh
