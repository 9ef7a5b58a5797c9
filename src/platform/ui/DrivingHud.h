#pragma once
// The driving readouts: speed in km/h and the gear of the player's vehicle,
// the time driven, and the way on: the next objective (the nearest showing
// checkpoint, else the destination) with its distance, and an arrow that
// turns towards it from the vehicle's heading. It also lists the level's
// route (the waypoints under the object named `routeName`) for the minimap to
// draw. Every reference it reads is looked up each frame, so levels that
// come and go need no wiring.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Text.h"

namespace lh {

class DrivingHud final : public Behaviour {
  LH_COMPONENT(DrivingHud)

 public:
  // --- settings
  Handle<Text> speedText;      // "42"
  Handle<Text> gearText;       // "R", "N", "1" ...
  Handle<Text> timerText;      // "01:05"
  Handle<Text> objectiveText;  // "Checkpoint  120 m"
  Handle<GameObject> arrow;    // turned about z: 0 straight ahead, positive to the left
  Handle<GameObject> objectivePanel;  // the plate behind the two, shown only while there is an objective
  std::string checkpointTag = "CheckPoint";
  std::string destinationName = "Destination";
  std::string routeName = "Route";

  // --- state
  float drivenTime = 0.0f;  // game seconds since the readouts came on
  float bearing = 0.0f;     // degrees from the vehicle's heading to the objective, positive to the right
  float objectiveDistance = -1.0f;  // metres; -1 with no objective
  std::vector<Vec3> route;  // this frame's route points, in order

  void onEnable() override {
    drivenTime = 0.0f;
    nextLookUp_ = 0.0;
    lookedUpAt_ = ~0ull;
    shownSpeed_ = shownSeconds_ = -1;
    shownGear_ = 1 << 30;
    shownDistance_ = -2;
    shownWhat_ = nullptr;
    shownBearing_ = 1e9f;
    routeStamp_ = ~0ull;
  }
  void update() override;

  // "R" reversing, "N" in neutral, else the forward gear's number.
  static std::string gearName(int gear);
  // Minutes and seconds, "mm:ss".
  static std::string clockText(float seconds);
  // Degrees from a heading (forward vector on the ground) to a point, positive clockwise seen from above.
  static float bearingTo(Vec3 from, Vec3 forward, Vec3 to);

  static void reflect(TypeBuilder<DrivingHud>& t);

 private:
  // Looking objects up walks the scenes, so it is done only after the
  // engine's hierarchy changed (something activated, created, destroyed,
  // retagged), and at most a few times a second of real time; between
  // lookups the handles read empty once destroyed.
  void lookUp();
  void refreshRoute();
  void show(Text* t, const std::string& value);
  static constexpr double kLookUpEvery = 0.25;  // seconds of real time
  double nextLookUp_ = 0.0;
  std::uint64_t lookedUpAt_ = ~0ull;  // the hierarchy revision of the last lookup
  Handle<GameObject> route_;
  Handle<GameObject> destination_;
  std::vector<Handle<GameObject>> checkpoints_;
  // What is on show, so that an unchanged readout costs no text and no transform change.
  int shownSpeed_ = -1, shownGear_ = 1 << 30, shownSeconds_ = -1, shownDistance_ = -2;
  const char* shownWhat_ = nullptr;
  float shownBearing_ = 1e9f;
  std::uint64_t routeStamp_ = ~0ull;  // the route's children and their transform versions
};

}  // namespace lh
