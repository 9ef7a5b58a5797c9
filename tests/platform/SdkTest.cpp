/*
 * Exercises the ad, consent and analytics services, which answer a request through a callback on a
 * worker thread once a configured latency has passed. Game state is reached by posting to the
 * MainThreadDispatcher, whose queue runs during the engine's update. The fixture counts latency in
 * engine frames, and tests that want an answer without counting frames call settle() before
 * reading what the callback wrote. SdkConfig decides the outcomes, so a test sets the
 * configuration first and makes its request afterwards.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/sdk/SdkServices.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

// Latency measured in frames does not depend on how fast the test machine runs; 0.1 s is six
// frames of 1/60 s.
SdkConfig framesConfig(float latency = 0.1f) {
  SdkConfig c;
  c.clock = SdkClock::EngineFrames;
  c.latency = latency;
  return c;
}

class SdkTest : public ::testing::Test {
 protected:
  explicit SdkTest(SdkConfig config = framesConfig()) { installSdk(f.engine(), config); }
  SdkServices& sdk() { return need(f.engine().module<SdkServices>(), "SdkServices"); }
  MainThreadDispatcher& dispatcher() { return need(f.engine().module<MainThreadDispatcher>(), "MainThreadDispatcher"); }
  // Edits a copy of the current settings and installs it whole, so fields left alone keep their
  // values. The parameter is a plain function pointer, which accepts only lambdas without
  // captures.
  void reconfigure(void (*edit)(SdkConfig&)) {
    SdkConfig c = sdk().config();
    edit(c);
    sdk().setConfig(c);
  }
  Fixture f;
  // Taken while the test object is constructed, on the thread that then runs the test body.
  const std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(SdkTest, CallbacksComeOnAnotherThreadAndReachGameStateOnlyAtTheNextUpdate) {
  std::atomic<bool> answered{false};
  // Starts as true so that the later check passes only if the callback ran and found itself on
  // another thread.
  std::atomic<bool> answeredOnMain{true};
  // Plain bools are enough for these two because they are written by the posted action, which runs
  // on the main thread.
  bool gameSawIt = false;
  bool gameRanOnMain = false;
  // Fetched here and captured by value, so the worker thread has its own handle and does not look
  // up the engine's modules.
  MainThreadDispatcher::Poster post = dispatcher().poster();
  sdk().ads().loadInterstitial("unit-1", [&, post](std::shared_ptr<InterstitialAd> ad, std::optional<AdError>) {
    answeredOnMain = std::this_thread::get_id() == mainThread;
    // The action holds its own reference to the ad, which keeps it alive until the next update
    // runs the action.
    post.post([&, ad] {
      gameSawIt = ad != nullptr;
      gameRanOnMain = std::this_thread::get_id() == mainThread;
    });
    // Set last: once the loop below sees it, the post has been made and the pending count of 1 can
    // be relied on.
    answered = true;
  });
  int frames = 0;
  // The limit of 100 frames makes a missing answer fail the test instead of hanging it.
  while (!answered && frames < 100) {
    f.step();
    ++frames;
    if (!answered) {
      EXPECT_EQ(dispatcher().pendingCount(), 0u);
    }
  }
  ASSERT_TRUE(answered);
  EXPECT_GE(frames, 6) << "the answer waits out its 0.1 s latency";
  EXPECT_FALSE(answeredOnMain);
  EXPECT_FALSE(gameSawIt) << "not before the next frame's update";
  EXPECT_EQ(dispatcher().pendingCount(), 1u);
  f.step();
  EXPECT_TRUE(gameSawIt);
  EXPECT_TRUE(gameRanOnMain);
  EXPECT_TRUE(f.log.contains(LogLevel::Info, "Ads: load interstitial"));
}

TEST_F(SdkTest, DispatcherRunsActionsInOrderAndWhatTheyPostWaitsAFrame) {
  std::vector<int> order;
  std::thread other([&] {
    for (int i = 0; i < 3; ++i) dispatcher().post([&order, i] { order.push_back(i); });
  });
  // Joining first puts 0, 1 and 2 in the queue before 10, which makes the expected order certain.
  other.join();
  dispatcher().post([&] {
    order.push_back(10);
    // Posted while the queue is being run, so it waits for the following frame; otherwise an
    // action that keeps posting could hold up a frame for ever.
    dispatcher().post([&] { order.push_back(11); });
  });
  EXPECT_TRUE(order.empty());
  f.step();
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 10}));
  f.step();
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 10, 11}));
  dispatcher().post([] { throw std::runtime_error("boom"); });
  dispatcher().post([&] { order.push_back(12); });
  f.step();
  EXPECT_EQ(order.back(), 12) << "a failing action does not stop the others";
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "boom"));
}

TEST_F(SdkTest, FullScreenAdLoadsShowsOnceAndClosesWhenThePlayerClosesIt) {
  std::shared_ptr<InterstitialAd> ad;
  sdk().ads().loadInterstitial("inter", [&](std::shared_ptr<InterstitialAd> a, std::optional<AdError>) { ad = a; });
  sdk().settle();
  ASSERT_NE(ad, nullptr);
  // Atomic because the callbacks count on the worker thread while the test reads on its own.
  std::atomic<int> opened{0}, closed{0};
  ad->setOnOpened([&] { ++opened; });
  ad->setOnClosed([&] { ++closed; });
  EXPECT_TRUE(ad->canShowAd());
  EXPECT_FALSE(sdk().ads().visibleAd());
  ad->show();
  sdk().settle();
  ASSERT_TRUE(sdk().ads().visibleAd());
  EXPECT_EQ(sdk().ads().visibleAd()->kind, AdKind::Interstitial);
  EXPECT_EQ(sdk().ads().visibleAd()->adUnitId, "inter");
  EXPECT_FALSE(ad->canShowAd());
  EXPECT_EQ(opened, 1);
  // The result tells whether there was an ad to close, which is why the same call returns false
  // further down.
  EXPECT_TRUE(sdk().ads().closeVisibleAd());
  sdk().settle();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(sdk().ads().visibleAd());
  EXPECT_FALSE(sdk().ads().closeVisibleAd());
  ad->show();
  EXPECT_FALSE(sdk().ads().visibleAd()) << "an interstitial shows once";
}

TEST_F(SdkTest, RewardIsEarnedOnlyWhenWatchedToTheEnd) {
  for (bool watched : {true, false}) {
    // Each round loads its own ad, so the watched and the abandoned showing do not affect one
    // another.
    std::shared_ptr<RewardedInterstitialAd> ad;
    sdk().ads().loadRewardedInterstitial("rew", [&](auto a, auto) { ad = a; });
    sdk().settle();
    ASSERT_NE(ad, nullptr);
    std::vector<std::string> events;
    // Both callbacks append to the list away from the test's thread, so they take a lock. The
    // comparison at the end reads without it, after settle() has let the callbacks finish.
    std::mutex m;
    ad->setOnClosed([&] {
      std::lock_guard lock(m);
      events.push_back("closed");
    });
    ad->show([&](const Reward&) {
      std::lock_guard lock(m);
      events.push_back("earned");
    });
    sdk().ads().closeVisibleAd(watched);
    sdk().settle();
    // The order matters as well as the content: the reward is reported before the closing.
    EXPECT_EQ(events, watched ? (std::vector<std::string>{"earned", "closed"}) : (std::vector<std::string>{"closed"}));
  }
}

TEST_F(SdkTest, AdOutcomesFollowTheConfiguration) {
  const struct {
    const char* option;
    AdKind kind;
  } cases[] = {{"interstitial-fill", AdKind::Interstitial},
               {"rewarded-fill", AdKind::RewardedInterstitial},
               {"appopen-fill", AdKind::AppOpen}};
  for (const auto& c : cases) {
    for (bool fill : {true, false}) {
      SdkConfig cfg = sdk().config();
      std::string error;
      ASSERT_TRUE(setSdkOption(cfg, c.option, fill ? "true" : "false", error)) << error;
      sdk().setConfig(cfg);
      std::shared_ptr<FullScreenAd> got;
      std::optional<AdError> err;
      // Takes the base class, so one callback serves the three load functions; a shared_ptr to a
      // derived ad converts to it by itself.
      auto done = [&](std::shared_ptr<FullScreenAd> a, std::optional<AdError> e) {
        got = a;
        err = e;
      };
      if (c.kind == AdKind::Interstitial) sdk().ads().loadInterstitial("x", done);
      if (c.kind == AdKind::RewardedInterstitial) sdk().ads().loadRewardedInterstitial("x", done);
      if (c.kind == AdKind::AppOpen) sdk().ads().loadAppOpen("x", AdOrientation::LandscapeLeft, done);
      sdk().settle();
      // Exactly one of ad and error arrives: the ad when the option allows a fill, the error when
      // it does not.
      EXPECT_EQ(got != nullptr, fill) << c.option;
      EXPECT_EQ(err.has_value(), !fill) << c.option;
      if (got) {
        EXPECT_EQ(got->kind(), c.kind);
      }
    }
    // Counts requests and not successes: one filled and one refused load make 2 for each kind.
    EXPECT_EQ(sdk().ads().loadRequests(c.kind), 2);
  }
}

TEST_F(SdkTest, BannerShowsWhenLoadedHidesAndReportsFailures) {
  auto banner = sdk().ads().createBanner("top", AdSize::Banner, AdPosition::TopRight);
  std::atomic<int> loaded{0}, failed{0};
  banner->setOnLoaded([&] { ++loaded; });
  banner->setOnLoadFailed([&](const AdError&) { ++failed; });
  banner->load();
  EXPECT_FALSE(banner->isLoaded());
  sdk().settle();
  EXPECT_EQ(loaded, 1);
  // A loaded banner appears without a call to show().
  EXPECT_TRUE(banner->isVisible());
  ASSERT_EQ(sdk().ads().visibleBanners().size(), 1u);
  EXPECT_EQ(sdk().ads().visibleBanners()[0].position, AdPosition::TopRight);
  banner->hide();
  EXPECT_TRUE(sdk().ads().visibleBanners().empty());
  // Hiding keeps the loaded content, so the banner comes back at once with no second load.
  banner->show();
  EXPECT_TRUE(banner->isVisible());
  banner->destroy();
  EXPECT_TRUE(sdk().ads().visibleBanners().empty());

  // Rectangles have a fill setting of their own, separate from that of ordinary banners.
  reconfigure([](SdkConfig& c) { c.rectangleFill = false; });
  auto rect = sdk().ads().createBanner("rect", AdSize::MediumRectangle, AdPosition::BottomLeft);
  rect->setOnLoadFailed([&](const AdError&) { ++failed; });
  rect->load();
  sdk().settle();
  // Both banners add to this counter, so 1 means that the first reported no failure and the
  // rectangle exactly one.
  EXPECT_EQ(failed, 1);
  rect->show();
  EXPECT_FALSE(rect->isVisible()) << "a banner that never loaded shows nothing";
}

TEST_F(SdkTest, ConsentOutcomesFollowTheConfiguration) {
  const struct {
    bool required, formAvailable, updateFails, formFails;
    ConsentStatus status;
    bool formShown;
  } cases[] = {
      {true, true, false, false, ConsentStatus::Required, true},
      {false, true, false, false, ConsentStatus::NotRequired, false},
      {true, false, false, false, ConsentStatus::Required, false},
      {true, true, true, false, ConsentStatus::Unknown, false},
      {true, true, false, true, ConsentStatus::Required, false},
  };
  // The rows stop the flow at different points. A failed update leaves the status Unknown and
  // skips the form. A missing form or one that fails to load leaves the status Required with
  // nothing on screen.
  for (const auto& c : cases) {
    // A new engine for each row, so the consent status of one row cannot leak into the next.
    Fixture g;
    SdkConfig cfg = framesConfig(0.0f);
    cfg.consentRequired = c.required;
    cfg.consentFormAvailable = c.formAvailable;
    cfg.consentUpdateFails = c.updateFails;
    cfg.consentFormLoadFails = c.formFails;
    installSdk(g.engine(), cfg);
    SdkServices& s = *g.engine().module<SdkServices>();
    ConsentSdk& consent = s.consent();
    // The game's flow: update, load if available, show while required.
    std::optional<ConsentError> updateError, loadError;
    std::shared_ptr<ConsentForm> form;
    consent.requestConsentInfoUpdate({}, [&](std::optional<ConsentError> e) { updateError = e; });
    s.settle();
    EXPECT_EQ(updateError.has_value(), c.updateFails);
    if (!updateError && consent.isConsentFormAvailable()) {
      consent.loadConsentForm([&](std::shared_ptr<ConsentForm> fm, std::optional<ConsentError> e) {
        form = fm;
        loadError = e;
      });
      s.settle();
      EXPECT_EQ(loadError.has_value(), c.formFails);
    }
    // A form that did not load is null here, and a status of NotRequired also keeps it from being
    // shown. Visibility is checked right after show(), with no settling in between.
    if (form && consent.consentStatus() == ConsentStatus::Required) form->show([](auto) {});
    EXPECT_EQ(consent.consentStatus(), c.status);
    EXPECT_EQ(consent.formVisible(), c.formShown);
  }
}

TEST_F(SdkTest, AnsweringTheFormDismissesItAndGivingConsentEndsTheRequirement) {
  ConsentSdk& consent = sdk().consent();
  ConsentRequestParameters params;
  // The test device's region takes precedence over the configuration, which is set to not required
  // on the next line.
  params.debugSettings = ConsentDebugSettings{DebugGeography::EEA, {"TEST-DEVICE-HASHED-ID"}};
  reconfigure([](SdkConfig& c) { c.consentRequired = false; });
  // The callback may be left empty when the caller reads the status itself.
  consent.requestConsentInfoUpdate(params, {});
  sdk().settle();
  EXPECT_EQ(consent.consentStatus(), ConsentStatus::Required) << "the debug geography decides";
  ASSERT_TRUE(consent.lastRequest());
  ASSERT_TRUE(consent.lastRequest()->debugSettings);
  EXPECT_EQ(consent.lastRequest()->debugSettings->testDeviceHashedIds, (std::vector<std::string>{"TEST-DEVICE-HASHED-ID"}));

  std::shared_ptr<ConsentForm> form;
  consent.loadConsentForm([&](auto fm, auto) { form = fm; });
  sdk().settle();
  ASSERT_NE(form, nullptr);
  std::atomic<int> dismissed{0};
  form->show([&](std::optional<ConsentError> e) {
    if (!e) ++dismissed;
  });
  EXPECT_TRUE(consent.formVisible());
  // Refusing closes the form and reports the dismissal, but the status stays Required, so the game
  // has to ask again.
  EXPECT_TRUE(consent.answerForm(false));
  sdk().settle();
  EXPECT_EQ(dismissed, 1);
  EXPECT_EQ(consent.consentStatus(), ConsentStatus::Required);
  // The same form object can be shown a second time, unlike an interstitial ad.
  form->show([&](std::optional<ConsentError>) { ++dismissed; });
  EXPECT_TRUE(consent.answerForm(true));
  sdk().settle();
  EXPECT_EQ(dismissed, 2);
  EXPECT_EQ(consent.consentStatus(), ConsentStatus::Obtained);
  // With no form on screen there is nothing to answer, so the call reports false.
  EXPECT_FALSE(consent.answerForm(true));
  EXPECT_EQ(consent.formsShown(), 2);
}

TEST_F(SdkTest, AnalyticsStartsOnlyWhenItsDependenciesAreAvailable) {
  for (DependencyStatus status : {DependencyStatus::Available, DependencyStatus::UnavailableMissing}) {
    Fixture g;
    SdkConfig cfg = framesConfig(0.0f);
    cfg.analyticsStatus = status;
    installSdk(g.engine(), cfg);
    SdkServices& s = *g.engine().module<SdkServices>();
    std::optional<DependencyStatus> got;
    s.analytics().checkAndFixDependencies([&](DependencyStatus st) { got = st; });
    s.settle();
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, status);
    const bool ok = status == DependencyStatus::Available;
    EXPECT_EQ(s.analytics().createDefaultApp(), ok);
    // Without a default app the request to collect has no effect, so collection stays off although
    // it was asked for.
    s.analytics().setAnalyticsCollectionEnabled(true);
    EXPECT_EQ(s.analytics().collectionEnabled(), ok) << toString(status);
  }
}

TEST(SdkRealClock, AnswersArriveOnTheWorkerAfterTheLatencyAndShutdownJoinsWithoutRunningTheRest) {
  // Declared outside the inner block because the callbacks refer to them and the engine with its
  // worker ends at the closing brace.
  std::atomic<bool> quick{false};
  std::atomic<bool> slow{false};
  std::thread::id callbackThread;
  {
    Fixture f;
    // The clock is left at its default, so latency passes in real time here and is kept to 10 ms.
    SdkConfig cfg;
    cfg.latency = 0.01f;
    installSdk(f.engine(), cfg);
    SdkServices& s = *f.engine().module<SdkServices>();
    s.ads().initialize([&] {
      // Stored before the flag is raised, and read only after settle() has waited for the
      // callback.
      callbackThread = std::this_thread::get_id();
      quick = true;
    });
    s.settle();
    EXPECT_TRUE(quick);
    EXPECT_TRUE(s.ads().isInitialized());
    EXPECT_NE(callbackThread, std::this_thread::get_id());
    EXPECT_EQ(callbackThread, s.workerThread());
    SdkConfig slowCfg = cfg;
    // An hour is far longer than the test may take, so a shutdown that waited for the answer would
    // be noticed as a hang.
    slowCfg.latency = 3600.0f;
    s.setConfig(slowCfg);
    s.analytics().checkAndFixDependencies([&](DependencyStatus) { slow = true; });
  }
  EXPECT_FALSE(slow) << "the engine went first; its worker was joined and the answer dropped";
}

TEST(SdkOptions, CommandLineNamesSetTheConfiguration) {
  SdkConfig c;
  std::string error;
  // One name switches the five fill settings together, while names such as banner-fill set a
  // single one.
  EXPECT_TRUE(setSdkOption(c, "ads-fill", "false", error));
  EXPECT_FALSE(c.bannerFill || c.rectangleFill || c.interstitialFill || c.rewardedFill || c.appOpenFill);
  EXPECT_TRUE(setSdkOption(c, "sdk-latency", "0.25", error));
  EXPECT_FLOAT_EQ(c.latency, 0.25f);
  EXPECT_TRUE(setSdkOption(c, "sdk-clock", "frames", error));
  EXPECT_EQ(c.clock, SdkClock::EngineFrames);
  // The word "no" is accepted as false.
  EXPECT_TRUE(setSdkOption(c, "consent-required", "no", error));
  EXPECT_FALSE(c.consentRequired);
  EXPECT_TRUE(setSdkOption(c, "analytics", "missing", error));
  EXPECT_EQ(c.analyticsStatus, DependencyStatus::UnavailableMissing);
  // The third column is a fragment the error text must contain, so the message has to tell the
  // user what would be accepted or which name is unknown.
  const struct {
    const char* name;
    const char* value;
    const char* says;
  } bad[] = {{"sdk-latency", "-1", "seconds"},
             {"banner-fill", "maybe", "true or false"},
             {"analytics", "sometimes", "available, missing"},
             {"ads-colour", "red", "unknown option --ads-colour"}};
  for (const auto& b : bad) {
    // Cleared each time so that the message of the previous entry cannot satisfy the search.
    error.clear();
    EXPECT_FALSE(setSdkOption(c, b.name, b.value, error)) << b.name;
    EXPECT_NE(error.find(b.says), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace lh::test
