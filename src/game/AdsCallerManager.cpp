/*
 * Loads, shows and replaces the game's banner, interstitial, rewarded and app-open ads. After a
 * short delay start leads to DelaySett, which initialises the SDK; its completion callback
 * requests the first ads. Callbacks carry a link made beforehand, and field changes run through it
 * on the main thread, so the ad pointers and counters need no lock. Showing an ad depends on an
 * earlier request having finished: a show call that finds no ad shows nothing, and for rewarded
 * and app-open ads it starts a load instead.
 */
#include "game/AdsCallerManager.h"

#include "game/SaveKeys.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/sdk/AdsSdk.h"
#include "platform/sdk/MainThreadDispatcher.h"
#include "platform/sdk/SdkServices.h"

namespace lh {

void AdsCallerManager::reflect(TypeBuilder<AdsCallerManager>& t) {
  t.field(LH_FIELD(AdsCallerManager, UseBanner))
      .field(LH_FIELD(AdsCallerManager, Use2ndBannerBool))
      .field(LH_FIELD(AdsCallerManager, Android_AdsAppId))
      .field(LH_FIELD(AdsCallerManager, Android_AdsBannerAdId))
      .field(LH_FIELD(AdsCallerManager, Android_AdsRectangleBannerAdId))
      .field(LH_FIELD(AdsCallerManager, Android_AdsIntestritialAdId))
      .field(LH_FIELD(AdsCallerManager, Android_RewardedAdsIntestritialAdID))
      .field(LH_FIELD(AdsCallerManager, Android_OpenAdId))
      .field(LH_FIELD(AdsCallerManager, ios_AdsAppId))
      .field(LH_FIELD(AdsCallerManager, ios_AdsBannerAdId))
      .field(LH_FIELD(AdsCallerManager, ios_AdsRectangleBannerAdId))
      .field(LH_FIELD(AdsCallerManager, ios_AdsIntestritialAdId))
      .field(LH_FIELD(AdsCallerManager, ios_RewardedAdsIntestritialAdID))
      .field(LH_FIELD(AdsCallerManager, ios_OpenAdId))
      .op(LH_OP(AdsCallerManager, DelaySett))
      .op(LH_OP(AdsCallerManager, ShowBanner))
      .op(LH_OP(AdsCallerManager, HideBanner))
      .op(LH_OP(AdsCallerManager, ShowBanner_2))
      .op(LH_OP(AdsCallerManager, HideBanner_2))
      .op(LH_OP(AdsCallerManager, RequestInterstitial))
      .op(LH_OP(AdsCallerManager, ShowInterStitialAd))
      .op(LH_OP(AdsCallerManager, RewardedAdShowMultiple))
      .op(LH_OP(AdsCallerManager, RewardedAdShow_Menu))
      .op(LH_OP(AdsCallerManager, ShowAppOpenAd))
      .op(LH_OP(AdsCallerManager, DestroyAppOpenAd));
}

AdsCallerManager* AdsCallerManager::Instance(Engine& engine) {
  if (AdsCallerManager* m = _instance.get()) return m;
  AdsCallerManager* found = engine.findObjectOfType<AdsCallerManager>(true);
  // Registering here, possibly before awake has run, is fine with awake: it then finds itself in
  // _instance and neither registers again nor destroys its object.
  if (found) {
    _instance = found;
    engine.dontDestroyOnLoad(found->gameObject());
  }
  return found;
}

AdsCallerManager::MainThreadLink AdsCallerManager::link() const {
  // Built on the main thread, because it reaches the engine for the dispatcher; the callback then
  // carries just the handle and the poster.
  return {Handle<AdsCallerManager>(this), MainThreadDispatcher::of(engine()).poster()};
}

// Gives null, after logging, when the ads service is not installed, so callers test the result
// before use.
AdsSdk* AdsCallerManager::sdk() const {
  SdkServices* s = engine().module<SdkServices>();
  if (!s) {
    Log::error("AdsCallerManager on '" + gameObject().path() + "': no ads service is installed");
    return nullptr;
  }
  return &s->ads();
}

bool AdsCallerManager::adsAllowed() const {
  return engine().save().get(keys::PServicesDB) == 0 && engine().device().internetReachable();
}

bool AdsCallerManager::rewardedAllowed() const {
  const int lower = engine().save().get(keys::LowerDvc);
  return lower == 0 || lower == 2;
}

void AdsCallerManager::awake() {
  AdsAppId = Android_AdsAppId;
  AdsBannerAdId = Android_AdsBannerAdId;
  AdsRectangleBannerAdId = Android_AdsRectangleBannerAdId;
  AdsIntestritialAdId = Android_AdsIntestritialAdId;
  RewardedAdsAdID = Android_RewardedAdsIntestritialAdID;
  OpenAdId = Android_OpenAdId;
  engine().save().set(keys::RewardWacthed, 0);
  // The first manager registers itself and survives scene loads. A later one, such as a copy in a
  // scene loaded again, finds another manager registered and destroys its own object.
  if (_instance.isEmpty()) {
    _instance = this;
    engine().dontDestroyOnLoad(gameObject());
  } else if (_instance.get() != this) {
    engine().destroy(gameObject());
  }
}

void AdsCallerManager::start() {
  // The banner states are static and would otherwise keep their values from an earlier manager.
  BannerAdCounter = 0;
  BannerAdCounter_2 = 0;
  // The operation is named by a string, so renaming DelaySett means changing this text and its
  // entry in reflect together.
  invoke("DelaySett", 0.2f);
}

void AdsCallerManager::DelaySett() {
  AdsSdk* ads = sdk();
  if (!ads) return;
  ads->initialize([link = link()] { link.run([](AdsCallerManager& m) { m.HandleInitCompleteAction(); }); });
}

// Runs on the main thread once the SDK reports that it is initialised. The second banner is
// requested only when both banner settings are on.
void AdsCallerManager::HandleInitCompleteAction() {
  if (rewardedAllowed()) RequestAndLoadRewardedInterstitialAd();
  if (UseBanner) {
    InitBanner();
    if (Use2ndBannerBool) RequestBanner_2();
  }
  RequestInterstitial();
  RequestAndLoadAppOpenAd();
}

// --- banners ----------------------------------------------------------------

void AdsCallerManager::InitBanner() {
  if (!adsAllowed()) return;
  AdsSdk* ads = sdk();
  if (!ads) return;
  // Marks the request as pending before load is called, so that the loaded callback can recognise
  // the first load.
  BannerAdCounter = 1;
  if (bannerView) bannerView->destroy();
  bannerView = ads->createBanner(AdsBannerAdId, AdSize::Banner, AdPosition::TopRight);
  // The view stores this callback, so a shared pointer in it would keep the view alive through
  // itself. The weak pointer also lets the callback ignore a view that has been replaced
  // meanwhile.
  std::weak_ptr<BannerView> view = bannerView;
  bannerView->setOnLoaded([link = link(), view] {
    link.run([view](AdsCallerManager& m) {
      // A newly loaded banner stays hidden until the game asks to show it.
      if (BannerAdCounter == 1 && m.bannerView == view.lock()) {
        m.bannerView->hide();
        // From 2 on, another loaded event of the same view no longer hides it, so a banner already
        // on screen stays there.
        BannerAdCounter = 2;
      }
    });
  });
  bannerView->setOnLoadFailed([link = link()](const AdError&) {
    link.run([](AdsCallerManager& m) {
      BannerAdCounter = 0;
      ++m.Bannercounter_1;
      // The first and second failures each start another request and the third ends the attempts,
      // so a banner that keeps failing is loaded three times. InitBanner does not reset the count.
      if (m.Bannercounter_1 <= 2) m.InitBanner();
    });
  });
  bannerView->load();
}

// Follows the same steps as InitBanner with its own view, state and failure count, so trouble with
// one banner does not use up the retries of the other.
void AdsCallerManager::RequestBanner_2() {
  if (!Use2ndBannerBool || !adsAllowed()) return;
  AdsSdk* ads = sdk();
  if (!ads) return;
  BannerAdCounter_2 = 1;
  if (RectangleBanner) RectangleBanner->destroy();
  RectangleBanner = ads->createBanner(AdsRectangleBannerAdId, AdSize::MediumRectangle, AdPosition::BottomLeft);
  std::weak_ptr<BannerView> view = RectangleBanner;
  RectangleBanner->setOnLoaded([link = link(), view] {
    link.run([view](AdsCallerManager& m) {
      if (BannerAdCounter_2 == 1 && m.RectangleBanner == view.lock()) {
        m.RectangleBanner->hide();
        BannerAdCounter_2 = 2;
      }
    });
  });
  RectangleBanner->setOnLoadFailed([link = link()](const AdError&) {
    link.run([](AdsCallerManager& m) {
      BannerAdCounter_2 = 0;
      ++m.Bannercounter_2;
      if (m.Bannercounter_2 <= 2) m.RequestBanner_2();
    });
  });
  RectangleBanner->load();
}

void AdsCallerManager::ShowBanner() {
  if (adsAllowed() && bannerView) bannerView->show();
}

// Does not ask adsAllowed, so a visible banner can still be taken down after ads stop being
// allowed or the connection drops.
void AdsCallerManager::HideBanner() {
  if (bannerView) bannerView->hide();
}

void AdsCallerManager::ShowBanner_2() {
  if (Use2ndBannerBool && adsAllowed() && RectangleBanner) RectangleBanner->show();
}

void AdsCallerManager::HideBanner_2() {
  if (Use2ndBannerBool && RectangleBanner) RectangleBanner->hide();
}

// --- interstitials ------------------------------------------------------------

void AdsCallerManager::RequestInterstitial() {
  if (!adsAllowed()) return;
  AdsSdk* ads = sdk();
  if (!ads) return;
  // The old ad is released before the new load starts, so ShowInterStitialAd returns false until
  // the new one arrives. If the load fails, the field stays empty.
  if (interstitialAd) {
    interstitialAd->destroy();
    interstitialAd.reset();
  }
  ads->loadInterstitial(AdsIntestritialAdId, [link = link()](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
    if (error || !ad) return;
    link.run([ad](AdsCallerManager& m) { m.interstitialAd = ad; });
  });
}

// Returns whether an ad was shown. It does not request the next one; that takes another call to
// RequestInterstitial.
bool AdsCallerManager::ShowInterStitialAd() {
  if (interstitialAd && interstitialAd->canShowAd()) {
    interstitialAd->show();
    return true;
  }
  return false;
}

// --- rewarded -----------------------------------------------------------------

void AdsCallerManager::RequestAndLoadRewardedInterstitialAd() {
  if (!adsAllowed()) return;
  AdsSdk* ads = sdk();
  if (!ads) return;
  ads->loadRewardedInterstitial(RewardedAdsAdID, [link = link()](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
    if (error || !ad) return;
    link.run([ad](AdsCallerManager& m) {
      m.rewardedInterstitialAd = ad;
      // Closing the ad loads its successor. The link is made afresh from m, which is allowed
      // because this action already runs on the main thread.
      ad->setOnClosed([l = m.link()] {
        l.run([](AdsCallerManager& mm) { mm.RequestAndLoadRewardedInterstitialAd(); });
      });
    });
  });
}

void AdsCallerManager::RewardedAdShowMultiple() {
  if (!rewardedAllowed() || !engine().device().internetReachable()) return;
  // With no ad loaded, this call only starts a load; the player has to ask again once it has
  // arrived.
  if (!rewardedInterstitialAd) {
    RequestAndLoadRewardedInterstitialAd();
    return;
  }
  rewardedInterstitialAd->show([link = link()](const Reward&) {
    link.run([](AdsCallerManager& m) {
      // The reward is reported through saved data: GameplayController::update sets a 1 back to 0
      // in a gameplay scene.
      m.engine().save().set(keys::RewardWacthed, 1);
      m.RequestAndLoadRewardedInterstitialAd();
    });
  });
}

// Adcounter chooses the reward: 1 adds 1000 to PocketCash and stores 2 in RewardWacthed, 0 only
// stores 1 there, and other values pay nothing.
void AdsCallerManager::RewardedAdShow_Menu(int Adcounter) {
  if (!rewardedAllowed() || engine().save().get(keys::PServicesDB) != 0) return;
  // Offline, the request returns at once because adsAllowed fails; online without an ad, it starts
  // a load for a later press.
  if (!engine().device().internetReachable() || !rewardedInterstitialAd) {
    RequestAndLoadRewardedInterstitialAd();
    return;
  }
  // The counter belongs to this showing: a second reward event of it pays nothing.
  auto counter = std::make_shared<int>(Adcounter);
  rewardedInterstitialAd->show([link = link(), counter](const Reward&) {
    link.run([counter](AdsCallerManager& m) {
      // Checked when the reward arrives, not when the ad was opened: outside the scene with build
      // index 1 nothing is paid and the counter stays unspent.
      if (m.engine().scenes().activeSceneBuildIndex() != 1) return;
      SaveStore& save = m.engine().save();
      if (*counter == 1) {
        save.set(keys::PocketCash, keys::saturatingAdd(save.get(keys::PocketCash), 1000));
        save.set(keys::RewardWacthed, 2);
      } else if (*counter == 0) {
        save.set(keys::RewardWacthed, 1);
      }
      *counter = 2;
    });
  });
}

// --- app-open -----------------------------------------------------------------

void AdsCallerManager::RequestAndLoadAppOpenAd() {
  AdsSdk* ads = sdk();
  if (!ads) return;
  DestroyAppOpenAd();
  ads->loadAppOpen(OpenAdId, AdOrientation::LandscapeLeft, [link = link()](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
    if (error || !ad) return;
    link.run([ad](AdsCallerManager& m) {
      m.appOpenAd = ad;
      // The lifetime counts from the arrival of the ad, not from the request: one that arrives at
      // 10:00 is no longer offered from 14:00 on.
      m.appOpenExpireTime = std::chrono::system_clock::now() + APPOPEN_TIMEOUT;
      ad->setOnOpened([l = m.link()] { l.run([](AdsCallerManager& mm) { mm.isShowingAppOpenAd = true; }); });
      ad->setOnClosed([l = m.link()] { l.run([](AdsCallerManager& mm) { mm.isShowingAppOpenAd = false; }); });
    });
  });
}

bool AdsCallerManager::IsAppOpenAdAvailable() const {
  return appOpenAd && appOpenAd->canShowAd() && appOpenExpireTime &&
         std::chrono::system_clock::now() < *appOpenExpireTime;
}

void AdsCallerManager::ShowAppOpenAd() {
  // Leaving here also protects the ad on screen, since the request below would destroy it.
  if (isShowingAppOpenAd) return;
  if (IsAppOpenAdAvailable()) {
    appOpenAd->show();
  } else {
    RequestAndLoadAppOpenAd();
  }
}

// Leaves appOpenExpireTime as it is; IsAppOpenAdAvailable tests the ad first, so an old time has
// no effect without one.
void AdsCallerManager::DestroyAppOpenAd() {
  if (appOpenAd) {
    appOpenAd->destroy();
    appOpenAd.reset();
  }
}

}  // namespace lh
