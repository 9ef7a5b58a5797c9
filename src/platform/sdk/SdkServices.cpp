/*
 * Ties the three SDKs to one worker and one configuration, and turns command-line text into such a
 * configuration. installSdk() puts the services and the main-thread dispatcher into the engine;
 * endFrame() then feeds frame time to the worker when it runs on the frame clock. Option parsing
 * stands apart: it edits an SdkConfig that can be given to installSdk() or setConfig().
 */
#include "platform/sdk/SdkServices.h"

#include <charconv>

#include "platform/Engine.h"

namespace lh {

// The three SDKs share the worker, so it has to be constructed before them.
SdkServices::SdkServices(Engine& engine, const SdkConfig& config)
    : engine_(engine),
      config_(config),
      worker_(std::make_shared<SdkWorker>(config.clock)),
      ads_(worker_, config),
      consent_(worker_, config),
      analytics_(worker_, config) {}

// The destructor body runs before the members are destroyed, so the worker is shut down while the
// SDK objects still exist.
SdkServices::~SdkServices() { worker_->shutdown(); }

// Reaches later requests; the worker keeps the clock it was built with, so a changed clock does
// not switch it.
void SdkServices::setConfig(const SdkConfig& config) {
  config_ = config;
  ads_.setConfig(config);
  consent_.setConfig(config);
  analytics_.setConfig(config);
}

void SdkServices::endFrame() {
  // With a latency of 0.5 and frames of 1/60 second, an answer is due after about 30 frames.
  if (worker_->clock() == SdkClock::EngineFrames) worker_->advance(engine_.time().unscaledDeltaTime());
}

// A second call keeps the services already installed and ignores its config. The order described
// below holds as long as nothing has called MainThreadDispatcher::of() earlier, since that
// installs the dispatcher on first use.
void installSdk(Engine& engine, const SdkConfig& config) {
  // Modules go in the order they were added: the services first, so their
  // thread is joined while the dispatcher it may post to still exists.
  if (!engine.module<SdkServices>()) engine.addModule(std::make_unique<SdkServices>(engine, config));
  MainThreadDispatcher::of(engine);
}

std::string_view toString(DependencyStatus s) {
  switch (s) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  return "?";
}

namespace {
bool parseBool(std::string_view v, bool& out) {
  // Matching is exact and case-sensitive, so "True" is refused; on refusal out keeps its value.
  if (v == "true" || v == "1" || v == "yes" || v == "on") out = true;
  else if (v == "false" || v == "0" || v == "no" || v == "off") out = false;
  else return false;
  return true;
}
}  // namespace

// Written separately from the parsing in setSdkOption(), so an option added there has to be added
// here too.
const char* sdkOptionHelp() {
  return "  --sdk-latency=SECONDS         delay before every ads/consent/analytics answer\n"
         "  --sdk-clock=real|frames       delays on the real clock or on frame time\n"
         "  --ads-fill=BOOL               every ad load brings an ad (or none does)\n"
         "  --banner-fill=BOOL, --rectangle-fill=BOOL, --interstitial-fill=BOOL,\n"
         "  --rewarded-fill=BOOL, --appopen-fill=BOOL   the same for one kind\n"
         "  --consent-required=BOOL       the consent service asks for consent\n"
         "  --consent-form=BOOL           a consent form is available\n"
         "  --consent-error=BOOL          the consent update fails\n"
         "  --consent-form-error=BOOL     the consent form fails to load\n"
         "  --analytics=available|missing|disabled|other\n";
}

bool setSdkOption(SdkConfig& c, std::string_view name, std::string_view value, std::string& error) {
  const auto flag = [&](bool& field) {
    if (parseBool(value, field)) return true;
    error = "--" + std::string(name) + " takes true or false, not '" + std::string(value) + "'";
    return false;
  };
  if (name == "sdk-latency") {
    float s = 0.0f;
    auto r = std::from_chars(value.data(), value.data() + value.size(), s);
    // The whole text has to be one number: "0.5s" stops at the s and is refused, as are an empty
    // text and "-1". The old latency stays on refusal.
    if (r.ec != std::errc() || r.ptr != value.data() + value.size() || s < 0.0f) {
      error = "--sdk-latency takes seconds (0 or more), not '" + std::string(value) + "'";
      return false;
    }
    c.latency = s;
    return true;
  }
  if (name == "sdk-clock") {
    if (value == "real") c.clock = SdkClock::RealTime;
    else if (value == "frames") c.clock = SdkClock::EngineFrames;
    else {
      error = "--sdk-clock takes real or frames, not '" + std::string(value) + "'";
      return false;
    }
    return true;
  }
  if (name == "ads-fill") {
    // Parsed into a local first, so a bad value leaves the five flags alone. Later options win:
    // ads-fill false followed by banner-fill true leaves banners as the one kind that fills, while
    // the reverse order turns them off too.
    bool on = true;
    if (!flag(on)) return false;
    c.bannerFill = c.rectangleFill = c.interstitialFill = c.rewardedFill = c.appOpenFill = on;
    return true;
  }
  if (name == "banner-fill") return flag(c.bannerFill);
  if (name == "rectangle-fill") return flag(c.rectangleFill);
  if (name == "interstitial-fill") return flag(c.interstitialFill);
  if (name == "rewarded-fill") return flag(c.rewardedFill);
  if (name == "appopen-fill") return flag(c.appOpenFill);
  if (name == "consent-required") return flag(c.consentRequired);
  if (name == "consent-form") return flag(c.consentFormAvailable);
  if (name == "consent-error") return flag(c.consentUpdateFails);
  if (name == "consent-form-error") return flag(c.consentFormLoadFails);
  if (name == "analytics") {
    // Four of the eight statuses have a name here; the rest can be set in code through SdkConfig.
    if (value == "available") c.analyticsStatus = DependencyStatus::Available;
    else if (value == "missing") c.analyticsStatus = DependencyStatus::UnavailableMissing;
    else if (value == "disabled") c.analyticsStatus = DependencyStatus::UnavailableDisabled;
    else if (value == "other") c.analyticsStatus = DependencyStatus::UnavailableOther;
    else {
      error = "--analytics takes available, missing, disabled or other, not '" + std::string(value) + "'";
      return false;
    }
    return true;
  }
  error = "unknown option --" + std::string(name);
  return false;
}

}  // namespace lh
