#pragma once
// The desktop front end: a window with the 3D view, the UI model drawn and
// clickable, keyboard and gamepad driving, and sound.
namespace lh {

struct LaunchOptions;

// The exit code when no window or OpenGL 3.3 context can be had (no display,
// no EGL for the offscreen driver), so callers can tell it from a game error.
inline constexpr int kDesktopExitNoDisplay = 3;

// Runs the game until the window closes (or the screenshot is written).
// Returns the process exit code: 0, 1 for content or screenshot errors, 2 for
// a renderer that fails to start, kDesktopExitNoDisplay.
int runDesktop(const LaunchOptions& options);

}  // namespace lh
