#pragma once
// How the offline SDK stand-ins answer: fill or fail, how long they take, what
// the consent service reports and whether analytics starts. Set from the
// command line (setSdkOption) or by tests.
#include <string>
#include <string_view>

#include "platform/sdk/SdkWorker.h"

namespace lh {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdating,
  UnavailableUpdaterequired,
  UnavailableOther
};
std::string_view toString(DependencyStatus s);

struct SdkConfig {
  SdkClock clock = SdkClock::RealTime;
  float latency = 0.5f;  // seconds before each answer
  // Ads: whether a load brings an ad.
  bool bannerFill = true;
  bool rectangleFill = true;
  bool interstitialFill = true;
  bool rewardedFill = true;
  bool appOpenFill = true;
  // Consent.
  bool consentRequired = true;       // outside a debug geography
  bool consentFormAvailable = true;
  bool consentUpdateFails = false;
  bool consentFormLoadFails = false;
  // Analytics.
  DependencyStatus analyticsStatus = DependencyStatus::Available;
};

// Sets one option by its command-line name, e.g. ("ads-fill", "false"),
// ("sdk-latency", "0.2"), ("consent-required", "true"), ("analytics", "missing").
// On a bad name or value returns false and explains in error.
bool setSdkOption(SdkConfig& config, std::string_view name, std::string_view value, std::string& error);
// The names setSdkOption knows, for the command line's help text.
const char* sdkOptionHelp();

}  // namespace lh
