/*
 * Registers the loading panel's text handle with the type registry.
 */
#include "menu/loadingPanelContainer.h"

namespace lh {

void loadingPanelContainer::reflect(TypeBuilder<loadingPanelContainer>& t) {
  t.field(LH_FIELD(loadingPanelContainer, loadingPanelText));
}

}  // namespace lh
