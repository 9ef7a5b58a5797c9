/*
 * Plays out the consent flow: an update sets the status and whether a form can be had, a load
 * hands out a form object, showing it marks the screen as taken, and answerForm() clears the
 * screen and reports back. The forms and the SDK object share one core guarded by its mutex. An
 * update has to succeed before a load can bring a form, since formAvailable starts false.
 * Callbacks run with the mutex released, so they may call the SDK again.
 */
#include "platform/sdk/ConsentSdk.h"

#include <mutex>

#include "platform/Log.h"
#include "platform/sdk/SdkWorker.h"

namespace lh {

struct ConsentCore {
  std::shared_ptr<SdkWorker> worker;
  mutable std::mutex mutex;
  SdkConfig config;
  ConsentStatus status = ConsentStatus::Unknown;
  bool formAvailable = false;
  bool formOnScreen = false;
  int formsShown = 0;
  // Belongs to the form on screen: stored by show() and taken out by answerForm().
  std::function<void(std::optional<ConsentError>)> onDismissed;
  std::optional<ConsentRequestParameters> lastRequest;
};

std::string_view toString(ConsentStatus s) {
  switch (s) {
    case ConsentStatus::Unknown: return "unknown";
    case ConsentStatus::Required: return "required";
    case ConsentStatus::NotRequired: return "not required";
    case ConsentStatus::Obtained: return "obtained";
  }
  return "?";
}

void ConsentForm::show(std::function<void(std::optional<ConsentError>)> onDismissed) {
  Log::info("Consent: show form");
  std::lock_guard lock(core_->mutex);
  // The refused call's callback is dropped; storing it would replace the one the visible form
  // still has to answer.
  if (core_->formOnScreen) {
    Log::warning("Consent: a form is already on screen");
    return;
  }
  core_->formOnScreen = true;
  ++core_->formsShown;
  core_->onDismissed = std::move(onDismissed);
}

ConsentSdk::ConsentSdk(std::shared_ptr<SdkWorker> worker, const SdkConfig& config)
    : core_(std::make_shared<ConsentCore>()) {
  core_->worker = std::move(worker);
  core_->config = config;
}

void ConsentSdk::setConfig(const SdkConfig& config) {
  std::lock_guard lock(core_->mutex);
  core_->config = config;
}

void ConsentSdk::requestConsentInfoUpdate(const ConsentRequestParameters& params, Done done) {
  Log::info("Consent: request consent information update");
  SdkConfig cfg;
  {
    std::lock_guard lock(core_->mutex);
    core_->lastRequest = params;
    cfg = core_->config;
  }
  // A debug geography decides as it would on a test device.
  bool required = cfg.consentRequired;
  // These two lines override consentRequired: with it false, a geography of EEA still gives
  // Required. Disabled leaves the setting as it is.
  if (params.debugSettings && params.debugSettings->geography == DebugGeography::EEA) required = true;
  if (params.debugSettings && params.debugSettings->geography == DebugGeography::NotEEA) required = false;
  std::weak_ptr<ConsentCore> weak = core_;
  core_->worker->after(cfg.latency, [weak, cfg, required, done = std::move(done)] {
    auto c = weak.lock();
    if (!c) return;
    // A failed update leaves the status and form availability from any earlier update in place.
    if (cfg.consentUpdateFails) {
      if (done) done(ConsentError{"Consent information could not be updated"});
      return;
    }
    {
      std::lock_guard lock(c->mutex);
      // Consent once obtained survives later updates, whatever they would otherwise report.
      if (c->status != ConsentStatus::Obtained) c->status = required ? ConsentStatus::Required : ConsentStatus::NotRequired;
      c->formAvailable = cfg.consentFormAvailable;
    }
    if (done) done(std::nullopt);
  });
}

bool ConsentSdk::isConsentFormAvailable() const {
  std::lock_guard lock(core_->mutex);
  return core_->formAvailable;
}

ConsentStatus ConsentSdk::consentStatus() const {
  std::lock_guard lock(core_->mutex);
  return core_->status;
}

void ConsentSdk::loadConsentForm(FormLoaded done) {
  Log::info("Consent: load form");
  SdkConfig cfg;
  bool available = false;
  {
    std::lock_guard lock(core_->mutex);
    cfg = core_->config;
    // Availability is taken at the time of the call, so an update still pending does not help this
    // load.
    available = core_->formAvailable;
  }
  std::weak_ptr<ConsentCore> weak = core_;
  core_->worker->after(cfg.latency, [weak, cfg, available, done = std::move(done)] {
    auto c = weak.lock();
    if (!c || !done) return;
    if (!available) {
      done(nullptr, ConsentError{"No consent form is available"});
    } else if (cfg.consentFormLoadFails) {
      done(nullptr, ConsentError{"The consent form could not be loaded"});
    } else {
      done(std::make_shared<ConsentForm>(c), std::nullopt);
    }
  });
}

bool ConsentSdk::formVisible() const {
  std::lock_guard lock(core_->mutex);
  return core_->formOnScreen;
}

bool ConsentSdk::answerForm(bool consentGiven) {
  std::function<void(std::optional<ConsentError>)> dismissed;
  {
    std::lock_guard lock(core_->mutex);
    if (!core_->formOnScreen) return false;
    core_->formOnScreen = false;
    // A refusal leaves the status as it was, for example Required.
    if (consentGiven) core_->status = ConsentStatus::Obtained;
    // Moved out under the lock and run later by the worker; formOnScreen is already false by then,
    // so the handler may show another form.
    dismissed = std::move(core_->onDismissed);
    core_->onDismissed = nullptr;
  }
  Log::info(std::string("Consent: form answered, consent ") + (consentGiven ? "given" : "refused"));
  if (dismissed) core_->worker->after(0.0f, [dismissed] { dismissed(std::nullopt); });
  return true;
}

std::optional<ConsentRequestParameters> ConsentSdk::lastRequest() const {
  std::lock_guard lock(core_->mutex);
  return core_->lastRequest;
}

int ConsentSdk::formsShown() const {
  std::lock_guard lock(core_->mutex);
  return core_->formsShown;
}

}  // namespace lh
