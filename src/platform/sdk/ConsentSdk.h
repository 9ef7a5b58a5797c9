#pragma once
// An offline stand-in for a user-consent SDK: refresh the consent
// information, load a consent form, show it until the player answers.
// Answers come on the SDK's own thread after the configured latency.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/SdkConfig.h"

namespace lh {

class SdkWorker;

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };
enum class DebugGeography { Disabled, EEA, NotEEA };
std::string_view toString(ConsentStatus s);

struct ConsentDebugSettings {
  DebugGeography geography = DebugGeography::Disabled;
  std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
  std::optional<ConsentDebugSettings> debugSettings;
};

struct ConsentError {
  std::string message;
};

struct ConsentCore;

class ConsentForm : public std::enable_shared_from_this<ConsentForm> {
 public:
  explicit ConsentForm(std::shared_ptr<ConsentCore> core) : core_(std::move(core)) {}
  // Puts the form on screen; onDismissed comes when the player answers it.
  void show(std::function<void(std::optional<ConsentError>)> onDismissed);

 private:
  friend class ConsentSdk;
  std::shared_ptr<ConsentCore> core_;
};

class ConsentSdk {
 public:
  using Done = std::function<void(std::optional<ConsentError>)>;
  using FormLoaded = std::function<void(std::shared_ptr<ConsentForm>, std::optional<ConsentError>)>;

  ConsentSdk(std::shared_ptr<SdkWorker> worker, const SdkConfig& config);

  void requestConsentInfoUpdate(const ConsentRequestParameters& params, Done done);
  bool isConsentFormAvailable() const;
  ConsentStatus consentStatus() const;
  void loadConsentForm(FormLoaded done);

  // --- for the front end and the scenario runner
  bool formVisible() const;
  // The player answers the form on screen; false when none is showing.
  bool answerForm(bool consentGiven);
  std::optional<ConsentRequestParameters> lastRequest() const;
  int formsShown() const;

  void setConfig(const SdkConfig& config);

 private:
  std::shared_ptr<ConsentCore> core_;
};

}  // namespace lh
