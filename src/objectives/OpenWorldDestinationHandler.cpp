// The destination as an open-world mission drop-off.
#include "objectives/Destination.h"
#include "objectives/ObjectivesTypes2.h"
#include "objectives/StopPlayer.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tween.h"
#include "platform/vehicle/VehicleController.h"

namespace lh {

Routine Destination::OpenWorldDestinationHandler(float delay) {
  const Transform& to = *_positionReset;
  VehicleController* v = StopPlayer::playerVehicle(engine());
  Rigidbody* body = v ? v->body() : nullptr;
  if (body) {
    Transform& truck = body->transform();
    if (auto* tweens = engine().module<TweenSystem>()) {
      tweens->move(truck, to.position(), kOpenWorldGlideTime);
      tweens->rotate(truck, to.rotation(), kOpenWorldGlideTime);
    } else {
      truck.setPositionAndRotation(to.position(), to.rotation());
    }
  } else {
    Log::error(who() + ": no player vehicle to bring to the drop-off");
  }
  ChildDeActive();
  co_await seconds(delay);

  objectives::callLive(engine(), "OpenWorldController", "MissionCompleteFunction", Value{}, who());
}

}  // namespace lh
