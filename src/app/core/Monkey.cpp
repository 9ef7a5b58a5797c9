#include "app/core/Monkey.h"

#include <chrono>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "app/core/HeadlessHost.h"
#include "app/core/Scenario.h"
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

// One part of a run: a scene of the build list, or a place inside one that a player
// reaches by touches (the garage, behind the menu's play button). A run that leaves
// its part for a scene an earlier part played (the menu, after a level's home
// button) goes back, so that every part gets its share of the time.
struct Stage {
  std::string name;
  std::string scene;
  std::vector<const char*> presses;  // pressed in turn where showing, after the load
  const char* until = nullptr;       // the part begins once this shows
};

// The garage opens from the menu's play screen, after the first visit's driver choice.
Stage garageStage() {
  return {"Garage", "MainMenu", {"/UI/AvatarPanel/Close", "/UI/PlayScreen/Play"}, "/UI/VehiclePanel"};
}

// Seconds of frames a stage's way in may take (the menu's loading canvas takes six).
constexpr double kEntrySeconds = 10.0;

class Monkey {
 public:
  Monkey(HeadlessHost& host, std::uint64_t seed, std::ostream& out) : host_(host), rng_(seed), out_(out) {}

  // Plays one stage for `seconds` of frames; false on the first fault.
  bool play(const Stage& stage, double seconds) {
    Engine& e = host_.engine();
    out_ << "monkey: " << stage.name << " for " << seconds << " s\n";
    stage_ = &stage;
    quits_ = returns_ = 0;
    if (!enter()) return false;
    const int frames = static_cast<int>(seconds / host_.frameTime());
    int done = 0;
    while (done < frames) {
      act();
      const int wait = std::uniform_int_distribution<int>(1, 20)(rng_);
      for (int i = 0; i < wait && done < frames; ++i, ++done)
        if (!frame()) return false;
      if (!stayInStage()) return false;
    }
    letGo();
    Scene* active = e.scenes().activeScene();
    out_ << "monkey: " << stage.name << " played " << frames << " frames, " << taps_ << " touches, " << quits_
         << " quits, " << returns_ << " returns, ended in " << (active ? active->name() : std::string("no scene"))
         << "\n";
    played_.push_back(stage.scene);
    return true;
  }

 private:
  // Loads the stage's scene (a mode's scene plays a random level of that mode, as
  // the menu would have chosen) and makes the touches that lead into it.
  bool enter() {
    Engine& e = host_.engine();
    letGo();
    for (const char* mode : kModes) {
      if (stage_->scene != mode) continue;
      e.save().setString("Mode", mode);
      const int level = std::uniform_int_distribution<int>(1, 16)(rng_);
      for (const char* key : {"CareerLevel", "OilTankerLevel", "DrivingSchoolLevel"}) e.save().setInt(key, level);
    }
    e.scenes().loadScene(stage_->scene);
    if (!frame()) return false;
    UiSystem* ui = e.module<UiSystem>();
    for (const char* path : stage_->presses) {
      GameObject* go = findObjectByPath(e, path);
      if (go && go->activeInHierarchy() && ui) ui->clickObject(*go);
      if (!frame()) return false;
    }
    if (!stage_->until) return true;
    for (double waited = 0.0; waited < kEntrySeconds; waited += host_.frameTime()) {
      if (GameObject* go = findObjectByPath(e, stage_->until); go && go->activeInHierarchy()) return true;
      if (!frame()) return false;
    }
    return fail(stage_->name + " never showed " + stage_->until);
  }

  // Back into the stage after the game quit or went back to an earlier stage's scene.
  bool stayInStage() {
    if (quitSeen_) {
      quitSeen_ = false;
      ++quits_;
      return enter();
    }
    const Scene* active = host_.engine().scenes().activeScene();
    if (!active || active->name() == stage_->scene) return true;
    for (const std::string& earlier : played_) {
      if (earlier != active->name()) continue;
      ++returns_;
      return enter();
    }
    return true;
  }

  bool frame() {
    if (vehicle_ && vehicle_->alive()) vehicle_->beforeFrame(host_.frameTime());
    const ScenesMark before = scenesMark();
    const auto start = std::chrono::steady_clock::now();
    host_.step();
    // The player pressed quit: the game starts again where this stage plays.
    if (host_.quitRequested()) {
      host_.engine().device().cancelQuit();
      quitSeen_ = true;
    }
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A frame that builds a scene is a loading screen to the player, not a freeze.
    if (took > kMaxFrameSeconds && sameScenes(before)) return fail("a frame took " + std::to_string(took) + " s");
    for (const LogLine& l : log_.lines())
      if (l.level == LogLevel::Error && isScriptError(l.text)) return fail("script error: " + l.text);
    log_.clear();
    return true;
  }

  // Which scenes are loaded: their number and the active one's first object, which
  // reads empty once a load has replaced that scene.
  struct ScenesMark {
    std::size_t scenes = 0;
    Handle<GameObject> firstRoot;
  };
  ScenesMark scenesMark() const {
    const SceneManager& scenes = host_.engine().scenes();
    ScenesMark m{scenes.loadedScenes().size(), {}};
    if (const Scene* active = scenes.activeScene(); active && !active->roots().empty())
      m.firstRoot = Handle<GameObject>(*active->roots().front());
    return m;
  }
  bool sameScenes(const ScenesMark& before) const {
    const ScenesMark now = scenesMark();
    return now.scenes == before.scenes && now.firstRoot.get() == before.firstRoot.get();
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
  const Stage* stage_ = nullptr;
  std::vector<std::string> played_;
  bool quitSeen_ = false;
  int taps_ = 0;
  int quits_ = 0;
  int returns_ = 0;
};

}  // namespace

int runMonkey(HeadlessHost& host, const MonkeyOptions& options, std::ostream& out) {
  Engine& e = host.engine();
  const int scenes = e.scenes().sceneCountInBuildSettings();
  if (scenes == 0) {
    out << "monkey: no scenes to play\n";
    return 1;
  }
  std::vector<Stage> stages;
  for (int i = 0; i < scenes; ++i) {
    stages.push_back({e.scenes().buildList()[static_cast<std::size_t>(i)].name, {}, {}, nullptr});
    stages.back().scene = stages.back().name;
    if (stages.back().scene == garageStage().scene) stages.push_back(garageStage());
  }
  Monkey monkey(host, options.seed, out);
  const double share = options.minutes * 60.0 / static_cast<double>(stages.size());
  for (const Stage& stage : stages)
    if (!monkey.play(stage, share)) return 1;
  out << "monkey: passed (" << stages.size() << " parts of " << scenes << " scenes, " << options.minutes
      << " min, seed " << options.seed << ")\n";
  return 0;
}

}  // namespace lh
