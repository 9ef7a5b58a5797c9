/*
 * Walks through the consent steps as a chain of callbacks: update the information, load a form,
 * show it if consent is required, then load again. Each service answer is posted to the main
 * thread and handed to the matching On method, which logs an error and ends the chain or takes the
 * next step. The chain also ends when no form is available or the status is no longer Required.
 */
#include "services/ConsentManagerz.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/sdk/ConsentSdk.h"
#include "platform/sdk/SdkServices.h"

namespace lh {

// Logs the missing service itself, so callers just stop on null.
ConsentSdk* ConsentManagerz::sdk() const {
  SdkServices* s = engine().module<SdkServices>();
  if (!s) {
    Log::error("ConsentManagerz on '" + gameObject().path() + "': no consent service is installed");
    return nullptr;
  }
  return &s->consent();
}

MainThreadDispatcher::Poster ConsentManagerz::poster() const { return MainThreadDispatcher::of(engine()).poster(); }

// The consent service answers on its own thread; each answer continues the
// flow on the main thread, and only while this behaviour still exists.
void ConsentManagerz::start() {
  ConsentSdk* consent = sdk();
  if (!consent) return;
  ConsentRequestParameters params;
  params.tagForUnderAgeOfConsent = false;
  if (TestBool) {
    ConsentDebugSettings debug;
    debug.geography = DebugGeography::EEA;
    debug.testDeviceHashedIds = {"TEST-DEVICE-HASHED-ID"};
    params.debugSettings = debug;
  }
  // The callback holds a handle instead of this, because the behaviour can be destroyed while the
  // request is running.
  consent->requestConsentInfoUpdate(params, [h = self(), p = poster()](std::optional<ConsentError> error) {
    p.post([h, error] {
      // The error is passed as a pointer into the posted copy, null on success, and is valid only
      // during the call; a handler that needs it later must copy it.
      if (ConsentManagerz* c = h.get()) c->OnConsentInfoUpdated(error ? &*error : nullptr);
    });
  });
}

void ConsentManagerz::OnConsentInfoUpdated(const ConsentError* error) {
  if (error) {
    Log::error("Consent information update failed: " + error->message);
    return;
  }
  ConsentSdk* consent = sdk();
  if (consent && consent->isConsentFormAvailable()) LoadConsentForm();
}

void ConsentManagerz::LoadConsentForm() {
  ConsentSdk* consent = sdk();
  if (!consent) return;
  consent->loadConsentForm([h = self(), p = poster()](std::shared_ptr<ConsentForm> form, std::optional<ConsentError> error) {
    p.post([h, form, error] {
      if (ConsentManagerz* c = h.get()) c->OnLoadConsentForm(form, error ? &*error : nullptr);
    });
  });
}

void ConsentManagerz::OnLoadConsentForm(std::shared_ptr<ConsentForm> form, const ConsentError* error) {
  if (error) {
    Log::error("Consent form failed to load: " + error->message);
    return;
  }
  // Kept in the member so the form stays alive while it is on screen, until the next load replaces
  // it.
  _consentForm = std::move(form);
  ConsentSdk* consent = sdk();
  // This test ends the show-and-reload loop: once the status is not Required, the loaded form is
  // kept but not shown.
  if (!consent || !_consentForm || consent->consentStatus() != ConsentStatus::Required) return;
  _consentForm->show([h = self(), p = poster()](std::optional<ConsentError> showError) {
    p.post([h, showError] {
      if (ConsentManagerz* c = h.get()) c->OnShowForm(showError ? &*showError : nullptr);
    });
  });
}

void ConsentManagerz::OnShowForm(const ConsentError* error) {
  if (error) {
    Log::error("Consent form failed to show: " + error->message);
    return;
  }
  // Loading again shows the form again for as long as consent stays required.
  LoadConsentForm();
}

}  // namespace lh
