#pragma once
// A small drivable scene built in code: a road loop, the player's truck, a
// line of parked cars, a checkpoint, a destination and the driving controls.
// The desktop starts it instead of the content when LH_DESKTOP_SCENE=demo is
// set, so screenshots and render timings need no content files.
#include "platform/Behaviour.h"
#include "platform/TypeRegistry.h"
#include "app/desktop/DesktopInput.h"

namespace lh {
class Engine;
}

namespace lh::desktop {

// Moves the demo truck from the desktop's drive command and the on-screen
// pedals, so the demo plays without the vehicle physics.
class DemoDriver final : public Behaviour {
  LH_COMPONENT(DemoDriver)

 public:
  float maxSpeed = 22.0f;  // m/s
  float turnRate = 70.0f;  // degrees per second at full steer

  DriveCommand command;
  float speed = 0.0f;

  void AcceleratorDown() { pedalAccelerator_ = true; }
  void AcceleratorUp() { pedalAccelerator_ = false; }
  void BrakeDown() { pedalBrake_ = true; }
  void BrakeUp() { pedalBrake_ = false; }
  void LeftDown() { left_ = true; }
  void LeftUp() { left_ = false; }
  void RightDown() { right_ = true; }
  void RightUp() { right_ = false; }
  void Pause();
  void update() override;

  static void reflect(TypeBuilder<DemoDriver>& t);

 private:
  bool pedalAccelerator_ = false;
  bool pedalBrake_ = false;
  bool left_ = false;
  bool right_ = false;
  bool paused_ = false;
};

// Sets the engine's build list to the demo scene alone.
void installDemoScene(Engine& engine, int carCount);

}  // namespace lh::desktop
