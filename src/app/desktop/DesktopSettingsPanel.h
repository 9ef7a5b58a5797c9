#pragma once
// The window's settings on the menu's Display page: the desktop draws its
// controls in the page's box (the object named "DisplaySettings") and applies
// what the player changes at once.
#include "app/desktop/DesktopWindow.h"
#include "platform/Math.h"

struct SDL_Window;

namespace lh {
class Engine;
}

namespace lh::desktop {

// Window sizes offered, besides the one in use.
inline constexpr int kWindowSizes[][2] = {{1024, 768}, {1280, 720}, {1280, 1000}, {1600, 900}, {1920, 1080}, {2560, 1080}};
// Quality levels offered: the game's own choice, or one of its levels.
inline constexpr int kQualityLevels[] = {-1, 0, 2, 3};
const char* qualityName(int level);

// Draws the controls when the page shows; true when a setting changed (the
// caller saves). Applies full screen, vsync, the window size and quality.
bool drawDisplaySettings(Engine& engine, SDL_Window* window, DesktopWindow& desktopWindow, WindowSettings& settings,
                         Vec2 toDisplay);

// Applies the settings that the game's device holds (quality), every frame,
// so the boot scene's own choice does not undo the player's.
void applyQuality(Engine& engine, const WindowSettings& settings);

}  // namespace lh::desktop
