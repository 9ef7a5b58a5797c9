#include "menu/loadingPanelContainer.h"

namespace lh {

void loadingPanelContainer::reflect(TypeBuilder<loadingPanelContainer>& t) {
  t.field("loadingPanelText", &loadingPanelContainer::loadingPanelText);
}

}  // namespace lh
