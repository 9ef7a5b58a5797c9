#pragma once
// Runs the user-consent flow once when its object starts: refresh the consent
// information and, for as long as consent is required, show the form.
#include <memory>

#include "platform/Behaviour.h"
#include "platform/TypeRegistry.h"
#include "platform/sdk/MainThreadDispatcher.h"

namespace lh {

class ConsentForm;
class ConsentSdk;
struct ConsentError;

class ConsentManagerz : public Behaviour {
  LH_COMPONENT(ConsentManagerz)

 public:
  // Test mode: the request carries debug settings.
  bool TestBool = false;
  std::shared_ptr<ConsentForm> _consentForm;

  static void reflect(TypeBuilder<ConsentManagerz>& t) { t.field(LH_FIELD(ConsentManagerz, TestBool)); }

  void start() override;
  void OnConsentInfoUpdated(const ConsentError* error);
  void LoadConsentForm();
  void OnLoadConsentForm(std::shared_ptr<ConsentForm> form, const ConsentError* error);
  void OnShowForm(const ConsentError* error);

 private:
  ConsentSdk* sdk() const;
  Handle<ConsentManagerz> self() const { return Handle<ConsentManagerz>(this); }
  MainThreadDispatcher::Poster poster() const;
};

}  // namespace lh
