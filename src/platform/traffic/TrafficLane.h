#pragma once
// The road graph the AI traffic drives on: lanes are polylines of waypoints
// with successor lanes; stops are points on a lane that hold cars while red.
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/TypeRegistry.h"

namespace lh {

class TrafficLane final : public Behaviour {
  LH_COMPONENT(TrafficLane)

 public:
  // Settings. The lane runs through its waypoints when it has some, else
  // through `points` (in the lane's own space), else through its children in order.
  std::vector<Handle<Transform>> waypoints;
  std::vector<Vec3> points;
  std::vector<Handle<TrafficLane>> next;
  float speedLimit = 50.0f;  // km/h

  static void reflect(TypeBuilder<TrafficLane>& t) {
    t.field("waypoints", &TrafficLane::waypoints)
        .field("points", &TrafficLane::points)
        .field("next", &TrafficLane::next)
        .field("speedLimit", &TrafficLane::speedLimit);
  }

  // Reads the waypoints' world positions; false (with an error logged) when
  // the lane has fewer than two.
  bool build();
  float length() const { return cumulative_.empty() ? 0.0f : cumulative_.back(); }
  Vec3 pointAt(float distance) const;
  // pointAt(distance), pointAt(distance - reach) and pointAt(distance + reach)
  // with one search of the path, for a car's place and heading.
  struct Around {
    Vec3 at, behind, ahead;
  };
  Around pointsAround(float distance, float reach) const;
  Vec3 directionAt(float distance) const;
  // Distance along the lane of the point nearest to p.
  float project(const Vec3& p) const;
  // The built polyline, in world space.
  const std::vector<Vec3>& path() const { return points_; }

 private:
  friend class TrafficSystem;
  Vec3 pointIn(std::size_t segment, float clampedDistance) const;

  std::vector<Vec3> points_;
  std::vector<float> cumulative_;
  int trafficIndex_ = -1;  // its place in the running traffic's lanes, for the per-step lookups
};

// A stop line on a lane (a traffic light's red phase).
class TrafficStop final : public Behaviour {
  LH_COMPONENT(TrafficStop)

 public:
  Handle<TrafficLane> lane;
  float distance = -1.0f;  // along the lane; below 0: where this object stands
  bool isRed = false;

  static void reflect(TypeBuilder<TrafficStop>& t) {
    t.field("lane", &TrafficStop::lane)
        .field("distance", &TrafficStop::distance)
        .field("isRed", &TrafficStop::isRed)
        .op("SetRed", &TrafficStop::SetRed)
        .op("SetGreen", &TrafficStop::SetGreen)
        .op("SetRedState", &TrafficStop::SetRedState);
  }
  void SetRed() { isRed = true; }
  void SetGreen() { isRed = false; }
  void SetRedState(bool red) { isRed = red; }
};

}  // namespace lh
