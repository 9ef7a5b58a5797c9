#pragma once
// One frame of the player's hands as the game receives them, and the one
// place that hands them over: pointers to the UI, held keys to the buttons
// they stand for, pedals and steering to the truck. The desktop feeds it from
// the window; a replay feeds it from a recording, so a replay does exactly
// what the player did.
#include <vector>

#include "app/desktop/DesktopCamera.h"
#include "app/desktop/DesktopControls.h"
#include "app/desktop/DesktopDrive.h"
#include "app/desktop/DesktopInput.h"
#include "platform/Math.h"

namespace lh {

class Engine;
class UiSystem;

struct PointerEvent {
  enum class Kind { Down, Move, Up };
  Kind kind = Kind::Down;
  Vec2 at{0.0f};  // in the UI's screen pixels
};

struct FrameInput {
  float dt = 1.0f / 60.0f;
  Vec2 screen{1280.0f, 720.0f};  // the drawable size the UI lays out for
  desktop::InputSample sample;
  std::vector<PointerEvent> pointers;  // in the order they came
};

class PlayerInput {
 public:
  // Hands the frame's input to the game; the caller then plays the frame
  // with in.dt. Returns what the truck was given, for hosts that show it.
  // Pointer events already handed to the UI (as the scenario runner's own
  // touches are) are not handed over again.
  desktop::DriveCommand apply(Engine& engine, UiSystem& ui, const FrameInput& in, bool pointersDone = false);

 private:
  // A pointer on the showing on-screen wheel turns it by how far it is
  // dragged from the wheel's middle; lifting it lets the wheel go.
  void dragWheel(Engine& engine, UiSystem& ui, const PointerEvent& p);
  desktop::HeldControls held_;
  desktop::DriveFeeder feeder_;
  desktop::ControlNames names_;
  desktop::CameraViews cameras_;
  bool wheelHeld_ = false;  // a pointer went down on the on-screen wheel and drags it
  desktop::InputSample before_;  // last frame's keys, for the ones that act as they go down
  float wheel_ = 0.0f;
};

}  // namespace lh
