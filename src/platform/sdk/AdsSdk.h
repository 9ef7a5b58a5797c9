#pragma once
// An offline stand-in for a mobile ads SDK: banners, medium rectangles,
// interstitials, rewarded interstitials and app-open ads. Loads answer after
// the configured latency, and every callback and event comes on the SDK's
// own thread, as a real SDK's may; hand anything that touches game state to
// the MainThreadDispatcher. A full-screen ad stays "on screen" until the
// player closes it (closeVisibleAd), which the front end draws as a placeholder.
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/SdkConfig.h"

namespace lh {

class SdkWorker;

enum class AdKind { Banner, MediumRectangle, Interstitial, RewardedInterstitial, AppOpen };
enum class AdSize { Banner, MediumRectangle };  // 320 x 50 and 300 x 250
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
enum class AdOrientation { Portrait, LandscapeLeft, LandscapeRight };

std::string_view toString(AdKind k);

struct AdError {
  std::string message;
};

struct Reward {
  std::string type = "Reward";
  double amount = 1.0;
};

struct AdsCore;

class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  BannerView(std::shared_ptr<AdsCore> core, std::string adUnitId, AdSize size, AdPosition position);

  // Called on the SDK thread.
  void setOnLoaded(std::function<void()> f);
  void setOnLoadFailed(std::function<void(const AdError&)> f);

  // A loaded banner shows itself, as the real ones do.
  void load();
  void show();
  void hide();
  void destroy();

  bool isLoaded() const;
  bool isVisible() const;
  bool isDestroyed() const;
  const std::string& adUnitId() const { return adUnitId_; }
  AdSize size() const { return size_; }
  AdPosition position() const { return position_; }

 private:
  friend class AdsSdk;
  std::shared_ptr<AdsCore> core_;
  const std::string adUnitId_;
  const AdSize size_;
  const AdPosition position_;
  // Guarded by the core's mutex.
  bool loaded_ = false;
  bool visible_ = false;
  bool destroyed_ = false;
  std::function<void()> onLoaded_;
  std::function<void(const AdError&)> onLoadFailed_;
};

// An interstitial, rewarded interstitial or app-open ad, once loaded.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  FullScreenAd(std::shared_ptr<AdsCore> core, AdKind kind, std::string adUnitId);

  // Called on the SDK thread.
  void setOnOpened(std::function<void()> f);
  void setOnClosed(std::function<void()> f);

  // Loaded, not shown yet and not destroyed: each ad shows once.
  bool canShowAd() const;
  // onEarned (rewarded ads) comes on the SDK thread when the player closes an
  // ad they watched to the end.
  void show(std::function<void(const Reward&)> onEarned = {});
  void destroy();

  AdKind kind() const { return kind_; }
  const std::string& adUnitId() const { return adUnitId_; }

 private:
  friend class AdsSdk;
  std::shared_ptr<AdsCore> core_;
  const AdKind kind_;
  const std::string adUnitId_;
  // Guarded by the core's mutex.
  bool shown_ = false;
  bool destroyed_ = false;
  std::function<void()> onOpened_;
  std::function<void()> onClosed_;
  std::function<void(const Reward&)> onEarned_;
};

using InterstitialAd = FullScreenAd;
using RewardedInterstitialAd = FullScreenAd;
using AppOpenAd = FullScreenAd;

class AdsSdk {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)>;

  AdsSdk(std::shared_ptr<SdkWorker> worker, const SdkConfig& config);

  void initialize(std::function<void()> onComplete);
  bool isInitialized() const;

  std::shared_ptr<BannerView> createBanner(std::string adUnitId, AdSize size, AdPosition position);
  void loadInterstitial(std::string adUnitId, LoadCallback done);
  void loadRewardedInterstitial(std::string adUnitId, LoadCallback done);
  void loadAppOpen(std::string adUnitId, AdOrientation orientation, LoadCallback done);

  // --- what the player sees, for the front end and the scenario runner
  struct VisibleAd {
    AdKind kind = AdKind::Interstitial;
    std::string adUnitId;
  };
  struct VisibleBanner {
    std::string adUnitId;
    AdSize size = AdSize::Banner;
    AdPosition position = AdPosition::Top;
  };
  std::optional<VisibleAd> visibleAd() const;
  std::vector<VisibleBanner> visibleBanners() const;
  // The player closes the full-screen ad on screen, having watched it to the
  // end or not. False when none is showing.
  bool closeVisibleAd(bool watchedToTheEnd = true);

  // How many loads of each kind were asked for.
  int loadRequests(AdKind kind) const;
  // Changes how later requests are answered (main thread).
  void setConfig(const SdkConfig& config);

 private:
  void loadFullScreen(AdKind kind, std::string adUnitId, bool fill, LoadCallback done);
  std::shared_ptr<AdsCore> core_;
};

}  // namespace lh
