#pragma once
// An offline stand-in for an analytics SDK: a dependency check that answers
// on the SDK's own thread, the default app instance and the collection switch.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/SdkConfig.h"

namespace lh {

class SdkWorker;

class AnalyticsSdk {
 public:
  AnalyticsSdk(std::shared_ptr<SdkWorker> worker, const SdkConfig& config);

  void checkAndFixDependencies(std::function<void(DependencyStatus)> done);
  // Makes the default application instance; false until dependencies were found available.
  bool createDefaultApp();
  bool hasDefaultApp() const;
  void setAnalyticsCollectionEnabled(bool on);
  bool collectionEnabled() const;
  void logEvent(std::string_view name);
  std::vector<std::string> loggedEvents() const;

  void setConfig(const SdkConfig& config);

 private:
  struct Core {
    mutable std::mutex mutex;
    SdkConfig config;
    bool checkedAvailable = false;
    bool app = false;
    bool collecting = false;
    std::vector<std::string> events;
  };
  std::shared_ptr<SdkWorker> worker_;
  std::shared_ptr<Core> core_;
};

}  // namespace lh
