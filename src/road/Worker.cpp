/*
 * Plays one animation chosen by the flags and moves the character along its facing direction in
 * fixed steps. With _walking set, start gathers the children of the tagged waypoint group, picks
 * one at random and turns towards it; fixedUpdate picks another on arrival. The other moving modes
 * use no waypoints and keep the heading they have.
 */
#include "road/Worker.h"

#include <utility>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ScriptError.h"
#include "platform/Transform.h"

namespace lh {

std::string Worker::who() const { return gameObject().path() + " (Worker)"; }

void Worker::start() {
  check = false;
  animator = gameObject().getComponentInChildren<Animator>(true);
  AnimatorManager();
  if (_walking) GetWayPoints();
}

void Worker::AnimatorManager() {
  // The order is the priority: the first set flag wins, so _idle together with _walking plays Idle
  // while the character still moves. _traffic has no entry and starts no animation by itself.
  const std::pair<bool, const char*> table[] = {
      {_idle, "Idle"},
      {_standardIdle, "StandardIdle"},
      {_crouchingIdle, "CrouchingIdle"},
      {_arguing, "Arguing"},
      {_listening, "Listening"},
      {_driving, "Driving"},
      {_walking || _simpleWalking, "Walking"},
      {_walkingWithBunches, "WalkingWithBunches"},
      {TalkingOnCellPhone, "TalkingOnCellPhone"},
      {ListeningOnCellPhone, "ListeningOnCellPhone"},
  };
  for (const auto& [set, state] : table) {
    if (!set) continue;
    if (Animator* a = animator.get()) a->play(state);
    else Log::error(who() + ": has no animation controller to play \"" + state + "\"");
    return;
  }
}

void Worker::GetWayPoints() {
  GameObject* group = engine().findWithTag(kWayPointTag);
  wayPoint = group;
  if (!group) {
    Log::error(who() + ": there is no object tagged \"WayPoint\" to walk between");
    return;
  }
  // Copied in child order, so an index drawn from the group's child count in ReCreateWayPoint fits
  // this list.
  for (const auto& c : group->children()) wp.emplace_back(c.get());
  ReCreateWayPoint();
}

void Worker::ReCreateWayPoint() {
  GameObject* group = wayPoint.get();
  if (!group || group->childCount() == 0) {
    Log::error(who() + ": the waypoint group has no waypoints");
    return;
  }
  // The waypoint just reached can be drawn again; the character is then still within range, and
  // the next fixed step draws once more.
  int index = engine().random().range(0, group->childCount());
  currentWP = lh::at(wp, index, "Worker.wp").get();
  LookAt();
  // Arrival is tested only after a first waypoint has been chosen.
  check = true;
}

void Worker::LookAt() {
  // The turn happens once per pick, not on each step, so the character walks a straight line to
  // where the waypoint stood at that moment.
  if (GameObject* target = currentWP.get()) transform().lookAt(target->transform().position());
}

void Worker::fixedUpdate() {
  if (_walking) {
    GameObject* target = currentWP.get();
    if (target && check && glm::distance(transform().position(), target->transform().position()) < kArriveDistance) {
      ReCreateWayPoint();
    }
    // Walking goes on without a target too, so a character that found no waypoints heads straight
    // on.
    Walking();
  }
  // The modes add up: with two walking flags set, a speed of 3 moves the character 6 units per
  // second.
  if (_walkingWithBunches) Walking();
  if (_simpleWalking) Walking();
  if (_traffic) TrafficManager();
}

void Worker::Walking() {
  // The position is written directly, scaled by the fixed step so that speed is in units per
  // second.
  transform().setPosition(transform().position() + transform().forward() * (speed * engine().time().fixedDeltaTime()));
}

void Worker::TrafficManager() {
  transform().setPosition(transform().position() + transform().forward() * (trafficSpeed * engine().time().fixedDeltaTime()));
}

// The animator and waypoint state are left out because start finds them again.
void Worker::reflect(TypeBuilder<Worker>& t) {
  t.field(LH_FIELD(Worker, _idle))
      .field(LH_FIELD(Worker, _standardIdle))
      .field(LH_FIELD(Worker, _crouchingIdle))
      .field(LH_FIELD(Worker, _arguing))
      .field(LH_FIELD(Worker, _listening))
      .field(LH_FIELD(Worker, _driving))
      .field(LH_FIELD(Worker, _walking))
      .field(LH_FIELD(Worker, _simpleWalking))
      .field(LH_FIELD(Worker, _walkingWithBunches))
      .field(LH_FIELD(Worker, TalkingOnCellPhone))
      .field(LH_FIELD(Worker, ListeningOnCellPhone))
      .field(LH_FIELD(Worker, _traffic))
      .field(LH_FIELD(Worker, speed))
      .field(LH_FIELD(Worker, trafficSpeed));
}

}  // namespace lh
