// Costs of the UI model (layout, draw list, hit tests), tweens and the camera blender.
#include <benchmark/benchmark.h>

#include <string>

#include "app/core/HeadlessHost.h"
#include "platform/Log.h"
#include "platform/camera/Camera.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiSystem.h"

namespace lh {
namespace {

// A canvas of panels, each with a row of buttons and labels: about the size
// of the menu's level screen when state.range(0) is 20.
struct Screen {
  HeadlessHost host;
  UiSystem* ui = nullptr;
  explicit Screen(int panels) {
    Log::setConsole(false);
    Engine& e = host.engine();
    ui = &installUi(e);
    GameObject& canvas = e.createObject("Canvas");
    canvas.addComponent<Canvas>();
    for (int p = 0; p < panels; ++p) {
      GameObject& panel = e.createObject("Panel" + std::to_string(p), &canvas);
      auto& rt = panel.addComponent<RectTransform>();
      rt.anchoredPosition = Vec2(static_cast<float>(p % 5) * 300.0f - 600.0f, static_cast<float>(p / 5) * 200.0f - 400.0f);
      rt.sizeDelta = Vec2(280, 180);
      panel.addComponent<CanvasGroup>();
      panel.addComponent<Image>();
      for (int b = 0; b < 4; ++b) {
        GameObject& btn = e.createObject("Button" + std::to_string(b), &panel);
        auto& brt = btn.addComponent<RectTransform>();
        brt.anchoredPosition = Vec2(static_cast<float>(b) * 60.0f - 90.0f, 0.0f);
        brt.sizeDelta = Vec2(50, 50);
        btn.addComponent<Image>();
        btn.addComponent<Button>();
        GameObject& label = e.createObject("Label", &btn);
        label.addComponent<RectTransform>().sizeDelta = Vec2(40, 20);
        label.addComponent<Text>().text = "Level";
      }
    }
  }
  ~Screen() { Log::setConsole(true); }
};

void BM_UiDrawList(benchmark::State& state) {
  Screen s(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(s.ui->drawList());
  state.SetItemsProcessed(state.iterations() * (1 + state.range(0) * 9));
}
BENCHMARK(BM_UiDrawList)->Arg(20)->Arg(100);

// The same screen inside a world of 5,000 other objects: the UI walk must not see them.
void BM_UiDrawListInAWorld(benchmark::State& state) {
  Screen s(20);
  for (int i = 0; i < 5000; ++i) s.host.engine().createObject("Prop");
  for (auto _ : state) benchmark::DoNotOptimize(s.ui->drawList());
}
BENCHMARK(BM_UiDrawListInAWorld);

void BM_UiHitTest(benchmark::State& state) {
  Screen s(static_cast<int>(state.range(0)));
  const Vec2 p(960.0f - 90.0f - 600.0f, 540.0f + 400.0f);
  for (auto _ : state) benchmark::DoNotOptimize(s.ui->hitTest(p));
}
BENCHMARK(BM_UiHitTest)->Arg(20)->Arg(100);

void BM_UiScreenRectDeep(benchmark::State& state) {
  Screen s(20);
  GameObject* label = s.host.engine().find("Canvas/Panel7/Button3/Label");
  for (auto _ : state) benchmark::DoNotOptimize(s.ui->screenRect(*label));
}
BENCHMARK(BM_UiScreenRectDeep);

// One frame of n float tweens (their frame, with nothing else to run).
void BM_TweenStep(benchmark::State& state) {
  Log::setConsole(false);
  HeadlessHost host;
  TweenSystem& tweens = installTweens(host.engine());
  std::vector<float> values(static_cast<std::size_t>(state.range(0)), 0.0f);
  for (std::size_t i = 0; i < values.size(); ++i) {
    float* v = &values[i];
    tweens.to([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1e6f, {.ease = Ease::InOutSine, .loops = -1});
  }
  host.step();  // the tweens count from the next frame on
  for (auto _ : state) tweens.afterUpdate();
  state.SetItemsProcessed(state.iterations() * state.range(0));
  Log::setConsole(true);
}
BENCHMARK(BM_TweenStep)->Arg(100)->Arg(1000);

// A whole engine frame with the blender mid-blend between two of 20 virtual cameras.
void BM_CameraBlendFrame(benchmark::State& state) {
  Log::setConsole(false);
  HeadlessHost host;
  Engine& e = host.engine();
  installCameras(e);
  GameObject& main = e.createObject("Main Camera");
  main.addComponent<Camera>();
  CameraBlender& b = main.addComponent<CameraBlender>();
  b.defaultBlendTime = 1e6f;
  for (int i = 0; i < 20; ++i) {
    GameObject& v = e.createObject("Cam" + std::to_string(i));
    v.transform().setPosition({static_cast<float>(i), 1, 0});
    v.addComponent<VirtualCamera>();
    if (i == 0) host.step();
  }
  host.step();
  for (auto _ : state) host.step();
  Log::setConsole(true);
}
BENCHMARK(BM_CameraBlendFrame);

}  // namespace
}  // namespace lh
