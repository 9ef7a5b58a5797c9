#pragma once
#include <string>

#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/TypeRegistry.h"

namespace lh {

// Something shown on the map (a destination, a mission point).
class MinimapMarker final : public Behaviour {
  LH_COMPONENT(MinimapMarker)

 public:
  std::string icon;
  Color color{1.0f, 0.85f, 0.1f, 1.0f};
  // Stays on the map's edge when out of view.
  bool clampToEdge = true;

  static void reflect(TypeBuilder<MinimapMarker>& t);
};

}  // namespace lh
