#pragma once
// One AI car. The traffic system moves it along its lane on a kinematic body,
// keeping its distance to the car or stop line ahead.
#include <cstdint>

#include "platform/Behaviour.h"
#include "platform/TypeRegistry.h"
#include "platform/traffic/TrafficLane.h"

namespace lh {

class TrafficCar final : public Behaviour {
  LH_COMPONENT(TrafficCar)

 public:
  // Settings.
  float maxSpeed = 50.0f;       // km/h
  float acceleration = 2.0f;    // m/s²
  float braking = 3.0f;         // comfortable deceleration, m/s²
  float minGap = 2.5f;          // bumper to bumper when stopped, m
  float timeHeadway = 1.2f;     // s
  float length = 4.5f;          // m

  // State.
  Handle<TrafficLane> lane;
  float distance = 0.0f;  // of the car's centre along its lane
  float speed = 0.0f;     // m/s
  float odometer = 0.0f;  // metres driven since the traffic started

  static void reflect(TypeBuilder<TrafficCar>& t) {
    t.field("maxSpeed", &TrafficCar::maxSpeed)
        .field("acceleration", &TrafficCar::acceleration)
        .field("braking", &TrafficCar::braking)
        .field("minGap", &TrafficCar::minGap)
        .field("timeHeadway", &TrafficCar::timeHeadway)
        .field("length", &TrafficCar::length)
        .field("lane", &TrafficCar::lane)
        .field("distance", &TrafficCar::distance);
  }

 private:
  friend class TrafficSystem;
  Handle<TrafficLane> nextLane_;
  float obstacle_ = -1.0f;  // distance to something in the way found by the last look-ahead, -1: none
  int lookTimer_ = 0;
  std::uint64_t placedVersion_ = 0;  // the transform's version after the system last placed it
  // Its lane's and next lane's places in the running traffic's lanes (-1:
  // none), as the lanes' lists were last rebuilt; they hold while indexStamp_
  // is that rebuild's, as no car changes lanes until the cars move.
  int laneSlot_ = -1;
  int nextSlot_ = -1;
  std::uint64_t indexStamp_ = 0;
};

}  // namespace lh
