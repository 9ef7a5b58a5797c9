// Where the desktop draws a scroll bar's handle, and how labels fit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "app/desktop/DesktopAudio.h"
#include "app/desktop/DesktopIcons.h"
#include "app/desktop/DesktopUiLayout.h"

namespace lh::desktop {
namespace {

struct HandleCase {
  SliderDirection direction;
  float value, size;
  UiRect expected;
};

// A 200 x 20 track (or 20 x 200 upright) at (10, 30).
TEST(DesktopUiLayout, AScrollbarHandleCoversItsSizeAtItsValue) {
  const UiRect wide{10, 30, 200, 20};
  const UiRect tall{10, 30, 20, 200};
  const HandleCase cases[] = {
      // The game's gauges: size is the progress, value 0.
      {SliderDirection::LeftToRight, 0.0f, 0.0f, {10, 30, 0, 20}},
      {SliderDirection::LeftToRight, 0.0f, 0.5f, {10, 30, 100, 20}},
      {SliderDirection::LeftToRight, 0.0f, 1.0f, {10, 30, 200, 20}},
      {SliderDirection::RightToLeft, 0.0f, 0.25f, {160, 30, 50, 20}},
      // A list's bar: the handle slides along what is left.
      {SliderDirection::LeftToRight, 1.0f, 0.25f, {160, 30, 50, 20}},
      {SliderDirection::LeftToRight, 0.5f, 0.5f, {60, 30, 100, 20}},
      {SliderDirection::BottomToTop, 0.0f, 0.25f, {10, 180, 20, 50}},
      {SliderDirection::TopToBottom, 0.0f, 0.25f, {10, 30, 20, 50}},
      {SliderDirection::TopToBottom, 2.0f, 3.0f, {10, 30, 20, 200}},
  };
  for (const HandleCase& c : cases) {
    const bool upright = c.direction == SliderDirection::BottomToTop || c.direction == SliderDirection::TopToBottom;
    const UiRect r = scrollHandle(upright ? tall : wide, c.value, c.size, c.direction);
    EXPECT_FLOAT_EQ(r.x, c.expected.x) << static_cast<int>(c.direction) << " " << c.value << " " << c.size;
    EXPECT_FLOAT_EQ(r.y, c.expected.y) << static_cast<int>(c.direction) << " " << c.value << " " << c.size;
    EXPECT_FLOAT_EQ(r.width, c.expected.width) << static_cast<int>(c.direction) << " " << c.value << " " << c.size;
    EXPECT_FLOAT_EQ(r.height, c.expected.height) << static_cast<int>(c.direction) << " " << c.value << " " << c.size;
  }
  // A full gauge shows; a draggable bar with nothing to scroll does not.
  EXPECT_TRUE(drawsScrollbar(false, 1.0f));
  EXPECT_FALSE(drawsScrollbar(true, 1.0f));
  EXPECT_TRUE(drawsScrollbar(true, 0.3f));
}

// Every character is 10 units wide at size 10 (widths scale with size).
float monospace(std::string_view s, float size) { return static_cast<float>(s.size()) * size; }

TEST(DesktopUiLayout, LabelsBreakBetweenWordsAndShrinkRatherThanBreakAWord) {
  struct Case {
    const char* text;
    float width, height, size;
    std::vector<std::string> lines;
    float maxSize;  // the font is at most this
    float minSize;  // and at least this
  };
  const Case cases[] = {
      {"Lights", 100, 40, 10, {"Lights"}, 10, 10},             // fits
      {"Lights", 40, 40, 10, {"Lights"}, 40.0f / 6, 5},       // one word: smaller, never "Light/s"
      {"Double reward", 80, 40, 10, {"Double", "reward"}, 10, 10},
      {"Take the load north", 90, 60, 10, {"Take the", "load", "north"}, 10, 10},
      {"a\nb c", 100, 60, 10, {"a", "b c"}, 10, 10},
      {"", 100, 60, 10, {}, 10, 0},
  };
  for (const Case& c : cases) {
    TextLayout l = fitText(c.text, c.width, c.height, c.size, 5.0f, monospace);
    EXPECT_EQ(l.lines, c.lines) << c.text;
    if (c.lines.empty()) continue;
    EXPECT_LE(l.fontSize, c.maxSize + 1e-4f) << c.text;
    EXPECT_GE(l.fontSize, c.minSize) << c.text;
    for (const std::string& line : l.lines) EXPECT_LE(monospace(line, l.fontSize), c.width + 1e-3f) << c.text;
  }
}

TEST(DesktopIcons, SpritesNameIconsByPrefixAndEveryIconHasAWord) {
  ASSERT_TRUE(iconFor("icon:hazard").has_value());
  EXPECT_EQ(iconFor("icon:hazard")->codepoint, 0xF026u);
  EXPECT_FALSE(iconFor("hazard").has_value());
  EXPECT_FALSE(iconFor("icon:no-such-icon").has_value());
  for (const IconGlyph& g : kIcons) {
    EXPECT_FALSE(g.fallback.empty()) << g.name;
    // The glyphs are in the icon font's private use block, drawn as three UTF-8 bytes.
    EXPECT_GE(g.codepoint, 0xF000u) << g.name;
    EXPECT_LT(g.codepoint, 0xF900u) << g.name;
  }
}

// Every icon the shipped scenes and templates name is one the desktop draws.
TEST(DesktopIcons, ShippedContentNamesOnlyKnownIcons) {
  if (!std::filesystem::exists("content/scenes")) GTEST_SKIP() << "no content/";
  const std::regex named("\"icon:([a-z0-9-]+)\"");
  int seen = 0;
  for (const char* dir : {"content/scenes", "content/templates"}) {
    for (const auto& f : std::filesystem::recursive_directory_iterator(dir)) {
      if (f.path().extension() != ".json") continue;
      std::ifstream in(f.path());
      std::stringstream ss;
      ss << in.rdbuf();
      const std::string text = ss.str();
      for (std::sregex_iterator it(text.begin(), text.end(), named), end; it != end; ++it) {
        ++seen;
        EXPECT_TRUE(iconFor("icon:" + (*it)[1].str()).has_value()) << f.path() << " names icon:" << (*it)[1];
      }
    }
  }
  EXPECT_GT(seen, 10);
}

}  // namespace
}  // namespace lh::desktop

namespace lh::desktop {
namespace {

// A device that never blocks calls back at once, again and again: the pacer
// rests the thread so sound is made at the pace it plays. A device that
// blocks (wall clock keeps up) never rests.
TEST(DesktopAudioPacer, RestsOnlyWhenTheMixerRunsAheadOfTheClock) {
  AudioPacer flood;
  double rested = 0.0;
  double clock = 0.0;
  for (int i = 0; i < 200; ++i) {
    const double r = flood.afterMix(1024, 48000, clock);
    rested += r;
    clock += r + 1e-5;  // the mixing itself takes almost no time
  }
  const double played = 200 * 1024 / 48000.0;
  EXPECT_GT(rested, played - AudioPacer::kAllowance - 0.01);
  EXPECT_LE(rested, played);
  AudioPacer device;
  for (int i = 0; i < 200; ++i) EXPECT_EQ(device.afterMix(1024, 48000, (i + 1) * 1024 / 48000.0), 0.0);
}

}  // namespace
}  // namespace lh::desktop

#if defined(LH_DESKTOP_EXE)
#include "app/desktop/DesktopLinks.h"
#include "app/desktop/DesktopWindow.h"

namespace lh::desktop {
namespace {

TEST(DesktopLinks, OnlyPlainHttpsAddressesOpen) {
  for (const char* ok : {"https://longhaul.example/store", "https://a.b/c?d=1&e=2#f"}) EXPECT_TRUE(isOpenableUrl(ok)) << ok;
  for (const char* bad : {"http://longhaul.example", "store://longhaul", "file:///etc/passwd", "https://", "https:///x",
                          "https://-x.example", "https://a.example/$(reboot)`", "https://a b.example", "javascript:alert(1)",
                          "https://user@evil.example", "https://a.example/\nx", ""})
    EXPECT_FALSE(isOpenableUrl(bad)) << bad;
  EXPECT_FALSE(openInBrowser("store://longhaul"));
}

}  // namespace
}  // namespace lh::desktop

namespace lh::desktop {
namespace {

TEST(DesktopWindowSettings, ReadBackWhatWasWrittenAndSkipBadLines) {
  WindowSettings s;
  s.width = 1920;
  s.height = 1080;
  s.fullscreen = true;
  s.vsync = false;
  s.quality = 1;
  s.showFps = true;
  EXPECT_EQ(parseWindowSettings(formatWindowSettings(s), WindowSettings{}), s);
  std::string problems;
  const WindowSettings d = parseWindowSettings("width=abc\nheight=10\nquality=9\nfps=maybe\nvolume=3\nnonsense\nvsync=0\n",
                                               WindowSettings{}, &problems);
  WindowSettings expected;
  expected.vsync = false;
  EXPECT_EQ(d, expected);
  for (const char* named : {"width", "height", "quality", "fps", "volume", "nonsense"})
    EXPECT_NE(problems.find(named), std::string::npos) << named << "\n" << problems;
}

}  // namespace
}  // namespace lh::desktop
#endif

#include "app/desktop/DesktopCamera.h"

namespace lh::desktop {
namespace {

// The camera key's views are the scene's chase camera with other distances;
// the chase view is the scene's own.
TEST(DesktopCameraViews, EachViewFromTheScenesChaseSettings) {
  const ChaseSettings scene{16.0f, 6.0f, 1.5f, CameraMode::ThirdPerson};
  const ChaseSettings chase = viewSettings(CameraView::Chase, scene);
  EXPECT_EQ(chase.distance, 16.0f);
  EXPECT_EQ(chase.height, 6.0f);
  const ChaseSettings nearChase = viewSettings(CameraView::NearChase, scene);
  EXPECT_LT(nearChase.distance, scene.distance);
  EXPECT_LT(nearChase.height, scene.height);
  EXPECT_EQ(nearChase.mode, CameraMode::ThirdPerson);
  EXPECT_EQ(viewSettings(CameraView::Cab, scene).mode, CameraMode::Cockpit);
  const ChaseSettings top = viewSettings(CameraView::Top, scene);
  EXPECT_GT(top.height, 4.0f * top.distance);  // looking nearly straight down
  // Four views, then back to the chase view.
  int views = 0;
  for (int v = 0; v < static_cast<int>(CameraView::Count); ++v) views += std::string(cameraViewName(static_cast<CameraView>(v))) != "?";
  EXPECT_EQ(views, 4);
}

}  // namespace
}  // namespace lh::desktop

#if defined(LH_DESKTOP_EXE)
#include "app/desktop/DesktopAds.h"
#include "platform/sdk/AdsSdk.h"
#include "platform/sdk/SdkWorker.h"

namespace lh::desktop {
namespace {

// The ad placeholder: no close button before its time, a click elsewhere
// does nothing, the close button closes it, and a rewarded ad closed that way
// has been watched to the end (its reward comes).
TEST(DesktopAdOverlay, TheCloseButtonComesAfterItsTimeAndARewardedAdThenPays) {
  SdkConfig config;
  config.clock = SdkClock::EngineFrames;
  config.latency = 0.0f;
  auto worker = std::make_shared<SdkWorker>(config.clock);
  AdsSdk ads(worker, config);
  std::shared_ptr<FullScreenAd> loaded;
  ads.loadRewardedInterstitial("rewarded", [&](std::shared_ptr<FullScreenAd> ad, std::optional<AdError>) { loaded = ad; });
  worker->advance(0.1);
  ASSERT_TRUE(loaded);
  bool paid = false;
  loaded->show([&](const Reward&) { paid = true; });
  const Vec2 display{1280, 720};
  AdOverlay overlay;
  overlay.update(ads, 0.0f, display);
  ASSERT_TRUE(overlay.showing());
  const Vec2 closeAt{1280 - 0.4f * 64.8f - 32.4f, 0.4f * 64.8f + 32.4f};  // the close button's middle
  for (float t = 0.0f; t < kRewardedCloseAfter - 0.5f; t += 0.5f) {
    overlay.update(ads, 0.5f, display);
    EXPECT_FALSE(overlay.closable()) << t;
  }
  EXPECT_TRUE(overlay.click(ads, closeAt));  // taken, but too early to close
  EXPECT_TRUE(ads.visibleAd().has_value());
  overlay.update(ads, 1.0f, display);
  ASSERT_TRUE(overlay.closable());
  EXPECT_TRUE(overlay.click(ads, {640, 360}));  // the middle of the ad: nothing
  EXPECT_TRUE(ads.visibleAd().has_value());
  EXPECT_TRUE(overlay.click(ads, closeAt));
  EXPECT_FALSE(ads.visibleAd().has_value());
  worker->advance(0.1);
  EXPECT_TRUE(paid);
  overlay.update(ads, 0.016f, display);
  EXPECT_FALSE(overlay.showing());
  EXPECT_FALSE(overlay.click(ads, closeAt));  // with no ad, clicks go on to the game
}

}  // namespace
}  // namespace lh::desktop
#endif
