// The destination as an open-world mission drop-off.
#include "objectives/Destination.h"
#include "objectives/StopPlayer.h"
#include "openworld/OpenWorldController.h"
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

  // On the open-world controller's object: the completion destroys the
  // mission, this destination with it, at its end.
  if (OpenWorldController* world = OpenWorldController::instance.get())
    world->startRoutine(world->MissionCompleteFunction());
  else
    Log::error(who() + ": there is no open-world controller to complete the mission");
}

}  // namespace lh
