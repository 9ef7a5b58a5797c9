/*
 * Binds the marker's icon, color and edge clamping to names for reflection.
 */
#include "platform/minimap/MinimapMarker.h"

namespace lh {

void MinimapMarker::reflect(TypeBuilder<MinimapMarker>& t) {
  t.field("icon", &MinimapMarker::icon)
      .field("color", &MinimapMarker::color)
      .field("clampToEdge", &MinimapMarker::clampToEdge);
}

}  // namespace lh
