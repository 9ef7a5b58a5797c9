/*
 * Runs the ads, consent and analytics components against a simulated SDK inside a small engine
 * world. Requests are answered some frames later, so a test makes a call, lets settle() deliver
 * the answers, and then reads the SDK's state, the log or the save. The world lives in a class
 * separate from the test fixture, so one test can build several. Derived fixtures pass in a
 * different SDK configuration to make loads or forms fail.
 */
#include <gtest/gtest.h>

#include "game/AdsCallerManager.h"
#include "game/SaveKeys.h"
#include "game/SharedTypes.h"
#include "platform/sdk/AdsSdk.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/ConsentSdk.h"
#include "platform/sdk/SdkServices.h"
#include "services/AnalyticsInit.h"
#include "services/ConsentManagerz.h"
#include "services/ServicesTypes.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

// SDK answers are timed on frames, so every run lands them on the same frame.
SdkConfig frameClock() {
  SdkConfig c;
  c.clock = SdkClock::EngineFrames;
  c.latency = 0.1f;
  return c;
}

// A world with the SDK stand-ins installed and a two-scene build list.
class Services {
 public:
  explicit Services(SdkConfig config = frameClock()) {
    registerServicesTypes(f.engine().types());
    registerSharedTypes(f.engine().types());
    installSdk(f.engine(), config);
    // The instance is static, so one left over from an earlier world would make the new manager
    // take itself for a duplicate.
    AdsCallerManager::_instance.reset();
    // Boot is scene 0 and Menu scene 1; both load nothing and report success.
    f.engine().scenes().setBuildList({{"Boot", [](Engine&, Scene&) { return true; }},
                                      {"Menu", [](Engine&, Scene&) { return true; }}});
  }
  AdsSdk& ads() { return f.engine().module<SdkServices>()->ads(); }
  ConsentSdk& consent() { return f.engine().module<SdkServices>()->consent(); }
  // Lets every SDK answer arrive and be handed over to the main thread.
  void settle(double seconds = 1.0) {
    // One answer can lead to another request, so the wait is split into rounds. With the default
    // second a round lasts 0.2 seconds, longer than the 0.1 second latency.
    for (int i = 0; i < 5; ++i) {
      f.advance(seconds / 5);
      need(f.engine().module<SdkServices>(), "SdkServices").settle();
    }
    f.step(2);
  }
  AdsCallerManager& manager(bool banner = true) {
    GameObject& go = f.object("Ads");
    // The object stays inactive until the ad ids are set, because the manager starts using them
    // when it wakes.
    go.setActive(false);
    auto& m = go.addComponent<AdsCallerManager>();
    m.UseBanner = banner;
    m.Android_AdsBannerAdId = "banner-id";
    m.Android_AdsIntestritialAdId = "interstitial-id";
    m.Android_RewardedAdsIntestritialAdID = "rewarded-id";
    go.setActive(true);
    settle();
    return m;
  }
  Fixture f;
};

class ServicesTest : public ::testing::Test, public Services {
 protected:
  explicit ServicesTest(SdkConfig config = frameClock()) : Services(config) {}
};

TEST_F(ServicesTest, WithoutInternetNothingIsShownAndTheGameGoesOn) {
  f.engine().device().setInternetReachable(false);
  auto& m = manager();
  m.ShowBanner();
  EXPECT_TRUE(ads().visibleBanners().empty());
  m.RequestInterstitial();
  settle();
  EXPECT_FALSE(m.ShowInterStitialAd());
  // The request must not even reach the SDK while the device is offline.
  EXPECT_EQ(ads().loadRequests(AdKind::Interstitial), 0);
}

TEST_F(ServicesTest, ALoadedBannerStaysHiddenUntilShown) {
  auto& m = manager();
  // The counter is static. It stands at 2 after a successful start and at 0 once three loads have
  // failed, as FailingBanners checks.
  EXPECT_EQ(AdsCallerManager::BannerAdCounter, 2);
  EXPECT_TRUE(ads().visibleBanners().empty());
  m.ShowBanner();
  ASSERT_EQ(ads().visibleBanners().size(), 1u);
  EXPECT_EQ(ads().visibleBanners()[0].adUnitId, "banner-id");
}

TEST_F(ServicesTest, InterstitialIsReplacedOnEachRequestAndShownOnce) {
  auto& m = manager();
  // This copy lets the test ask the old ad whether it can be shown after the manager has replaced
  // it.
  auto first = m.interstitialAd;
  ASSERT_TRUE(first);
  m.RequestInterstitial();  // pause again: the unshown ad goes
  settle();
  EXPECT_NE(m.interstitialAd, first);
  EXPECT_FALSE(first->canShowAd());
  EXPECT_TRUE(m.ShowInterStitialAd());
  EXPECT_TRUE(ads().visibleAd().has_value());
  ads().closeVisibleAd();
  EXPECT_FALSE(m.ShowInterStitialAd()) << "an interstitial shows once";
}

TEST_F(ServicesTest, DoubleRewardLoadsWhenMissingAndPaysOnTheMainThread) {
  auto& m = manager();
  // Drops the ad loaded at start-up to reach the case where none is ready. The first call then
  // shows nothing and asks for one load; the second, after settle(), shows the ad.
  m.rewardedInterstitialAd.reset();
  const int loadsBefore = ads().loadRequests(AdKind::RewardedInterstitial);
  m.RewardedAdShowMultiple();
  EXPECT_FALSE(ads().visibleAd().has_value());
  EXPECT_EQ(ads().loadRequests(AdKind::RewardedInterstitial), loadsBefore + 1);
  settle();
  m.RewardedAdShowMultiple();
  ASSERT_TRUE(ads().visibleAd().has_value());
  ads().closeVisibleAd(true);
  need(f.engine().module<SdkServices>(), "SdkServices").settle();
  // The SDK has delivered the reward by now, but the save may change only during an engine update,
  // which the next step runs.
  EXPECT_EQ(f.engine().save().get(keys::RewardWacthed), 0) << "not before the next update";
  f.step();
  EXPECT_EQ(f.engine().save().get(keys::RewardWacthed), 1);
}

TEST_F(ServicesTest, MenuRewardPaysOnlyInTheMenuAndOncePerShowing) {
  struct Case {
    int scene;
    int counter;
    int pocketCash;
    int rewardWatched;
  };
  // In the menu, counter 1 pays 1000 and raises the watched count to 2, counter 0 raises the count
  // to 1 without cash, and counter 5 pays nothing. Counter 1 outside the menu pays nothing either.
  for (const Case c : {Case{1, 1, 1000, 2}, Case{1, 0, 0, 1}, Case{1, 5, 0, 0}, Case{0, 1, 0, 0}}) {
    // A world of its own gives the case an empty save, so amounts from earlier cases do not add
    // up.
    Services t;
    t.f.engine().scenes().loadScene(c.scene);
    t.f.step();
    auto& m = t.manager();
    m.RewardedAdShow_Menu(c.counter);
    ASSERT_TRUE(t.ads().visibleAd().has_value());
    t.ads().closeVisibleAd(true);
    t.settle();
    EXPECT_EQ(t.f.engine().save().get(keys::PocketCash), c.pocketCash) << c.scene << "/" << c.counter;
    EXPECT_EQ(t.f.engine().save().get(keys::RewardWacthed), c.rewardWatched) << c.scene << "/" << c.counter;
  }
}

class FailingBanners : public ServicesTest {
 protected:
  // Static because it runs before the base class is constructed.
  static SdkConfig config() {
    SdkConfig c = frameClock();
    c.bannerFill = false;
    return c;
  }
  FailingBanners() : ServicesTest(config()) {}
};

TEST_F(FailingBanners, ThreeFailedLoadsStopTheRetriesForTheRun) {
  auto& m = manager();
  // manager() has already waited a second; two more give a fourth attempt time to appear, and the
  // count must still be 3.
  settle(2.0);
  EXPECT_EQ(ads().loadRequests(AdKind::Banner), 3);
  EXPECT_EQ(m.Bannercounter_1, 3);
  EXPECT_EQ(AdsCallerManager::BannerAdCounter, 0);
}

TEST_F(ServicesTest, ASecondManagerDestroysItself) {
  manager();
  GameObject& dup = f.object("Ads2");
  dup.addComponent<AdsCallerManager>();
  // The duplicate is destroyed during the step, so it is watched through a handle, which turns
  // empty, and not through the reference.
  Handle<GameObject> h(dup);
  f.step();
  EXPECT_FALSE(h);
  EXPECT_NE(AdsCallerManager::Instance(f.engine()), nullptr);
}

TEST_F(ServicesTest, ConsentFormReappearsWhileConsentIsRequired) {
  auto& c = f.object("Consent").addComponent<ConsentManagerz>();
  // The flag makes the request carry debug settings, which the checks below read back.
  c.TestBool = true;
  settle();
  const auto request = consent().lastRequest();
  ASSERT_TRUE(request && request->debugSettings);
  EXPECT_EQ(request->debugSettings->geography, DebugGeography::EEA);
  EXPECT_EQ(request->debugSettings->testDeviceHashedIds, (std::vector<std::string>{"TEST-DEVICE-HASHED-ID"}));
  ASSERT_TRUE(consent().formVisible());
  consent().answerForm(false);  // dismissed, still required
  settle();
  EXPECT_TRUE(consent().formVisible());
  // The first form came at start-up and the second after the dismissal. Once consent is given the
  // count must stay at 2.
  EXPECT_EQ(consent().formsShown(), 2);
  consent().answerForm(true);
  settle();
  EXPECT_FALSE(consent().formVisible());
  EXPECT_EQ(consent().formsShown(), 2);
}

class NoConsentForm : public ServicesTest {
 protected:
  static SdkConfig config() {
    SdkConfig c = frameClock();
    c.consentFormAvailable = false;
    return c;
  }
  NoConsentForm() : ServicesTest(config()) {}
};

TEST_F(NoConsentForm, NothingIsShown) {
  f.object("Consent").addComponent<ConsentManagerz>();
  settle();
  EXPECT_EQ(consent().formsShown(), 0);
}

TEST_F(ServicesTest, AnalyticsStartsWhenItsDependenciesAreAvailable) {
  f.object("Analytics").addComponent<AnalyticsInit>();
  settle();
  EXPECT_TRUE(f.engine().module<SdkServices>()->analytics().collectionEnabled());
  // The status is changed after the first start, so a second component is needed to run the
  // dependency check again. It must log the status by name.
  f.engine().module<SdkServices>()->analytics().setConfig([] {
    SdkConfig c = frameClock();
    c.analyticsStatus = DependencyStatus::UnavailableMissing;
    return c;
  }());
  f.object("Analytics2").addComponent<AnalyticsInit>();
  settle();
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "UnavailableMissing"));
}

}  // namespace
}  // namespace lh::test
