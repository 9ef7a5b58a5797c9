#pragma once
// What the desktop shows of the engine's state each frame (the camera's
// pose, lighting, particles, the flash, the minimap) and how driving reaches
// the truck. Each reads the platform package that owns it and falls back to
// something readable when the scene has none.
#include <imgui.h>

#include <optional>
#include <vector>

#include "app/desktop/DesktopInput.h"
#include "app/desktop/GlRenderer.h"
#include "app/desktop/VehicleLook.h"
#include "platform/render/RenderQuery.h"

namespace lh {
class Engine;
}

namespace lh::desktop {

// What the picture carries from frame to frame: the fallback chase camera's
// smoothing, the rain's fall and the vehicles' moving parts.
struct ViewState {
  std::optional<ViewPose> chase;
  float rainClock = 0.0f;
  // Rain streaks drawn around the camera at full quality.
  int rainDrops = 1800;
  VehicleLook vehicles;
};

struct FrameView {
  ViewPose view;
  SceneLighting lighting;
  std::vector<Sprite> sprites;
  Color flash{0.0f};
};

FrameView resolveFrameView(Engine& engine, ViewState& state, float dt);

// The player's chosen input type, or buttons when no truck says otherwise.
SteeringMode steeringModeOf(Engine& engine);

struct PixelSize {
  int width;
  int height;
};

// A top-down view of the roads around the player in the window's corner,
// with the player's arrow and the target.
void drawMinimap(Engine& engine, GlRenderer& renderer, const std::vector<DrawItem>& items, const FrameView& frame,
                 ImDrawList& dl, PixelSize window, Vec2 toDisplay);

}  // namespace lh::desktop
