#include "app/core/Monkey.h"

#include <chrono>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "app/core/HeadlessHost.h"
#include "app/core/ScenarioVehicle.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/UiSystem.h"

namespace lh {
namespace {

// A frame this long freezes the game for the player.
constexpr double kMaxFrameSeconds = 1.0;

// A script error names where it was raised and the callback: "'Path' in update: ...",
// "Type on 'Path' in start: ..." or "? in ...".
bool isScriptError(const std::string& text) {
  const auto in = text.find(" in ");
  if (in == std::string::npos || text.find(": ", in) == std::string::npos) return false;
  const std::string where = text.substr(0, in);
  if (where == "?") return true;
  if (where.size() < 2 || where.back() != '\'') return false;
  return where.front() == '\'' || where.find(" on '") != std::string::npos;
}

constexpr const char* kModes[] = {"Career", "OilTanker", "DrivingSchool", "OpenWorld", "Free"};

class Monkey {
 public:
  Monkey(HeadlessHost& host, std::uint64_t seed, std::ostream& out) : host_(host), rng_(seed), out_(out) {}

  // Plays one scene for `seconds` of frames; false on the first fault.
  bool play(const std::string& scene, double seconds) {
    Engine& e = host_.engine();
    out_ << "monkey: " << scene << " for " << seconds << " s\n";
    // A mode's scene plays a random level of that mode, as the menu would have chosen.
    for (const char* mode : kModes) {
      if (scene != mode) continue;
      e.save().setString("Mode", mode);
      const int level = std::uniform_int_distribution<int>(1, 16)(rng_);
      for (const char* key : {"CareerLevel", "OilTankerLevel", "DrivingSchoolLevel"}) e.save().setInt(key, level);
    }
    e.scenes().loadScene(scene);
    if (!frame()) return false;
    const int frames = static_cast<int>(seconds / host_.frameTime());
    int done = 0;
    while (done < frames) {
      act();
      const int wait = std::uniform_int_distribution<int>(1, 20)(rng_);
      for (int i = 0; i < wait && done < frames; ++i, ++done)
        if (!frame()) return false;
    }
    letGo();
    Scene* active = e.scenes().activeScene();
    out_ << "monkey: " << scene << " played " << frames << " frames, " << taps_ << " touches, ended in "
         << (active ? active->name() : std::string("no scene")) << "\n";
    return true;
  }

 private:
  bool frame() {
    if (vehicle_ && vehicle_->alive()) vehicle_->beforeFrame(host_.frameTime());
    const auto start = std::chrono::steady_clock::now();
    host_.step();
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (took > kMaxFrameSeconds) return fail("a frame took " + std::to_string(took) + " s");
    for (const LogLine& l : log_.lines())
      if (l.level == LogLevel::Error && isScriptError(l.text)) return fail("script error: " + l.text);
    log_.clear();
    return true;
  }

  bool fail(const std::string& what) {
    out_ << "monkey: FAILED at " << host_.engine().time().unscaledTime() << " s: " << what << "\n";
    return false;
  }

  void act() {
    Engine& e = host_.engine();
    UiSystem* ui = e.module<UiSystem>();
    std::vector<GameObject*> controls;
    std::vector<GameObject*> sliders;
    if (ui) {
      for (const UiElement& el : ui->drawList()) {
        if (!el.object || !el.interactable) continue;
        if (el.button) controls.push_back(el.object);
        if (el.slider || el.scrollbar) sliders.push_back(el.object);
      }
    }
    const int choice = std::uniform_int_distribution<int>(0, 99)(rng_);
    if (held_ && ui) {
      ui->releaseObject(*held_);
      held_.reset();
    }
    ++taps_;
    if (choice < 45 && !controls.empty()) {
      ui->clickObject(*pick(controls));
    } else if (choice < 55 && ui) {
      const Vec2 size = ui->screenSize();
      ui->click({std::uniform_real_distribution<float>(0.0f, size.x)(rng_),
                 std::uniform_real_distribution<float>(0.0f, size.y)(rng_)});
    } else if (choice < 65 && !controls.empty()) {
      GameObject* go = pick(controls);
      if (ui->pressObject(*go)) held_ = Handle<GameObject>(*go);
    } else if (choice < 75 && !sliders.empty()) {
      ui->dragSlider(*pick(sliders), std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_));
    } else {
      drive();
    }
  }

  void drive() {
    if (!vehicle_ || !vehicle_->alive()) vehicle_ = findScenarioVehicle(host_.engine());
    if (!vehicle_) return;
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    vehicle_->setInput({unit(rng_), unit(rng_) < 0.2f ? unit(rng_) : 0.0f, unit(rng_) * 2.0f - 1.0f});
  }

  void letGo() {
    if (held_) {
      if (UiSystem* ui = host_.engine().module<UiSystem>()) ui->releaseObject(*held_);
      held_.reset();
    }
    if (vehicle_ && vehicle_->alive()) vehicle_->letGo();
    vehicle_.reset();
  }

  GameObject* pick(const std::vector<GameObject*>& list) {
    return list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(rng_)];
  }

  HeadlessHost& host_;
  std::mt19937_64 rng_;
  std::ostream& out_;
  LogCapture log_;
  std::unique_ptr<ScenarioVehicle> vehicle_;
  Handle<GameObject> held_;
  int taps_ = 0;
};

}  // namespace

int runMonkey(HeadlessHost& host, const MonkeyOptions& options, std::ostream& out) {
  Engine& e = host.engine();
  const int scenes = e.scenes().sceneCountInBuildSettings();
  if (scenes == 0) {
    out << "monkey: no scenes to play\n";
    return 1;
  }
  Monkey monkey(host, options.seed, out);
  const double share = options.minutes * 60.0 / scenes;
  for (int i = 0; i < scenes; ++i)
    if (!monkey.play(e.scenes().buildList()[static_cast<std::size_t>(i)].name, share)) return 1;
  out << "monkey: passed (" << scenes << " scenes, " << options.minutes << " min, seed " << options.seed << ")\n";
  return 0;
}

}  // namespace lh
