// Mouse positions in the window reach the UI model where a touch would.
#include <gtest/gtest.h>

#include "app/desktop/DesktopUiMapping.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiSystem.h"
#include "support/Fixture.h"

namespace lh::desktop {
namespace {

// A window of 1280 x 720 points drawn at twice the pixels, as on a high
// density screen; the canvas is laid out for 1920 x 1080.
class DesktopUiMappingTest : public ::testing::Test {
 protected:
  DesktopUiMappingTest() : ui(installUi(f.engine())) {
    registerUiTypes(f.engine().types());
    metrics.windowSize = {1280, 720};
    metrics.drawableSize = {2560, 1440};
    ui.setScreenSize(metrics.drawableSize);
    GameObject& canvasGo = f.object("Canvas");
    canvasGo.addComponent<Canvas>().referenceResolution = {1920, 1080};
    canvasGo.addComponent<RectTransform>();
    // 300 x 150 canvas units in the middle: 200 x 100 window points.
    GameObject& b = f.object("Button", &canvasGo);
    auto& rt = b.addComponent<RectTransform>();
    rt.sizeDelta = {300, 150};
    b.addComponent<Image>();
    button = &b.addComponent<Button>();
    button->addClickListener([this] { ++clicks; });
    // A slider along the bottom: 1200 canvas units wide, 800 points.
    GameObject& s = f.object("Slider", &canvasGo);
    auto& srt = s.addComponent<RectTransform>();
    srt.anchorMin = srt.anchorMax = {0.5f, 0.0f};
    srt.anchoredPosition = {0, 150};
    srt.sizeDelta = {1200, 60};
    s.addComponent<Image>();
    slider = &s.addComponent<Slider>();
    f.step();
  }

  bool clickAt(Vec2 window) { return ui.click(windowToUi(window, metrics)); }

  test::Fixture f;
  UiSystem& ui;
  WindowMetrics metrics;
  Button* button = nullptr;
  Slider* slider = nullptr;
  int clicks = 0;
};

TEST_F(DesktopUiMappingTest, WindowPointsScaleToTheDrawablesPixels) {
  EXPECT_EQ(windowToUi({640, 360}, metrics), Vec2(1280, 720));
  EXPECT_EQ(uiToWindow({1280, 720}, metrics), Vec2(640, 360));
  WindowMetrics same;  // no density scaling
  EXPECT_EQ(windowToUi({10, 20}, same), Vec2(10, 20));
  WindowMetrics empty{{0, 0}, {0, 0}};
  EXPECT_EQ(windowToUi({10, 20}, empty), Vec2(0, 0));  // a minimised window: no division by zero
}

TEST_F(DesktopUiMappingTest, AClickReachesTheButtonOnlyInsideItsRectangle) {
  struct Case {
    Vec2 window;
    bool hits;
  } const cases[] = {
      {{640, 360}, true},  {{545, 315}, true},  {{735, 405}, true},  // centre and near the corners
      {{535, 360}, false}, {{745, 360}, false},                      // just left and right of it
      {{640, 305}, false}, {{640, 415}, false},                      // just above and below
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.window.x << "," << c.window.y);
    int before = clicks;
    clickAt(c.window);
    EXPECT_EQ(clicks - before, c.hits ? 1 : 0);
  }
}

TEST_F(DesktopUiMappingTest, ANonInteractableButtonIgnoresTheMouse) {
  button->interactable = false;
  EXPECT_FALSE(clickAt({640, 360}));
  EXPECT_FALSE(ui.pointerDown(windowToUi({640, 360}, metrics)));
  EXPECT_FALSE(button->isPressed());
  EXPECT_EQ(clicks, 0);
}

TEST_F(DesktopUiMappingTest, PressAndHoldLastsUntilTheMouseLifts) {
  ui.pointerDown(windowToUi({640, 360}, metrics));
  EXPECT_TRUE(button->isPressed());
  f.step(30);
  ui.pointerMove(windowToUi({900, 100}, metrics));
  EXPECT_TRUE(button->isPressed());
  ui.pointerUp(windowToUi({900, 100}, metrics));
  EXPECT_FALSE(button->isPressed());
  EXPECT_EQ(clicks, 0);  // lifted away from the button: no click
}

TEST_F(DesktopUiMappingTest, DraggingTheMouseMovesASlider) {
  // The slider spans window x 240..1040 at y = 720 - 100 = 620.
  ui.pointerDown(windowToUi({240, 620}, metrics));
  ui.pointerMove(windowToUi({840, 620}, metrics));
  EXPECT_NEAR(slider->value(), 0.75f, 0.01f);
  ui.pointerMove(windowToUi({2000, 620}, metrics));
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
  ui.pointerUp(windowToUi({2000, 620}, metrics));
}

TEST(DesktopTiltTest, TheMouseAcrossTheWindowTiltsFromMinusOneToOne) {
  WindowMetrics m;  // 1280 wide
  EXPECT_FLOAT_EQ(mouseTiltFromX(0, m), -1.0f);
  EXPECT_FLOAT_EQ(mouseTiltFromX(640, m), 0.0f);
  EXPECT_FLOAT_EQ(mouseTiltFromX(960, m), 0.5f);
  EXPECT_FLOAT_EQ(mouseTiltFromX(5000, m), 1.0f);
  EXPECT_FLOAT_EQ(mouseTiltFromX(-20, m), -1.0f);
}

}  // namespace
}  // namespace lh::desktop
