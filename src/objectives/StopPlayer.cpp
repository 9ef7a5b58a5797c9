#include "objectives/StopPlayer.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tween.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleRegistry.h"

namespace lh {

void StopPlayer::awake() { instance = this; }

VehicleController* StopPlayer::playerVehicle(const Engine& engine) {
  const VehicleRegistry* vehicles = engine.module<VehicleRegistry>();
  return vehicles ? vehicles->activeVehicle() : nullptr;
}

Rigidbody* StopPlayer::playerBody(const char* operation) const {
  VehicleController* v = playerVehicle(engine());
  Rigidbody* body = v ? v->body() : nullptr;
  if (!body) Log::error("StopPlayer on '" + gameObject().path() + "': " + operation + " found no player vehicle body");
  return body;
}

void StopPlayer::setControl(bool on, const char* operation) {
  if (VehicleController* v = playerVehicle(engine())) {
    v->canControl = on;
  } else {
    Log::error("StopPlayer on '" + gameObject().path() + "': " + operation + " found no player vehicle");
  }
}

void StopPlayer::freeze(Rigidbody& body) {
  if (auto* cam = engine().findObjectOfType<ChaseCamera>()) cam->ThirdPerson();
  body.setKinematic(true);
}

void StopPlayer::glide(Rigidbody& body, const Pose& to) {
  Transform& t = body.transform();
  auto* tweens = engine().module<TweenSystem>();
  if (!tweens) {
    Log::error("StopPlayer on '" + gameObject().path() + "': no tweens are installed, the vehicle is placed at once");
    t.setPositionAndRotation(to.position, to.rotation);
    return;
  }
  // A new glide replaces one still running, or the two would pull the truck apart.
  tweens->killTarget(t);
  tweens->move(t, to.position, kGlideTime);
  tweens->rotate(t, to.rotation, kGlideTime);
}

void StopPlayer::StopPlayerVelocity() {
  if (Rigidbody* body = playerBody("StopPlayerVelocity")) body->setVelocity(Vec3(0.0f));
}

void StopPlayer::StopPlayerVelocityInTime(float timeToStop) {
  Rigidbody* body = playerBody("StopPlayerVelocityInTime");
  if (!body) return;
  auto* tweens = engine().module<TweenSystem>();
  if (!tweens) {
    body->setVelocity(Vec3(0.0f));
    return;
  }
  Handle<Rigidbody> rb(body);
  TweenOptions options;
  options.target = AnyHandle(body);
  tweens->to([rb]() { return rb ? rb->velocity() : Vec3(0.0f); },
             [rb](Vec3 v) {
               if (rb) rb->setVelocity(v);
             },
             Vec3(0.0f), timeToStop, options);
}

void StopPlayer::StopPlayerKinematic(float delay) {
  Rigidbody* body = playerBody("StopPlayerKinematic");
  if (!body) return;
  freeze(*body);
  invoke("NonKinematic", delay);
}

void StopPlayer::StopPlayerKinematic(const Pose& positionToSet) {
  Rigidbody* body = playerBody("StopPlayerKinematic");
  if (!body) return;
  freeze(*body);
  glide(*body, positionToSet);
  invoke("NonKinematic", kReleaseDelay);
}

void StopPlayer::StopPlayerStayKinematic(const Pose& positionToSet) {
  Rigidbody* body = playerBody("StopPlayerStayKinematic");
  if (!body) return;
  setControl(false, "StopPlayerStayKinematic");
  freeze(*body);
  glide(*body, positionToSet);
}

void StopPlayer::StopPlayerStayKinematic() {
  Rigidbody* body = playerBody("StopPlayerStayKinematic");
  if (!body) return;
  setControl(false, "StopPlayerStayKinematic");
  freeze(*body);
}

void StopPlayer::NonKinematic() {
  Rigidbody* body = playerBody("NonKinematic");
  if (!body) return;
  body->setKinematic(false);
  setControl(true, "NonKinematic");
}

void StopPlayer::reflect(TypeBuilder<StopPlayer>& t) {
  t.op(LH_OP(StopPlayer, StopPlayerVelocity))
      .op(LH_OP(StopPlayer, StopPlayerVelocityInTime))
      .op("StopPlayerKinematic", static_cast<void (StopPlayer::*)(float)>(&StopPlayer::StopPlayerKinematic))
      .op("StopPlayerStayKinematic", static_cast<void (StopPlayer::*)()>(&StopPlayer::StopPlayerStayKinematic))
      .op(LH_OP(StopPlayer, NonKinematic));
}

}  // namespace lh
