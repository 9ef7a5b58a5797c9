// The frame-rate readout runs on real time, so pausing the game does not stop or speed it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "environment/EnvironmentTypes.h"
#include "environment/HUDFPS.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTypes.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

// A frame lasts 0.25 real seconds, so the readout must say 4 at each game speed. 24 frames span 6
// seconds, which leaves room for at most 6 refreshes one second apart; the lower bound of 4
// catches a readout that stalls when the time scale is 0.
TEST(HUDFPSTest, RefreshesAtMostOncePerRefreshRateWhateverTheGameSpeed) {
  for (float speed : {1.0f, 0.0f, 0.001f}) {
    Fixture f(0.25f);
    registerUiTypes(f.engine().types());
    registerEnvironmentTypes(f.engine().types());
    GameObject& hud = f.object("FPS");
    auto& text = hud.addComponent<Text>();
    auto& fps = hud.addComponent<HUDFPS>();
    fps._fpsText = &text;
    fps._hudRefreshRate = 1.0f;
    f.engine().time().setTimeScale(speed);
    std::vector<double> refreshes;
    for (int i = 0; i < 24; ++i) {
      f.step();
      if (!text.text.empty()) {
        EXPECT_EQ(text.text, "FPS: 4") << speed;
        refreshes.push_back(f.engine().time().unscaledTime());
        // Emptying the text turns the next non-empty value into proof of a new refresh.
        text.text.clear();
      }
    }
    ASSERT_GE(refreshes.size(), 4u) << speed;
    EXPECT_LE(refreshes.size(), 6u) << speed;
    // The tiny tolerance absorbs rounding in the summed frame times.
    for (std::size_t i = 1; i < refreshes.size(); ++i) EXPECT_GE(refreshes[i] - refreshes[i - 1], 1.0 - 1e-9) << speed;
  }
}

// 1 / 0.3 is 3.33, so this shows that no decimals are printed.
TEST(HUDFPSTest, TheNumberDropsTheFraction) {
  Fixture f(0.3f);  // 3.33 frames per second
  registerUiTypes(f.engine().types());
  registerEnvironmentTypes(f.engine().types());
  GameObject& hud = f.object("FPS");
  auto& text = hud.addComponent<Text>();
  hud.addComponent<HUDFPS>()._fpsText = &text;
  f.step(2);
  EXPECT_EQ(text.text, "FPS: 3");
}

}  // namespace
}  // namespace lh::test
