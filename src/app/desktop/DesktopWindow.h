#pragma once
// The window's own settings: size, full screen, vsync, the graphics quality
// and the frame counter. They are the desktop's, not the game's, so they live
// in the desktop's settings file (desktop.ini in $XDG_CONFIG_HOME/longhaul, or
// ~/.config/longhaul), read at start and written when they change.
#include <optional>
#include <string>

struct SDL_Window;

namespace lh::desktop {

struct WindowSettings {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool vsync = true;
  int quality = -1;  // the game's quality level 0..5; -1 leaves the game's own choice
  bool showFps = false;

  bool operator==(const WindowSettings&) const = default;
};

// "key=value" lines; unknown keys and bad values are skipped (and named in `problems`).
WindowSettings parseWindowSettings(const std::string& text, const WindowSettings& defaults, std::string* problems = nullptr);
std::string formatWindowSettings(const WindowSettings& s);

// Where the file lives, from the environment; empty when there is no home.
std::string windowSettingsPath();
std::optional<WindowSettings> loadWindowSettings(const std::string& path, const WindowSettings& defaults);
bool saveWindowSettings(const std::string& path, const WindowSettings& s);

class DesktopWindow {
 public:
  // F11 and Alt+Enter: full screen at the desktop's resolution, or back to the window.
  void toggleFullscreen(SDL_Window* window);
  void setFullscreen(SDL_Window* window, bool on);
  bool fullscreen() const { return fullscreen_; }

 private:
  bool fullscreen_ = false;
};

}  // namespace lh::desktop
