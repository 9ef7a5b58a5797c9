#pragma once
// The loading canvas of the main menu; the menu names the screen being opened on it.
#include "platform/Behaviour.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Ui.h"

namespace lh {

class loadingPanelContainer : public Behaviour {
  LH_COMPONENT(loadingPanelContainer)

 public:
  // --- settings
  Handle<Text> loadingPanelText;

  static void reflect(TypeBuilder<loadingPanelContainer>& t);
};

}  // namespace lh
