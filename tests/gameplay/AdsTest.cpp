// The gameplay controller's calls into the ad manager, with the offline ads SDK.
#include <gtest/gtest.h>

#include "game/AdsCallerManager.h"
#include "game/SharedTypes.h"
#include "gameplay/GameplayScene.h"
#include "platform/sdk/AdsSdk.h"
#include "platform/sdk/SdkServices.h"
#include "services/ServicesTypes.h"

namespace lh::test {
namespace {

// Sets up an ad manager before any level is loaded, next to a GameplayScene whose engine frames
// also drive the SDK's clock, so stepping the scene moves ad requests along. The manager is
// published in a static instance that outlives a test, hence the reset both before the setup and
// in the destructor.
class GameplayAdsTest : public ::testing::Test {
 protected:
  GameplayAdsTest() {
    Engine& e = scene.f.engine();
    registerServicesTypes(e.types());
    registerSharedTypes(e.types());
    SdkConfig config;
    config.clock = SdkClock::EngineFrames;
    config.latency = 0.1f;
    installSdk(e, config);
    AdsCallerManager::_instance.reset();
    // The manager comes from the boot scene and survives into the level.
    GameObject& go = scene.f.object("Ads");
    // The object sleeps while the ids are filled in, so the manager does not wake up before it has
    // them.
    go.setActive(false);
    auto& m = go.addComponent<AdsCallerManager>();
    m.Android_AdsBannerAdId = "banner-id";
    m.Android_AdsIntestritialAdId = "interstitial-id";
    m.Android_RewardedAdsIntestritialAdID = "rewarded-id";
    go.setActive(true);
    e.dontDestroyOnLoad(go);
    settle();
    manager = &m;
  }
  ~GameplayAdsTest() override { AdsCallerManager::_instance.reset(); }

  SdkServices& sdk() {
    SdkServices* services = scene.f.engine().module<SdkServices>();
    if (!services) throw std::runtime_error("no SDK services installed");
    return *services;
  }
  AdsSdk& ads() { return sdk().ads(); }
  // Alternates frames with SDK work, because an answer from the SDK can make game code send
  // another request that needs frames of its own. The last two frames let the game react to the
  // final answers.
  void settle() {
    for (int i = 0; i < 5; ++i) {
      scene.f.step(12);
      sdk().settle();
    }
    scene.f.step(2);
  }

  GameplayScene scene;
  AdsCallerManager* manager = nullptr;
};

TEST_F(GameplayAdsTest, TheLevelShowsTheBannerWhenItStarts) {
  // Nothing is visible before the load, so the one banner afterwards comes from the level's start.
  EXPECT_TRUE(ads().visibleBanners().empty());
  scene.load();
  EXPECT_EQ(ads().visibleBanners().size(), 1u);
}

TEST_F(GameplayAdsTest, EachDialogLoadsAnInterstitialAndLeavingItShowsIt) {
  struct Case {
    const char* what;
    void (*open)(GameControllerScript&);
    void (*leave)(GameControllerScript&);
    int scene;
  };
  const Case cases[] = {
      {"pause, home", [](GameControllerScript& gc) { gc.pauseGame(); }, [](GameControllerScript& gc) { gc.pauseElements(0); },
       kMenuScene},
      {"level clear, restart", [](GameControllerScript& gc) { gc.LevelClear(); },
       [](GameControllerScript& gc) { gc.levelClearMenu(1); }, kGameplayScene},
      {"game over, home", [](GameControllerScript& gc) { gc.gameOver(); }, [](GameControllerScript& gc) { gc.gameOverMenu(0); },
       kMenuScene},
  };
  for (const Case& c : cases) {
    scene.save().set(keys::CareerLevel, 3);
    GameControllerScript& gc = scene.load();
    scene.startPlaying();
    // Counted from here because the level's start and the earlier cases may have requested
    // interstitials already.
    const int loads = ads().loadRequests(AdKind::Interstitial);
    c.open(gc);
    EXPECT_EQ(ads().loadRequests(AdKind::Interstitial), loads + 1) << c.what;
    settle();
    // By now the ad has had time to load, and it must still wait for the player to leave the
    // dialog.
    EXPECT_FALSE(ads().visibleAd().has_value()) << c.what;
    c.leave(gc);
    // No frame runs between leaving and this check, so the ad has to appear within the menu call
    // itself.
    ASSERT_TRUE(ads().visibleAd().has_value()) << c.what;
    EXPECT_EQ(ads().visibleAd()->kind, AdKind::Interstitial) << c.what;
    ads().closeVisibleAd();
    scene.f.step(3);
    EXPECT_EQ(scene.activeScene(), c.scene) << c.what;
  }
}

TEST_F(GameplayAdsTest, DoubleRewardShowsTheRewardedAdAndTheMarkIsClearedAgain) {
  scene.save().set(keys::CareerLevel, 3);
  // Starting from 0, the 500 at the end is the payment for the level alone; a payment for the ad
  // would raise it.
  scene.save().set(keys::coins, 0);
  GameControllerScript& gc = scene.load();
  scene.startPlaying();
  gc.LevelClear();
  settle();
  gc.DoubleReward();
  ASSERT_TRUE(ads().visibleAd().has_value());
  EXPECT_EQ(ads().visibleAd()->kind, AdKind::RewardedInterstitial);
  ads().closeVisibleAd(true);
  sdk().settle();
  bool marked = false;
  // The mark is short-lived, because the controller's frame loop sets a 1 back to 0. Looking after
  // every step catches it, while a single look after five frames could find it already cleared.
  for (int i = 0; i < 5 && !marked; ++i) {
    scene.f.step();
    marked = scene.save().get(keys::RewardWacthed) == 1;
  }
  EXPECT_TRUE(marked);
  scene.f.step(2);
  EXPECT_EQ(scene.save().get(keys::RewardWacthed), 0);
  EXPECT_EQ(scene.save().get(keys::coins), 500) << "the reward itself pays nothing here";
}

}  // namespace
}  // namespace lh::test
