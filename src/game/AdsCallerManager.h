#pragma once
// The game's single ad manager. It lives for the whole run (it survives scene
// loads), keeps one ad of each kind loaded and offers the rest of the game a
// few operations. Every SDK callback that changes its fields or the saved data
// is handed to the main thread and runs at the next update.
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/Behaviour.h"
#include "platform/TypeRegistry.h"
#include "platform/sdk/MainThreadDispatcher.h"

namespace lh {

class AdsSdk;
class BannerView;
class FullScreenAd;

class AdsCallerManager : public Behaviour {
  LH_COMPONENT(AdsCallerManager)

 public:
  // --- settings
  bool UseBanner = true;
  bool Use2ndBannerBool = false;
  std::string Android_AdsAppId;
  std::string Android_AdsBannerAdId;
  std::string Android_AdsRectangleBannerAdId;
  std::string Android_AdsIntestritialAdId;
  std::string Android_RewardedAdsIntestritialAdID;
  std::string Android_OpenAdId;
  std::string ios_AdsAppId;
  std::string ios_AdsBannerAdId;
  std::string ios_AdsRectangleBannerAdId;
  std::string ios_AdsIntestritialAdId;
  std::string ios_RewardedAdsIntestritialAdID;
  std::string ios_OpenAdId;

  // --- state
  static inline Handle<AdsCallerManager> _instance;
  std::string AdsAppId;
  std::string AdsBannerAdId;
  std::string AdsRectangleBannerAdId;
  std::string AdsIntestritialAdId;
  std::string RewardedAdsAdID;
  std::string OpenAdId;
  std::shared_ptr<BannerView> bannerView;
  std::shared_ptr<BannerView> RectangleBanner;
  std::shared_ptr<FullScreenAd> interstitialAd;
  std::shared_ptr<FullScreenAd> rewardedInterstitialAd;
  std::shared_ptr<FullScreenAd> appOpenAd;
  static constexpr std::chrono::hours APPOPEN_TIMEOUT{4};
  std::optional<std::chrono::system_clock::time_point> appOpenExpireTime;
  bool isShowingAppOpenAd = false;
  // 0 not requested or failed, 1 requested, 2 loaded and hidden once.
  static inline int BannerAdCounter = 0;
  static inline int BannerAdCounter_2 = 0;
  int Bannercounter_1 = 0;
  int Bannercounter_2 = 0;

  static void reflect(TypeBuilder<AdsCallerManager>& t);

  // The registered manager; registers the one found in the loaded scenes when
  // none is yet. Null when the scenes hold none.
  static AdsCallerManager* Instance(Engine& engine);

  void awake() override;
  void start() override;

  void DelaySett();
  void ShowBanner();
  void HideBanner();
  void ShowBanner_2();
  void HideBanner_2();
  void InitBanner();
  void RequestBanner_2();
  void RequestInterstitial();
  bool ShowInterStitialAd();
  void RequestAndLoadRewardedInterstitialAd();
  void RewardedAdShowMultiple();
  void RewardedAdShow_Menu(int Adcounter);
  void RequestAndLoadAppOpenAd();
  bool IsAppOpenAdAvailable() const;
  void ShowAppOpenAd();
  void DestroyAppOpenAd();

 private:
  void HandleInitCompleteAction();
  bool adsAllowed() const;   // "PServicesDB" is 0 and the internet is reachable
  bool rewardedAllowed() const;  // "LowerDvc" is 0 or 2
  AdsSdk* sdk() const;
  // What an SDK callback may carry to another thread: it touches neither the
  // manager nor the engine there, and runs its action on the main thread at
  // the next update, if the manager still exists.
  struct MainThreadLink {
    Handle<AdsCallerManager> self;
    MainThreadDispatcher::Poster poster;
    template <class F>
    void run(F action) const {
      poster.post([target = self, action]() mutable {
        if (AdsCallerManager* m = target.get()) action(*m);
      });
    }
  };
  MainThreadLink link() const;
};

}  // namespace lh
