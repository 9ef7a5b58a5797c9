#pragma once
// The SDK stand-ins as one engine module: the ads, consent and analytics
// services and the thread they answer on. The thread is joined when the
// module goes, so no callback outlives the engine.
#include <memory>
#include <thread>

#include "platform/EngineModule.h"
#include "platform/sdk/AdsSdk.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/ConsentSdk.h"
#include "platform/sdk/MainThreadDispatcher.h"
#include "platform/sdk/SdkConfig.h"

namespace lh {

class Engine;

class SdkServices final : public EngineModule {
 public:
  SdkServices(Engine& engine, const SdkConfig& config);
  ~SdkServices() override;

  AdsSdk& ads() { return ads_; }
  ConsentSdk& consent() { return consent_; }
  AnalyticsSdk& analytics() { return analytics_; }
  const SdkConfig& config() const { return config_; }
  void setConfig(const SdkConfig& config);

  // The EngineFrames clock moves with real (unscaled) frame time, so answers
  // land on the same frame every run.
  void endFrame() override;
  // Blocks until every answer asked for so far has been given.
  void settle() { worker_->waitIdle(); }
  std::thread::id workerThread() const { return worker_->threadId(); }

 private:
  Engine& engine_;
  SdkConfig config_;
  std::shared_ptr<SdkWorker> worker_;
  AdsSdk ads_;
  ConsentSdk consent_;
  AnalyticsSdk analytics_;
};

// The main-thread dispatcher and the SDK services.
void installSdk(Engine& engine, const SdkConfig& config = {});

}  // namespace lh
