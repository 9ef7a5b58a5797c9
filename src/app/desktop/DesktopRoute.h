#pragma once
// The level's route on the minimap: the waypoints the driving readouts list,
// as a line from the truck's end of the map to the far edge, so the turns to
// come show before they come.
#include <imgui.h>

#include "platform/Math.h"

namespace lh {
class Engine;
}

namespace lh::desktop {

// Draws under the minimap's markers when called before them.
void drawMinimapRoute(const Engine& engine, ImDrawList& dl, Vec2 toDisplay);

}  // namespace lh::desktop
