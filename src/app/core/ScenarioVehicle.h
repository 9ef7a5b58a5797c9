#pragma once
// What a scenario drives: the active vehicle, reached through the same
// controls a player's on-screen input would move.
#include <memory>
#include <string>

#include "platform/Math.h"

namespace lh {

class Engine;
namespace desktop {
struct InputSample;
}

struct DriveInput {
  float throttle = 0.0f;  // 0..1
  float brake = 0.0f;     // 0..1
  float steer = 0.0f;     // -1 (left) .. 1 (right)
};

class ScenarioVehicle {
 public:
  virtual ~ScenarioVehicle() = default;
  // False once the vehicle's object is gone or hidden (a level may swap the
  // player into another vehicle).
  virtual bool alive() const = 0;
  virtual std::string describe() const = 0;
  virtual Vec3 position() const = 0;
  virtual Vec3 forward() const = 0;
  virtual float speedKmh() const = 0;
  // Held until changed.
  virtual void setInput(const DriveInput& input) = 0;
  // Called before every frame the runner plays.
  virtual void beforeFrame(float /*frameTime*/) {}
  // Lets go of every control this vehicle was being driven with; the runner
  // calls it when it stops driving this vehicle, so the next one does not
  // start with the pedals held.
  virtual void letGo() {}
};

// The vehicle a player would be driving now: the object tagged "Player".
// Without a vehicle controller on it, the runner moves it itself with a
// simple point-mass model (so that scenarios of content without trucks still
// drive). nullptr when there is no such object.
std::unique_ptr<ScenarioVehicle> findScenarioVehicle(Engine& engine);

// The same vehicle driven with the desktop's keys instead: the pedals and
// steering become the arrow keys held in `keys` on the share of frames a
// part input takes, for a run recorded through the desktop's controls.
std::unique_ptr<ScenarioVehicle> keyboardDriven(std::unique_ptr<ScenarioVehicle> vehicle, desktop::InputSample& keys);

}  // namespace lh
