#pragma once
// The device facade: everything the game asks of the phone it runs on.
// Real values by default; every figure can be overridden from the command
// line or by a test.
#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace lh {

// Anisotropic texture filtering: off, as each texture asks, or forced on for all.
enum class AnisotropicMode { Disable, Enable, ForceEnable };

struct LocalTime {
  int hour = 12;    // 0..23
  int minute = 0;   // 0..59
};

class Device {
 public:
  Device();

  int systemMemoryMB() const;
  void overrideSystemMemoryMB(int mb) { memoryMB_ = mb; }

  bool internetReachable() const { return internet_; }
  void setInternetReachable(bool reachable) { internet_ = reachable; }

  LocalTime localTime() const;
  void overrideLocalTime(LocalTime t) { clock_ = t; }

  int qualityLevel() const { return quality_; }
  void setQualityLevel(int level) { quality_ = level; }
  bool anisotropicFiltering() const { return anisotropic_ != AnisotropicMode::Disable; }
  void setAnisotropicFiltering(bool on) { anisotropic_ = on ? AnisotropicMode::Enable : AnisotropicMode::Disable; }
  AnisotropicMode anisotropicMode() const { return anisotropic_; }
  void setAnisotropicMode(AnisotropicMode mode) { anisotropic_ = mode; }

  bool screenSleepAllowed() const { return screenSleep_; }
  void setScreenSleepAllowed(bool allowed) { screenSleep_ = allowed; }

  std::string platformName() const { return platform_; }
  void overridePlatformName(std::string name) { platform_ = std::move(name); }

  // Opening a link never runs a command: the host decides what to do with it
  // (the desktop hands it to the desktop's opener, the headless host logs it).
  void openURL(const std::string& url);
  const std::vector<std::string>& openedURLs() const { return opened_; }
  void setURLOpener(std::function<void(const std::string&)> opener) { opener_ = std::move(opener); }

  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // A host that starts the game again in the same process (the monkey) takes the
  // request back.
  void cancelQuit() { quitRequested_ = false; }

  // Keys are named as the game names them ("l", "escape", ...), lower case.
  bool keyDown(const std::string& key) const { return keysDown_.count(key) > 0; }
  void pressKeyThisFrame(const std::string& key) { keysDown_.insert(key); }
  void endFrame() { keysDown_.clear(); }

 private:
  std::optional<int> memoryMB_;
  bool internet_ = true;
  std::optional<LocalTime> clock_;
  int quality_ = 2;
  AnisotropicMode anisotropic_ = AnisotropicMode::Disable;
  bool screenSleep_ = true;
  std::string platform_ = "Android";
  std::vector<std::string> opened_;
  std::function<void(const std::string&)> opener_;
  bool quitRequested_ = false;
  std::set<std::string> keysDown_;
};

}  // namespace lh
