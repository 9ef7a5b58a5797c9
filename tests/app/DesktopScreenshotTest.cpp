// The built game, run on the offscreen video driver, draws what a player
// needs to see: the road, the truck in the middle, the controls where the
// layout puts them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#if defined(LH_DESKTOP_EXE)
#include <stb_image.h>

#include "app/desktop/DemoScene.h"
#include "app/desktop/Desktop.h"
#include "platform/ui/UiSystem.h"
#include "support/Fixture.h"
#endif

namespace lh {
namespace {

#if defined(LH_DESKTOP_EXE)

constexpr int kWidth = 960;
constexpr int kHeight = 540;

struct Png {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgba;
  const unsigned char* at(int x, int y) const {
    return &rgba[static_cast<std::size_t>((y * width + x) * 4)];
  }
};

std::string readAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class DesktopScreenshotTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    auto dir = std::filesystem::temp_directory_path() / ("lh_desktop_shot_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string png = (dir / "demo.png").string();
    const std::string log = (dir / "run.log").string();
    const std::string cmd = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LH_DESKTOP_SCENE=demo '" +
                            std::string(LH_DESKTOP_EXE) + "' --screenshot '" + png +
                            "' --screenshot-frame 20 --width " + std::to_string(kWidth) + " --height " +
                            std::to_string(kHeight) + " > '" + log + "' 2>&1";
    int status = std::system(cmd.c_str());
    runLog_ = readAll(log);
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (exitCode_ == 0) {
      int n = 0;
      unsigned char* data = stbi_load(png.c_str(), &shot_.width, &shot_.height, &n, 4);
      if (data) {
        shot_.rgba.assign(data, data + static_cast<std::size_t>(shot_.width * shot_.height * 4));
        stbi_image_free(data);
      }
    }
    std::filesystem::remove_all(dir);
  }

  void SetUp() override {
    if (exitCode_ == kDesktopExitNoDisplay) {
      GTEST_SKIP() << "no offscreen OpenGL 3.3 display on this machine (EGL); the game said:\n" << runLog_;
    }
    ASSERT_EQ(exitCode_, 0) << runLog_;
    ASSERT_EQ(shot_.width, kWidth) << runLog_;
    ASSERT_EQ(shot_.height, kHeight);
  }

  // Where the demo's layout puts a control on a screen of the screenshot's size.
  static UiRect layoutOf(const std::string& path) {
    test::Fixture f;
    UiSystem& ui = installUi(f.engine());
    desktop::installDemoScene(f.engine(), 30);
    f.engine().scenes().loadScene(0);
    f.step();
    ui.setScreenSize({kWidth, kHeight});
    GameObject* go = f.engine().find(path);
    EXPECT_NE(go, nullptr) << path;
    if (!go) return {};
    auto r = ui.screenRect(*go);
    EXPECT_TRUE(r.has_value()) << path;
    return r.value_or(UiRect{});
  }

  // Share of the pixels of a region (inset by a margin) that pass a test.
  template <class F>
  static double share(const UiRect& r, F&& pass) {
    int x0 = static_cast<int>(r.x + r.width * 0.2f), x1 = static_cast<int>(r.x + r.width * 0.8f);
    int y0 = static_cast<int>(r.y + r.height * 0.2f), y1 = static_cast<int>(r.y + r.height * 0.8f);
    int total = 0, good = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, shot_.height); ++y)
      for (int x = std::max(x0, 0); x < std::min(x1, shot_.width); ++x) {
        ++total;
        good += pass(shot_.at(x, y)) ? 1 : 0;
      }
    return total ? static_cast<double>(good) / total : 0.0;
  }

  static inline Png shot_;
  static inline std::string runLog_;
  static inline int exitCode_ = -1;
};

TEST_F(DesktopScreenshotTest, ThePictureIsNotBlankOrUniform) {
  std::set<int> colours;
  for (int y = 0; y < shot_.height; y += 4)
    for (int x = 0; x < shot_.width; x += 4) {
      const unsigned char* p = shot_.at(x, y);
      colours.insert((p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4));
    }
  EXPECT_GT(colours.size(), 40u);
}

TEST_F(DesktopScreenshotTest, TheTrucksRedIsInTheMiddleOfThePicture) {
  UiRect middle{kWidth * 0.35f, kHeight * 0.3f, kWidth * 0.3f, kHeight * 0.6f};
  double red = share(middle, [](const unsigned char* p) { return p[0] > 110 && p[0] > 2 * p[1] && p[0] > 2 * p[2]; });
  EXPECT_GT(red, 0.25);
  // ... and not everywhere: the left and right thirds show road and grass.
  UiRect leftSide{0, kHeight * 0.3f, kWidth * 0.25f, kHeight * 0.3f};
  EXPECT_LT(share(leftSide, [](const unsigned char* p) { return p[0] > 110 && p[0] > 2 * p[1] && p[0] > 2 * p[2]; }),
            0.05);
}

TEST_F(DesktopScreenshotTest, TheGroundAndSkyShowAroundTheTruck) {
  UiRect sky{kWidth * 0.3f, kHeight * 0.12f, kWidth * 0.4f, kHeight * 0.1f};
  EXPECT_GT(share(sky, [](const unsigned char* p) { return p[2] > 150 && p[2] >= p[0]; }), 0.9);
  UiRect grass{kWidth * 0.0f, kHeight * 0.38f, kWidth * 0.08f, kHeight * 0.2f};
  EXPECT_GT(share(grass, [](const unsigned char* p) { return p[1] > p[0] && p[1] > p[2]; }), 0.6);
}

TEST_F(DesktopScreenshotTest, TheControlsAreDrawnWhereTheLayoutPutsThem) {
  UiRect go = layoutOf("ControlsCanvas/AcceleratorButton");
  UiRect pause = layoutOf("ControlsCanvas/PauseButton");
  ASSERT_GT(go.width, 10.0f);
  // The accelerator's green, the pause button's near-white.
  EXPECT_GT(share(go, [](const unsigned char* p) { return p[1] > 150 && p[1] > p[0] + 60 && p[1] > p[2] + 60; }), 0.6);
  EXPECT_GT(share(pause, [](const unsigned char* p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; }), 0.5);
  // The same spot one button further left is not the accelerator's green.
  UiRect beside = go;
  beside.x -= go.width * 2.6f;
  EXPECT_LT(share(beside, [](const unsigned char* p) { return p[1] > 150 && p[1] > p[0] + 60 && p[1] > p[2] + 60; }),
            0.1);
}

// The content's test world, started by name the way a player's command line
// would: it must come up and show a picture with something in it.
TEST(DesktopContentScreenshotTest, TheTestWorldComesUpOnScreen) {
  if (!std::filesystem::exists("content/scenes/TestWorld.json")) GTEST_SKIP() << "no test world in content/";
  auto dir = std::filesystem::temp_directory_path() / ("lh_desktop_world_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string png = (dir / "world.png").string();
  const std::string log = (dir / "run.log").string();
  const std::string cmd = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" + std::string(LH_DESKTOP_EXE) +
                          "' --scene TestWorld --screenshot '" + png +
                          "' --screenshot-frame 10 --width 640 --height 360 > '" + log + "' 2>&1";
  int status = std::system(cmd.c_str());
  int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::string out = readAll(log);
  if (code == kDesktopExitNoDisplay) {
    std::filesystem::remove_all(dir);
    GTEST_SKIP() << "no offscreen OpenGL 3.3 display on this machine (EGL); the game said:\n" << out;
  }
  ASSERT_EQ(code, 0) << out;
  int w = 0, h = 0, n = 0;
  unsigned char* data = stbi_load(png.c_str(), &w, &h, &n, 4);
  std::filesystem::remove_all(dir);
  ASSERT_NE(data, nullptr) << out;
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 360);
  std::set<int> colours;
  for (int i = 0; i < w * h; i += 7) {
    const unsigned char* p = data + static_cast<std::ptrdiff_t>(i) * 4;
    colours.insert((p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4));
  }
  stbi_image_free(data);
  EXPECT_GT(colours.size(), 20u);
}

// A loading bar half way is drawn half full: the game fills it through the
// scroll bar's size, and the window draws that share of the track in amber.
TEST(DesktopGaugeTest, TheLoadingBarIsDrawnAsFullAsItsSize) {
  if (!std::filesystem::exists("content/scenarios/menu/loading-bar.scn")) GTEST_SKIP() << "no loading-bar scenario in content/";
  auto dir = std::filesystem::temp_directory_path() / ("lh_desktop_bar_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string png = (dir / "bar.png").string();
  const std::string log = (dir / "run.log").string();
  // At 960 x 540 the 1920 x 1080 canvas is at half scale: the 1200 x 40 bar,
  // 60 below the middle, spans x 180..780 around y 300.
  const std::string cmd = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" + std::string(LH_DESKTOP_EXE) +
                          "' --scenario content/scenarios/menu/loading-bar.scn --screenshot '" + png +
                          "' --screenshot-frame 1 --width 960 --height 540 > '" + log + "' 2>&1";
  int status = std::system(cmd.c_str());
  int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::string out = readAll(log);
  if (code == kDesktopExitNoDisplay) {
    std::filesystem::remove_all(dir);
    GTEST_SKIP() << "no offscreen OpenGL 3.3 display on this machine (EGL)";
  }
  ASSERT_EQ(code, 0) << out;
  int w = 0, h = 0, n = 0;
  unsigned char* data = stbi_load(png.c_str(), &w, &h, &n, 4);
  std::filesystem::remove_all(dir);
  ASSERT_NE(data, nullptr) << out;
  auto amber = [&](int x, int y) {
    const unsigned char* p = data + (static_cast<std::ptrdiff_t>(y) * w + x) * 4;
    return p[0] > 200 && p[1] > 140 && p[1] < 220 && p[2] < 100;
  };
  // The scenario leaves the bar between half and nearly full.
  int filled = 0;
  for (int x = 180; x < 780; ++x) filled += amber(x, 300) ? 1 : 0;
  stbi_image_free(data);
  EXPECT_GT(filled, 600 / 2) << out;
  EXPECT_LT(filled, 600) << out;
}

// The menu's quit button closes the window: the run ends long before the
// screenshot frame it was given, and writes no picture.
TEST(DesktopQuitTest, QuitThenYesClosesTheWindow) {
  if (!std::filesystem::exists("content/scenarios/menu/quit.scn")) GTEST_SKIP() << "no quit scenario in content/";
  auto dir = std::filesystem::temp_directory_path() / ("lh_desktop_quit_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string png = (dir / "never.png").string();
  const std::string log = (dir / "run.log").string();
  const std::string cmd = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 120 '" + std::string(LH_DESKTOP_EXE) +
                          "' --scenario content/scenarios/menu/quit.scn --screenshot '" + png +
                          "' --screenshot-frame 20000 --width 640 --height 360 > '" + log + "' 2>&1";
  int status = std::system(cmd.c_str());
  int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::string out = readAll(log);
  const bool wrote = std::filesystem::exists(png);
  std::filesystem::remove_all(dir);
  if (code == kDesktopExitNoDisplay) GTEST_SKIP() << "no offscreen OpenGL 3.3 display on this machine (EGL)";
  EXPECT_EQ(code, 0) << out;
  EXPECT_FALSE(wrote) << out;
  EXPECT_NE(out.find("the game quit"), std::string::npos) << out;
}

#else

TEST(DesktopScreenshotTest, NeedsTheDesktopFrontEnd) {
  GTEST_SKIP() << "this build has no desktop front end (LH_DESKTOP is OFF)";
}

#endif

}  // namespace
}  // namespace lh
