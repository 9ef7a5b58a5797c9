/*
 * Turns the window's settings into "key=value" text and back, and switches an SDL window in and
 * out of full screen. Loading reads the whole file and hands it to the parser, which starts from
 * the caller's defaults and overrides one field per good line, so a damaged file still yields
 * usable settings. Saving formats the same keys, so what it writes parses back to equal settings.
 * The full-screen flag lives apart from the settings struct, and nothing here copies one to the
 * other.
 */
#include "app/desktop/DesktopWindow.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Log.h"

namespace lh::desktop {
namespace {

// std::stoi throws when there is no number or it overflows an int, and the catch turns both into
// nullopt. It also stops quietly at the first non-digit, so the `used` check is needed: "1280px"
// converts to 1280 with used = 4 of 6 characters and is refused.
std::optional<int> whole(const std::string& v, int lo, int hi) {
  try {
    std::size_t used = 0;
    const int n = std::stoi(v, &used);
    if (used != v.size() || n < lo || n > hi) return std::nullopt;
    return n;
  } catch (...) {
    return std::nullopt;
  }
}

// Exact, lower-case spellings only: "True" or "yes" gives nullopt, which the parser reports as a
// bad value.
std::optional<bool> flag(const std::string& v) {
  if (v == "1" || v == "true" || v == "on") return true;
  if (v == "0" || v == "false" || v == "off") return false;
  return std::nullopt;
}

}  // namespace

WindowSettings parseWindowSettings(const std::string& text, const WindowSettings& defaults, std::string* problems) {
  WindowSettings s = defaults;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  // Captures `number` by reference, so each message carries the line being read, counted from 1
  // with comments and blank lines included.
  auto bad = [&](const std::string& why) {
    if (problems) *problems += "line " + std::to_string(number) + ": " + why + "\n";
  };
  while (std::getline(in, line)) {
    ++number;
    // getline strips only the '\n', so a file with Windows line endings would otherwise leave '\r'
    // on the value and fail every check.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const auto eq = line.find('=');
    if (eq == std::string::npos) {
      bad("no '=' in \"" + line + "\"");
      continue;
    }
    // Nothing is trimmed: "width = 800" has the key "width " and is reported as unknown. When a
    // key repeats, the last good value wins.
    const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
    bool ok = true;
    if (key == "width") {
      if (auto n = whole(value, 320, 16384)) s.width = *n; else ok = false;
    } else if (key == "height") {
      if (auto n = whole(value, 240, 16384)) s.height = *n; else ok = false;
    } else if (key == "quality") {
      if (auto n = whole(value, -1, 5)) s.quality = *n; else ok = false;
    } else if (key == "fullscreen") {
      if (auto f = flag(value)) s.fullscreen = *f; else ok = false;
    } else if (key == "vsync") {
      if (auto f = flag(value)) s.vsync = *f; else ok = false;
    } else if (key == "fps") {
      if (auto f = flag(value)) s.showFps = *f; else ok = false;
    } else {
      bad("unknown setting '" + key + "'");
      continue;
    }
    if (!ok) bad("bad value '" + value + "' for " + key);
  }
  return s;
}

std::string formatWindowSettings(const WindowSettings& s) {
  std::ostringstream out;
  out << "# The desktop window's settings, written by the game.\n"
      << "width=" << s.width << "\nheight=" << s.height << "\nfullscreen=" << (s.fullscreen ? 1 : 0)
      << "\nvsync=" << (s.vsync ? 1 : 0) << "\nquality=" << s.quality << "\nfps=" << (s.showFps ? 1 : 0) << "\n";
  return out.str();
}

std::string windowSettingsPath() {
  // A variable that is set but empty counts as unset. The empty path returned at the end makes
  // both loading and saving give up at once.
  if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x) return std::string(x) + "/longhaul/desktop.ini";
  if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.config/longhaul/desktop.ini";
  return {};
}

// Gives nullopt only when there is no path or the file can't be opened; a file with bad lines
// still returns settings, with one warning that lists them all.
std::optional<WindowSettings> loadWindowSettings(const std::string& path, const WindowSettings& defaults) {
  if (path.empty()) return std::nullopt;
  std::ifstream in(path);
  if (!in) return std::nullopt;
  std::stringstream ss;
  ss << in.rdbuf();
  std::string problems;
  WindowSettings s = parseWindowSettings(ss.str(), defaults, &problems);
  if (!problems.empty()) Log::warning("Desktop: " + path + ": " + problems + "(those lines are left at their defaults)");
  return s;
}

bool saveWindowSettings(const std::string& path, const WindowSettings& s) {
  if (path.empty()) return false;
  std::error_code ec;
  // An error here is not acted on: if the folder is missing, opening the file below fails and the
  // function returns false.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  // Write beside and rename, so a crash never leaves half a file.
  const std::string tmp = path + ".new";
  {
    // The inner scope closes the stream, and so flushes it, before the rename puts the file in
    // place.
    std::ofstream out(tmp, std::ios::trunc);
    if (!(out << formatWindowSettings(s))) return false;
  }
  std::filesystem::rename(tmp, path, ec);
  if (ec) Log::warning("Desktop: cannot write " + path + ": " + ec.message());
  return !ec;
}

void DesktopWindow::setFullscreen(SDL_Window* window, bool on) {
  if (!window) return;
  // SDL returns 0 on success. The flag changes only after that, so a failed switch leaves it at
  // the window's real state and the next toggle asks for the same change again.
  if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::warning(std::string("Desktop: cannot change full screen: ") + SDL_GetError());
    return;
  }
  fullscreen_ = on;
}

void DesktopWindow::toggleFullscreen(SDL_Window* window) { setFullscreen(window, !fullscreen_); }

}  // namespace lh::desktop
