/*
 * Keeps its object across scene loads and starts analytics once the service reports its
 * dependencies as available. The check answers through a callback, which posts the real work to
 * the main thread; there the default app is created before collection is switched on.
 */
#include "services/AnalyticsInit.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/MainThreadDispatcher.h"
#include "platform/sdk/SdkServices.h"

namespace lh {

void AnalyticsInit::awake() {
  engine().dontDestroyOnLoad(gameObject());
  SdkServices* services = engine().module<SdkServices>();
  if (!services) {
    Log::error("AnalyticsInit on '" + gameObject().path() + "': no analytics service is installed");
    return;
  }
  AnalyticsSdk* analytics = &services->analytics();
  // Taken here and copied into the callback, so the callback does not have to go through this
  // behaviour to reach the main thread.
  auto poster = MainThreadDispatcher::of(engine()).poster();
  // The service outlives every behaviour (it is an engine module), so the
  // main-thread continuation may reach it directly.
  analytics->checkAndFixDependencies([analytics, poster, self = Handle<AnalyticsInit>(this)](DependencyStatus status) {
    poster.post([analytics, status, self] {
      // The behaviour may be gone by the time the answer arrives; the service is then left
      // unstarted.
      if (self.isEmpty()) return;
      if (status == DependencyStatus::Available) {
        analytics->createDefaultApp();
        analytics->setAnalyticsCollectionEnabled(true);
      } else {
        Log::error("Could not resolve all analytics dependencies: " + std::string(toString(status)));
      }
    });
  });
}

}  // namespace lh
