// Costs of the presentation packages: the audio mix (on the device's thread),
// clip synthesis at first use, animator sampling and particle simulation.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/core/HeadlessHost.h"
#include "platform/Log.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/fx/FxSystem.h"
#include "platform/fx/ParticleSystem.h"

namespace lh {
namespace {

// One device callback of 512 frames at 48 kHz with 32 looping voices.
void BM_Mix32Voices(benchmark::State& state) {
  Log::setConsole(false);
  HeadlessHost host;
  installAudio(host.engine());
  const char* clips[] = {"engine", "rain", "siren", "music"};
  for (int i = 0; i < 32; ++i) {
    auto& s = host.engine().createObject("s").addComponent<AudioSource>();
    s.clip = clips[i % 4];
    s.loop = true;
    s.spatialBlend = 1.0f;
    s.play();
  }
  host.step();
  std::vector<float> out(2 * 512);
  for (auto _ : state) {
    std::fill(out.begin(), out.end(), 0.0f);
    host.engine().module<AudioSystem>()->mix(out.data(), 512, 48000);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_Mix32Voices);

// Making every clip the game names, as a first run would over its first scenes.
void BM_SynthesizeEveryClip(benchmark::State& state) {
  for (auto _ : state) {
    ClipLibrary lib;
    for (const auto& n : lib.names()) benchmark::DoNotOptimize(lib.get(n));
  }
}
BENCHMARK(BM_SynthesizeEveryClip)->Unit(benchmark::kMillisecond);

// One frame with 1,000 animators each moving three objects.
void BM_Sample1000Animators(benchmark::State& state) {
  Log::setConsole(false);
  HeadlessHost host;
  installAnimation(host.engine());
  auto* sys = host.engine().module<AnimationSystem>();
  sys->defineFromJson(R"({"name": "Arm", "states": [{"name": "Swing", "loop": true, "curves": [
      {"path": "A", "property": "localPosition", "keys": [{"t": 0, "value": [0,0,0]}, {"t": 1, "value": [0,1,0]}]},
      {"path": "B", "property": "localEulerAngles", "keys": [{"t": 0, "value": [0,0,0]}, {"t": 1, "value": [0,90,0]}]},
      {"path": "C", "property": "localScale", "keys": [{"t": 0, "value": [1,1,1]}, {"t": 1, "value": [2,2,2]}]}]}]})",
                      "bench");
  for (int i = 0; i < 1000; ++i) {
    GameObject& root = host.engine().createObject("arm");
    for (const char* c : {"A", "B", "C"}) host.engine().createObject(c, &root);
    root.addComponent<Animator>().controller = "Arm";
  }
  host.step();
  for (auto _ : state) host.step();
}
BENCHMARK(BM_Sample1000Animators)->Unit(benchmark::kMicrosecond);

// One frame with ten effects of 1,000 particles each.
void BM_Simulate10kParticles(benchmark::State& state) {
  Log::setConsole(false);
  HeadlessHost host;
  installFx(host.engine());
  for (int i = 0; i < 10; ++i) {
    auto& p = host.engine().createObject("fx").addComponent<ParticleSystem>();
    p.lifetime = 1000.0f;
    p.maxParticles = 1000;
    p.emit(1000);
  }
  host.step();
  for (auto _ : state) host.step();
}
BENCHMARK(BM_Simulate10kParticles)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lh
