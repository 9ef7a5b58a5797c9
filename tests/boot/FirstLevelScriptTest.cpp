/*
 * Checks what the boot script does as soon as it is added to an object, and what it does later. On
 * creation it reads the device memory, picks quality settings from it and puts the game speed back
 * to 1, so these tests look at the result without stepping. The menu load is timed, so those tests
 * build a two-scene list, load the boot scene and advance the clock. Device values must be set
 * before the script is added.
 */
#include <gtest/gtest.h>

#include "boot/FirstLevelScript.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

// A boot scene at build index 0 holding the script, the main menu at 1.
std::vector<BuildEntry> bootAndMenu(int memoryMB, int menuIndex = 1) {
  // The lambdas run when a scene is loaded, after this function has returned, so the first one
  // captures memoryMB and menuIndex by value. A menuIndex other than 1 points the script at
  // something other than the menu.
  return {
      {"Boot",
       [=](Engine& e, Scene& s) {
         // The override has to come before addComponent, since the script reads the memory size
         // while it is being created.
         e.device().overrideSystemMemoryMB(memoryMB);
         e.createObjectIn(s, "Boot").addComponent<FirstLevelScript>().mainMenuLevelNumber = menuIndex;
         return true;
       }},
      {"MainMenu",
       [](Engine& e, Scene& s) {
         e.createObjectIn(s, "MenuRoot");
         return true;
       }},
  };
}

// Registers the script type for the shared fixture. Tests that loop over memory sizes build a
// local fixture each round and must register the type there again.
class FirstLevelScriptTest : public ::testing::Test {
 protected:
  FirstLevelScriptTest() { f.registerType<FirstLevelScript>(); }
  Fixture f;
};

struct Band {
  int memoryMB;
  int quality;
  AnisotropicMode anisotropic;
};

// A default no band uses, so "left alone" cannot be mistaken for a band's value.
constexpr int kDefaultQuality = 5;

// The limits belong to neither neighbour: below 3072 gives tier 0, between 3072 and 4096 gives
// tier 2, above 4096 gives tier 3, and exactly 3072 or 4096 changes nothing. Changing a comparison
// to include its limit would fail the middle rows.
TEST_F(FirstLevelScriptTest, MemoryBandsChooseTheQualityTier) {
  const Band bands[] = {
      {1024, 0, AnisotropicMode::Enable},
      {3071, 0, AnisotropicMode::Enable},
      {3072, kDefaultQuality, AnisotropicMode::Disable},
      {3073, 2, AnisotropicMode::ForceEnable},
      {4095, 2, AnisotropicMode::ForceEnable},
      {4096, kDefaultQuality, AnisotropicMode::Disable},
      {4097, 3, AnisotropicMode::ForceEnable},
      {12288, 3, AnisotropicMode::ForceEnable},
  };
  for (const Band& b : bands) {
    // A new engine each round keeps one band's settings from showing up in the next, which matters
    // for the rows that expect no change.
    Fixture local;
    local.registerType<FirstLevelScript>();
    Device& d = local.engine().device();
    d.setQualityLevel(kDefaultQuality);
    d.setAnisotropicMode(AnisotropicMode::Disable);
    d.overrideSystemMemoryMB(b.memoryMB);
    auto& script = local.object("Boot").addComponent<FirstLevelScript>();
    EXPECT_EQ(script._deviceMemory, b.memoryMB);
    EXPECT_EQ(d.qualityLevel(), b.quality) << b.memoryMB << " MB";
    EXPECT_EQ(d.anisotropicMode(), b.anisotropic) << b.memoryMB << " MB";
  }
}

TEST_F(FirstLevelScriptTest, CreationRestoresGameSpeed) {
  f.engine().time().setTimeScale(0.0f);
  f.object("Boot").addComponent<FirstLevelScript>();
  EXPECT_FLOAT_EQ(f.engine().time().timeScale(), 1.0f);
}

TEST_F(FirstLevelScriptTest, MenuLoadsAfterFourteenSecondsWhateverTheDevice) {
  for (int memoryMB : {1024, 3072, 8192}) {
    Fixture local;
    local.registerType<FirstLevelScript>();
    SceneManager& scenes = local.engine().scenes();
    scenes.setBuildList(bootAndMenu(memoryMB));
    scenes.loadScene(0);
    local.step();
    ASSERT_EQ(scenes.activeSceneBuildIndex(), 0);
    // Taken after the first step, so the script may have been counting for slightly longer than
    // the loop below measures. The 0.05 s margin absorbs that and the loop's last step.
    const double bootedAt = local.now();
    while (local.now() - bootedAt < FirstLevelScript::kMenuDelay - 0.05) {
      local.step();
      ASSERT_EQ(scenes.activeSceneBuildIndex(), 0) << memoryMB << " MB, at " << local.now() - bootedAt << " s";
    }
    // Moves from just before the delay to roughly 0.15 s past it, so the load must happen inside
    // this short window.
    local.advance(0.2);
    EXPECT_EQ(scenes.activeSceneBuildIndex(), 1) << memoryMB << " MB";
    EXPECT_NE(local.engine().find("MenuRoot"), nullptr);
  }
}

TEST_F(FirstLevelScriptTest, AMissingMenuSceneIsReportedAndTheBootSceneStays) {
  // The list has indexes 0 and 1, so index 4 names no scene. Fifteen seconds is enough for the
  // fourteen-second load to have been tried.
  f.engine().scenes().setBuildList(bootAndMenu(2048, 4));
  f.engine().scenes().loadScene(0);
  f.advance(15.0);
  EXPECT_EQ(f.engine().scenes().activeSceneBuildIndex(), 0);
  EXPECT_GT(f.log.count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace lh::test
