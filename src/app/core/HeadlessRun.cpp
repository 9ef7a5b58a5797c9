#include "app/core/HeadlessRun.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>

#include "app/core/EngineSetup.h"
#include "app/core/GameTypes.h"
#include "app/core/HeadlessHost.h"
#include "app/core/Monkey.h"
#include "app/core/Options.h"
#include "app/core/Scenario.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSystem.h"
#include "platform/content/ContentLoader.h"
#include "platform/fx/FxSystem.h"
#include "platform/sdk/SdkConfig.h"

namespace lh {

void ensurePlatformPackages(Engine& engine) {
  if (!engine.types().find("Canvas")) registerGameTypes(engine.types());
  // Headless runs time the SDK answers on frames, so every run is the same.
  SdkConfig sdk;
  sdk.clock = SdkClock::EngineFrames;
  installStandardModules(engine, sdk);
}

namespace {

std::unique_ptr<HeadlessHost> makeHost(const LaunchOptions& options) {
  EngineConfig config;
  config.savePath = options.savePath;
  if (options.seed) config.randomSeed = *options.seed;
  auto host = std::make_unique<HeadlessHost>(config, options.frameTime);
  if (options.frameStats) host->collectFrameStats();
  ensurePlatformPackages(host->engine());
  // Nothing mixes sound or draws headless: clips keep their lengths (sources
  // still play, loop and end on time) without the cost of making their sound,
  // and particles, which no behaviour reads, are not simulated.
  if (AudioSystem* audio = host->engine().module<AudioSystem>()) audio->clips().setMakeSound(false);
  if (FxSystem* fx = host->engine().module<FxSystem>()) fx->setSimulateParticles(false);
  applyLaunchOptions(options, host->engine());
  return host;
}

// Animators name their controller by a string that only resolves when it
// plays; the check names every one that would play nothing.
void checkAnimatorControllers(const Engine& engine, const std::vector<Animator*>& animators, const std::string& file,
                              ContentErrors& errors) {
  const AnimationSystem* animation = engine.module<AnimationSystem>();
  if (!animation) return;
  for (const Animator* a : animators) {
    if (a->controller.empty() || animation->find(a->controller)) continue;
    errors.push_back({file, "/" + a->gameObject().path(), "Animator.controller",
                      "no animation controller named '" + a->controller + "' in animations/"});
  }
}

}  // namespace

int checkContent(const std::string& root, std::ostream& out) {
  ContentErrors errors;
  auto lib = ContentLibrary::open(root, errors);
  {
    HeadlessHost scratch;
    ensurePlatformPackages(scratch.engine());
    loadAnimationControllers(scratch.engine(), root, errors);
    lib->defineTemplates(scratch.engine(), errors);
    for (const std::string& name : lib->templateNames())
      if (const GameObject* t = scratch.engine().findTemplate(name))
        checkAnimatorControllers(scratch.engine(), t->getComponentsInChildren<Animator>(true),
                                 "templates/" + name + ".json", errors);
  }
  std::vector<std::string> listed;
  for (const auto& s : lib->scenes()) listed.push_back(s.file);
  // Scene files that are not in the build list are checked too.
  std::vector<ContentLibrary::SceneFile> scenes = lib->scenes();
  std::error_code ec;
  std::vector<std::string> extra;
  for (const auto& e : std::filesystem::directory_iterator(root + "/scenes", ec)) {
    if (e.path().extension() != ".json") continue;
    const std::string rel = "scenes/" + e.path().filename().string();
    if (std::find(listed.begin(), listed.end(), rel) == listed.end()) extra.push_back(rel);
  }
  std::sort(extra.begin(), extra.end());
  for (const auto& rel : extra) scenes.push_back({"(not in the build list) " + rel, rel});

  int built = 0;
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    HeadlessHost scratch;
    ensurePlatformPackages(scratch.engine());
    ContentErrors ignored;  // animation and template errors are reported once, above
    loadAnimationControllers(scratch.engine(), root, ignored);
    lib->declareTemplates(scratch.engine());
    const std::size_t before = errors.size();
    BuildEntry entry{scenes[i].name, [&, file = scenes[i].file](Engine& e, Scene& s) {
                       return lib->buildScene(e, s, file, errors);
                     }};
    LogCapture quiet;
    Log::setConsole(false);
    const bool ok = scratch.engine().buildScene(static_cast<int>(i), entry, LoadMode::Additive);
    Log::setConsole(true);
    if (ok) checkAnimatorControllers(scratch.engine(), scratch.engine().findObjectsOfType<Animator>(true), scenes[i].file, errors);
    if (ok && errors.size() == before) ++built;
  }
  for (const ContentError& e : errors) out << e.text() << "\n";
  out << "content check: " << scenes.size() << " scenes (" << built << " built), " << lib->templateNames().size()
      << " templates, " << errors.size() << (errors.size() == 1 ? " error" : " errors") << "\n";
  return static_cast<int>(errors.size());
}

namespace {

int play(HeadlessHost& hostRef, const LaunchOptions& options, std::ostream& out) {
  HeadlessHost* host = &hostRef;
  Engine& engine = host->engine();
  ContentErrors errors;
  installContent(engine, options.contentRoot, errors);
  if (engine.scenes().sceneCountInBuildSettings() == 0) {
    out << "no scenes in " << options.contentRoot << "/build.json\n";
    return 2;
  }
  if (options.monkeySeed) return runMonkey(*host, {*options.monkeySeed, options.monkeyMinutes}, out);
  std::string scenario = options.scenarioPath;
  if (options.demo && scenario.empty()) scenario = options.contentRoot + "/scenarios/demo.scn";

  // A scenario that starts with its own load skips the start scene, so that
  // a boot scene's timers do not run first.
  if (!options.scene.empty()) {
    if (engine.scenes().buildIndexOf(options.scene) < 0) {
      out << "no scene named '" << options.scene << "' in the build list\n";
      return 2;
    }
    engine.scenes().loadScene(options.scene);
  } else if (scenario.empty()) {
    engine.scenes().loadScene(0);
  }
  // A scenario that starts itself plays its first frame itself: a replayed
  // recording must see exactly the frames the player's game saw.
  if (!options.scene.empty() || scenario.empty()) host->step();
  if (!options.scene.empty() && !engine.scenes().sceneByName(options.scene)) {
    out << "scene '" << options.scene << "' could not be built (see the errors above)\n";
    return 2;
  }

  ScenarioRunner runner(*host, out);
  auto printStats = [&] {
    if (const FrameStats* stats = host->frameStats()) stats->print(out, false);
  };
  if (scenario.empty()) {
    // Nothing to play: run a few seconds and show the screen.
    host->advance(3.0);
    runner.run("(headless)", "print state\n");
    printStats();
    return 0;
  }
  runner.setEcho(options.demo);
  if (!options.recordPath.empty()) {
    std::string error;
    if (!runner.record(options.recordPath, options.seed ? *options.seed : EngineConfig{}.randomSeed, error)) {
      out << error << "\n";
      return 2;
    }
  }
  const ScenarioOutcome outcome = runner.runFile(scenario);
  printStats();
  return outcome.exitCode;
}

}  // namespace

int runHeadless(const LaunchOptions& options, std::ostream& out, HeadlessExit exit) {
  auto host = makeHost(options);
  const int code = play(*host, options, out);
  if (exit == HeadlessExit::EndProcess) {
    // Everything the game confirmed is on disk before the process goes.
    host->engine().save().close();
    out.flush();
    std::fflush(nullptr);
    std::_Exit(code);
  }
  return code;
}

}  // namespace lh
