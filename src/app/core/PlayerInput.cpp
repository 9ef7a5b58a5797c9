/*
 * Feeds one frame of desktop input into the game: pointers go to the UI and the on-screen steering
 * wheel, keys to the device, the cameras and the driving feeder. The key sample and wheel position
 * are kept between calls, so call apply once per frame, in order.
 */
#include "app/core/PlayerInput.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/UiSystem.h"
#include "platform/vehicle/MobileInput.h"
#include "platform/vehicle/VehicleRegistry.h"

namespace lh {

// Only a press that lands on the wheel takes hold; after that the pointer may leave it and still
// steer. Sideways distance from the centre counts, in half widths: on a wheel 200 wide, 50 to the
// right gives 0.5, and beyond 100 it stays at 1. A hidden wheel loses the hold.
void PlayerInput::dragWheel(Engine& engine, UiSystem& ui, const PointerEvent& p) {
  VehicleRegistry* registry = engine.module<VehicleRegistry>();
  MobileInput* input = registry ? registry->mobileInput() : nullptr;
  GameObject* wheel = input ? input->steeringWheelObject.get() : nullptr;
  const std::optional<UiRect> r = wheel && wheel->activeInHierarchy() ? ui.screenRect(*wheel) : std::nullopt;
  if (!input || !r || r->width <= 0.0f) {
    wheelHeld_ = false;
    return;
  }
  if (p.kind == PointerEvent::Kind::Down) wheelHeld_ = r->contains(p.at);
  if (!wheelHeld_) return;
  if (p.kind == PointerEvent::Kind::Up) {
    wheelHeld_ = false;
    input->SetSteeringWheel(0.0f);
    return;
  }
  input->SetSteeringWheel(std::clamp((p.at.x - r->center().x) / (r->width * 0.5f), -1.0f, 1.0f));
}

desktop::DriveCommand PlayerInput::apply(Engine& engine, UiSystem& ui, const FrameInput& in, bool pointersDone) {
  ui.setScreenSize(in.screen);
  for (const PointerEvent& p : pointersDone ? std::vector<PointerEvent>{} : in.pointers) {
    dragWheel(engine, ui, p);
    switch (p.kind) {
      case PointerEvent::Kind::Down: ui.pointerDown(p.at, 0); break;
      case PointerEvent::Kind::Move: ui.pointerMove(p.at, 0); break;
      case PointerEvent::Kind::Up: ui.pointerUp(p.at, 0); break;
    }
  }
  // Keys that act once as they go down: the game's own keys and the camera view.
  desktop::forEachNewBinding(in.sample, before_, names_, [&](const desktop::Binding& b) {
    if (!b.gameKey.empty()) engine.device().pressKeyThisFrame(std::string(b.gameKey));
    if (b.action == desktop::DesktopAction::CameraView)
      Log::info(std::string("Camera: ") + desktop::cameraViewName(cameras_.next(engine)) + " view");
  });
  // Stored only after the comparison above; any earlier and no key would count as new.
  before_ = in.sample;
  cameras_.update(engine);
  held_.update(engine, ui, in.sample, names_);
  const VehicleRegistry* registry = engine.module<VehicleRegistry>();
  const desktop::SteeringMode mode =
      registry ? desktop::steeringModeFor(registry->inputType) : desktop::SteeringMode::Buttons;
  desktop::DriveCommand drive = desktop::mapDriving(in.sample, mode, wheel_, in.dt);
  // Handed back to mapDriving next frame as its starting wheel position.
  wheel_ = drive.wheel;
  feeder_.feed(engine, drive, mode);
  return drive;
}

}  // namespace lh
