/*
 * Plays out ad loading, showing and closing with no network: a load waits the configured latency
 * on the worker, then reports an ad or a "No fill" error according to the settings read when it
 * was asked for. Banners, full-screen ads and the SDK object share one core, whose mutex guards
 * their changing state. Callbacks run with that mutex released, because it is not recursive and a
 * callback may call straight back in. Delayed load tasks hold weak pointers, so a pending answer
 * keeps neither a banner nor the core alive.
 */
#include "platform/sdk/AdsSdk.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/sdk/SdkWorker.h"

namespace lh {

// State shared by the SDK object and the ads it makes. They hold it by shared_ptr, so an ad can
// outlive the AdsSdk and still lock the mutex. The worker is set once, in the AdsSdk constructor,
// which is why later() reads it without the lock.
struct AdsCore {
  std::shared_ptr<SdkWorker> worker;
  mutable std::mutex mutex;
  SdkConfig config;
  bool initialized = false;
  // Weak, since the caller owns the banner; one that has been released drops out of
  // visibleBanners().
  std::vector<std::weak_ptr<BannerView>> banners;
  // Empty or expired means the screen is free, so an ad released by its owners while showing does
  // not block the next one.
  std::weak_ptr<FullScreenAd> onScreen;
  // Indexed by slot(), from Banner at 0 to AppOpen at 4; a new kind needs a longer array.
  int requests[5] = {};

  void later(float seconds, std::function<void()> task) { worker->after(seconds, std::move(task)); }
};

std::string_view toString(AdKind k) {
  switch (k) {
    case AdKind::Banner: return "banner";
    case AdKind::MediumRectangle: return "medium rectangle";
    case AdKind::Interstitial: return "interstitial";
    case AdKind::RewardedInterstitial: return "rewarded interstitial";
    case AdKind::AppOpen: return "app-open ad";
  }
  return "ad";
}

namespace {
int slot(AdKind k) { return static_cast<int>(k); }
std::string bannerName(AdSize s) { return s == AdSize::Banner ? "banner" : "medium rectangle"; }
}  // namespace

// --- banners -------------------------------------------------------------------

BannerView::BannerView(std::shared_ptr<AdsCore> core, std::string adUnitId, AdSize size, AdPosition position)
    : core_(std::move(core)), adUnitId_(std::move(adUnitId)), size_(size), position_(position) {}

void BannerView::setOnLoaded(std::function<void()> f) {
  std::lock_guard lock(core_->mutex);
  onLoaded_ = std::move(f);
}

void BannerView::setOnLoadFailed(std::function<void(const AdError&)> f) {
  std::lock_guard lock(core_->mutex);
  onLoadFailed_ = std::move(f);
}

// Counts the request, then answers from a delayed task. Fill and latency are fixed here, so a
// setConfig() made while the load is pending does not alter its outcome.
void BannerView::load() {
  Log::info("Ads: load " + bannerName(size_) + " (" + adUnitId_ + ")");
  bool fill = false;
  float latency = 0.0f;
  {
    std::lock_guard lock(core_->mutex);
    if (destroyed_) return;
    ++core_->requests[slot(size_ == AdSize::Banner ? AdKind::Banner : AdKind::MediumRectangle)];
    fill = size_ == AdSize::Banner ? core_->config.bannerFill : core_->config.rectangleFill;
    latency = core_->config.latency;
  }
  // This needs the banner to be owned by a shared_ptr, as createBanner() arranges; otherwise the
  // pointer is empty and the task returns without answering.
  std::weak_ptr<BannerView> self = weak_from_this();
  core_->later(latency, [self, fill] {
    auto b = self.lock();
    if (!b) return;
    std::function<void()> loaded;
    std::function<void(const AdError&)> failed;
    {
      std::lock_guard lock(b->core_->mutex);
      // A banner destroyed while the load was pending gets neither callback, and its flags stay
      // cleared.
      if (b->destroyed_) return;
      b->loaded_ = fill;
      if (fill) b->visible_ = true;
      loaded = b->onLoaded_;
      failed = b->onLoadFailed_;
    }
    if (fill && loaded) loaded();
    if (!fill && failed) failed(AdError{"No fill"});
  });
}

void BannerView::show() {
  Log::info("Ads: show " + bannerName(size_));
  std::lock_guard lock(core_->mutex);
  // A call before the load has answered does nothing and is not remembered; the arriving ad sets
  // visible_ itself.
  if (loaded_ && !destroyed_) visible_ = true;
}

void BannerView::hide() {
  Log::info("Ads: hide " + bannerName(size_));
  std::lock_guard lock(core_->mutex);
  visible_ = false;
}

void BannerView::destroy() {
  Log::info("Ads: destroy " + bannerName(size_));
  std::lock_guard lock(core_->mutex);
  destroyed_ = true;
  visible_ = false;
  loaded_ = false;
}

bool BannerView::isLoaded() const {
  std::lock_guard lock(core_->mutex);
  return loaded_;
}
bool BannerView::isVisible() const {
  std::lock_guard lock(core_->mutex);
  return visible_;
}
bool BannerView::isDestroyed() const {
  std::lock_guard lock(core_->mutex);
  return destroyed_;
}

// --- full-screen ads -----------------------------------------------------------

FullScreenAd::FullScreenAd(std::shared_ptr<AdsCore> core, AdKind kind, std::string adUnitId)
    : core_(std::move(core)), kind_(kind), adUnitId_(std::move(adUnitId)) {}

void FullScreenAd::setOnOpened(std::function<void()> f) {
  std::lock_guard lock(core_->mutex);
  onOpened_ = std::move(f);
}

void FullScreenAd::setOnClosed(std::function<void()> f) {
  std::lock_guard lock(core_->mutex);
  onClosed_ = std::move(f);
}

bool FullScreenAd::canShowAd() const {
  std::lock_guard lock(core_->mutex);
  return !shown_ && !destroyed_;
}

void FullScreenAd::show(std::function<void(const Reward&)> onEarned) {
  Log::info("Ads: show " + std::string(toString(kind_)));
  std::function<void()> opened;
  {
    std::lock_guard lock(core_->mutex);
    if (shown_ || destroyed_) {
      Log::warning("Ads: this " + std::string(toString(kind_)) + " was already shown or destroyed");
      return;
    }
    // This refusal comes before shown_ is set, so the ad is not used up and can be shown once the
    // other has closed.
    if (core_->onScreen.lock()) {
      Log::warning("Ads: another full-screen ad is on screen");
      return;
    }
    shown_ = true;
    onEarned_ = std::move(onEarned);
    core_->onScreen = weak_from_this();
    opened = onOpened_;
  }
  // Handed to the worker even with no delay, so the event does not run inside the caller's show().
  if (opened) core_->later(0.0f, opened);
}

// Bars a later show() but leaves onScreen alone: an ad already up stays there until
// closeVisibleAd().
void FullScreenAd::destroy() {
  std::lock_guard lock(core_->mutex);
  destroyed_ = true;
}

// --- the SDK -------------------------------------------------------------------

AdsSdk::AdsSdk(std::shared_ptr<SdkWorker> worker, const SdkConfig& config) : core_(std::make_shared<AdsCore>()) {
  core_->worker = std::move(worker);
  core_->config = config;
}

void AdsSdk::setConfig(const SdkConfig& config) {
  std::lock_guard lock(core_->mutex);
  core_->config = config;
}

void AdsSdk::initialize(std::function<void()> onComplete) {
  Log::info("Ads: initialise");
  float latency = 0.0f;
  {
    std::lock_guard lock(core_->mutex);
    latency = core_->config.latency;
  }
  // A strong pointer would form a cycle while the task waits, as the core owns the worker that
  // holds the task.
  std::weak_ptr<AdsCore> weak = core_;
  core_->later(latency, [weak, done = std::move(onComplete)] {
    if (auto c = weak.lock()) {
      std::lock_guard lock(c->mutex);
      c->initialized = true;
    }
    if (done) done();
  });
}

bool AdsSdk::isInitialized() const {
  std::lock_guard lock(core_->mutex);
  return core_->initialized;
}

std::shared_ptr<BannerView> AdsSdk::createBanner(std::string adUnitId, AdSize size, AdPosition position) {
  auto b = std::make_shared<BannerView>(core_, std::move(adUnitId), size, position);
  std::lock_guard lock(core_->mutex);
  auto& list = core_->banners;
  // Sweeping out released banners on each creation keeps the list from growing with every banner
  // ever made.
  list.erase(std::remove_if(list.begin(), list.end(), [](const auto& w) { return w.expired(); }), list.end());
  list.push_back(b);
  return b;
}

// Common path of the three full-screen loads; the caller picks the fill flag for its kind. The
// count goes up whether or not an ad results, so an interstitial load adds one to requests[2] even
// with no fill.
void AdsSdk::loadFullScreen(AdKind kind, std::string adUnitId, bool fill, LoadCallback done) {
  Log::info("Ads: load " + std::string(toString(kind)) + " (" + adUnitId + ")");
  float latency = 0.0f;
  {
    std::lock_guard lock(core_->mutex);
    ++core_->requests[slot(kind)];
    latency = core_->config.latency;
  }
  std::weak_ptr<AdsCore> weak = core_;
  core_->later(latency, [weak, kind, fill, id = std::move(adUnitId), done = std::move(done)] {
    auto c = weak.lock();
    if (!c || !done) return;
    if (fill) {
      // The ad is created here and the callback gets the owning pointer; if it keeps no copy, the
      // ad is gone soon after the callback returns.
      done(std::make_shared<FullScreenAd>(c, kind, id), std::nullopt);
    } else {
      done(nullptr, AdError{"No fill"});
    }
  });
}

void AdsSdk::loadInterstitial(std::string adUnitId, LoadCallback done) {
  bool fill = false;
  {
    std::lock_guard lock(core_->mutex);
    fill = core_->config.interstitialFill;
  }
  loadFullScreen(AdKind::Interstitial, std::move(adUnitId), fill, std::move(done));
}

void AdsSdk::loadRewardedInterstitial(std::string adUnitId, LoadCallback done) {
  bool fill = false;
  {
    std::lock_guard lock(core_->mutex);
    fill = core_->config.rewardedFill;
  }
  loadFullScreen(AdKind::RewardedInterstitial, std::move(adUnitId), fill, std::move(done));
}

void AdsSdk::loadAppOpen(std::string adUnitId, AdOrientation, LoadCallback done) {
  bool fill = false;
  {
    std::lock_guard lock(core_->mutex);
    fill = core_->config.appOpenFill;
  }
  loadFullScreen(AdKind::AppOpen, std::move(adUnitId), fill, std::move(done));
}

std::optional<AdsSdk::VisibleAd> AdsSdk::visibleAd() const {
  std::lock_guard lock(core_->mutex);
  auto ad = core_->onScreen.lock();
  if (!ad) return std::nullopt;
  return VisibleAd{ad->kind(), ad->adUnitId()};
}

std::vector<AdsSdk::VisibleBanner> AdsSdk::visibleBanners() const {
  std::lock_guard lock(core_->mutex);
  std::vector<VisibleBanner> out;
  for (const auto& w : core_->banners)
    if (auto b = w.lock(); b && b->visible_) out.push_back({b->adUnitId(), b->size(), b->position()});
  return out;
}

// Frees the screen at once and leaves the events to the worker, so a closed handler can already
// show the next ad.
bool AdsSdk::closeVisibleAd(bool watchedToTheEnd) {
  std::shared_ptr<FullScreenAd> ad;
  std::function<void()> closed;
  std::function<void(const Reward&)> earned;
  {
    std::lock_guard lock(core_->mutex);
    ad = core_->onScreen.lock();
    core_->onScreen.reset();
    if (!ad) return false;
    closed = ad->onClosed_;
    // A rewarded ad closed with watchedToTheEnd false leaves earned empty, so just the closed
    // event follows.
    if (watchedToTheEnd && ad->kind() == AdKind::RewardedInterstitial) earned = ad->onEarned_;
  }
  Log::info("Ads: " + std::string(toString(ad->kind())) + " closed" + (earned ? " (reward earned)" : ""));
  // One task runs both, so the reward (the default one, amount 1.0) comes before the closed event.
  core_->later(0.0f, [earned, closed] {
    if (earned) earned(Reward{});
    if (closed) closed();
  });
  return true;
}

int AdsSdk::loadRequests(AdKind kind) const {
  std::lock_guard lock(core_->mutex);
  return core_->requests[slot(kind)];
}

}  // namespace lh
