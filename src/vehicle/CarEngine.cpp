#include "vehicle/CarEngine.h"

#include <cmath>
#include <string>

#include "game/PathNodes.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "vehicle/CruiseController.h"

namespace lh {

std::string CarEngine::who() const { return "CarEngine on '" + gameObject().name() + "'"; }

Rigidbody* CarEngine::body() { return gameObject().getComponent<Rigidbody>(); }

void CarEngine::awake() { instance = this; }

void CarEngine::start() {
  const std::string mode = engine().save().getString("Mode");
  // Only career and oil-tanker levels carry waypoint paths.
  if (mode != "Career" && mode != "OilTanker") return;
  if (CruiseController* cruise = CruiseController::instance.get()) path = cruise->currentPath;
  else Log::warning(who() + ": there is no cruise control in the scene to hand over a path");
  player = &transform();
  if (Rigidbody* rb = body()) currentDrag = rb->drag();
  invoke("FindPathForTrack", 1.0f);
}

void CarEngine::FindPathForTrack() {
  nodes.clear();
  if (!path) {
    Log::warning(who() + ": no waypoint path to follow");
    return;
  }
  collectPathNodes(*path, nodes);
}

int CarEngine::GetClosestWaypointIndex() const {
  // The first active one in path order, not the nearest: the level switches
  // waypoints on as the player progresses.
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const Transform* n = nodes[i].get();
    if (!n) continue;
    const BoxCollider* box = n->gameObject().getComponent<BoxCollider>();
    if (box && box->enabled()) return static_cast<int>(i);
  }
  return -1;
}

void CarEngine::SetClosestWaypointIndex(bool value) {
  if (!value) return;
  const int first = GetClosestWaypointIndex();
  if (first < 0) {
    Log::warning(who() + ": no active waypoint to steer to");
    return;
  }
  // The truck joins the path where it is instead of jumping onto its first
  // waypoint: a jump would tear a trailer off its hitch and throw a driver
  // who is halfway along back to the start.
  currentNode = JoinIndex(first);
}

int CarEngine::JoinIndex(int first) const {
  const Vec3 at = transform().position();
  int nearest = -1;
  float best = 0.0f;
  for (std::size_t i = static_cast<std::size_t>(first); i < nodes.size(); ++i) {
    const Transform* n = nodes[i].get();
    if (!n) continue;
    const float d = glm::distance(at, n->position());
    if (nearest < 0 || d < best) {
      nearest = static_cast<int>(i);
      best = d;
    }
  }
  if (nearest < 0) return first;
  // Steer to the one after it when the nearest is behind the truck or about
  // to be reached, so the truck never turns back for it.
  const Vec3 local = transform().inverseTransformPoint(nodes[static_cast<std::size_t>(nearest)]->position());
  const bool last = static_cast<std::size_t>(nearest) + 1 == nodes.size();
  if (!last && (local.z < 0.0f || best < kReachDistance)) ++nearest;
  return nearest;
}

Transform* CarEngine::currentWaypoint() const {
  if (currentNode < 0 || static_cast<std::size_t>(currentNode) >= nodes.size()) return nullptr;
  return nodes[static_cast<std::size_t>(currentNode)].get();
}

void CarEngine::fixedUpdate() {
  if (!isAutoSteer) return;
  if (path) {
    ApplySteer();
    CheckWaypointDistance();
  }
  if (isBrakePoint) {
    if (Rigidbody* rb = body()) rb->setDrag(kBrakeDrag);
  }
}

void CarEngine::ApplySteer() {
  const Transform* node = currentWaypoint();
  if (!node || !player || !wheelFL || !wheelFR) return;
  const Vec3 p = player->inverseTransformPoint(node->position());
  const float length = glm::length(p);
  if (length <= 0.0f) return;
  const float target = p.x / length * maxSteerAngle;
  const float t = engine().time().fixedDeltaTime() * lerpSpeed;
  const float angle = wheelFL->steerAngle + (target - wheelFL->steerAngle) * t;
  wheelFL->steerAngle = angle;
  wheelFR->steerAngle = angle;
}

void CarEngine::CheckWaypointDistance() {
  const Transform* node = currentWaypoint();
  if (!node) return;
  if (glm::distance(transform().position(), node->position()) >= kReachDistance) return;
  ++currentNode;
  // At the path's end cruise control switches off, and with it the auto-steer.
  if (static_cast<std::size_t>(currentNode) == nodes.size()) {
    if (CruiseController* cruise = CruiseController::instance.get()) cruise->CruiseButtonPressed();
    else isAutoSteer = false;
  }
}

bool CarEngine::cruiseIsOn() const {
  if (const CruiseController* cruise = CruiseController::instance.get()) return cruise->isCruiseControl;
  return isAutoSteer;
}

void CarEngine::onTriggerEnter(Collider& other) {
  if (other.gameObject().compareTag(kBrakeTag) && cruiseIsOn()) isBrakePoint = true;
}

void CarEngine::onTriggerExit(Collider& other) {
  if (!other.gameObject().compareTag(kBrakeTag)) return;
  // Restored even when cruise control went off inside the zone.
  isBrakePoint = false;
  if (Rigidbody* rb = body()) rb->setDrag(currentDrag);
}

void CarEngine::reflect(TypeBuilder<CarEngine>& t) {
  t.field(LH_FIELD(CarEngine, isAutoSteer))
      .field(LH_FIELD(CarEngine, path))
      .field(LH_FIELD(CarEngine, player))
      .field(LH_FIELD(CarEngine, maxSteerAngle))
      .field(LH_FIELD(CarEngine, wheelFL))
      .field(LH_FIELD(CarEngine, wheelFR))
      .field(LH_FIELD(CarEngine, lerpSpeed))
      .field(LH_FIELD(CarEngine, nodes))
      .field(LH_FIELD(CarEngine, currentNode))
      .field(LH_FIELD(CarEngine, isBrakePoint))
      .field(LH_FIELD(CarEngine, currentDrag))
      .op(LH_OP(CarEngine, SetClosestWaypointIndex))
      .op(LH_OP(CarEngine, FindPathForTrack))
      .op(LH_OP(CarEngine, ApplySteer))
      .op(LH_OP(CarEngine, CheckWaypointDistance));
}

}  // namespace lh
