/*
 * Answers a dependency check after the configured latency and gates the later steps on it. The
 * order matters: an Available answer lets createDefaultApp() succeed, the app lets collection be
 * switched on, and collection lets logEvent() keep names. The delayed answer holds the core weakly
 * and calls back with the mutex released.
 */
#include "platform/sdk/AnalyticsSdk.h"

#include "platform/Log.h"
#include "platform/sdk/SdkWorker.h"

namespace lh {

AnalyticsSdk::AnalyticsSdk(std::shared_ptr<SdkWorker> worker, const SdkConfig& config)
    : worker_(std::move(worker)), core_(std::make_shared<Core>()) {
  core_->config = config;
}

void AnalyticsSdk::setConfig(const SdkConfig& config) {
  std::lock_guard lock(core_->mutex);
  core_->config = config;
}

void AnalyticsSdk::checkAndFixDependencies(std::function<void(DependencyStatus)> done) {
  Log::info("Analytics: check dependencies");
  SdkConfig cfg;
  {
    std::lock_guard lock(core_->mutex);
    cfg = core_->config;
  }
  std::weak_ptr<Core> weak = core_;
  worker_->after(cfg.latency, [weak, status = cfg.analyticsStatus, done = std::move(done)] {
    if (auto c = weak.lock()) {
      std::lock_guard lock(c->mutex);
      // A later check with another answer takes this permission back, though an app already made
      // stays.
      c->checkedAvailable = status == DependencyStatus::Available;
    }
    if (done) done(status);
  });
}

bool AnalyticsSdk::createDefaultApp() {
  std::lock_guard lock(core_->mutex);
  if (!core_->checkedAvailable) {
    Log::warning("Analytics: the default app was asked for before its dependencies were found");
    return false;
  }
  core_->app = true;
  return true;
}

bool AnalyticsSdk::hasDefaultApp() const {
  std::lock_guard lock(core_->mutex);
  return core_->app;
}

void AnalyticsSdk::setAnalyticsCollectionEnabled(bool on) {
  Log::info(std::string("Analytics: collection ") + (on ? "enabled" : "disabled"));
  std::lock_guard lock(core_->mutex);
  // Switching on before the app exists leaves collection off and is not remembered, so it must be
  // asked for again after createDefaultApp().
  core_->collecting = on && core_->app;
}

bool AnalyticsSdk::collectionEnabled() const {
  std::lock_guard lock(core_->mutex);
  return core_->collecting;
}

void AnalyticsSdk::logEvent(std::string_view name) {
  std::lock_guard lock(core_->mutex);
  if (core_->collecting) core_->events.emplace_back(name);
}

std::vector<std::string> AnalyticsSdk::loggedEvents() const {
  std::lock_guard lock(core_->mutex);
  return core_->events;
}

}  // namespace lh
