#pragma once
// The minimap arrow that turns smoothly towards the player's icon.
#include "platform/Behaviour.h"
#include "platform/Transform.h"
#include "platform/TypeRegistry.h"

namespace lh {

class MinimapImage : public Behaviour {
  LH_COMPONENT(MinimapImage)

 public:
  // Set when created.
  static inline Handle<MinimapImage> instance;

  // --- settings
  Handle<Transform> playerIcon;
  float rotationSpeed = 5.0f;

  void awake() override;
  void update() override;

  static void reflect(TypeBuilder<MinimapImage>& t) {
    t.field(LH_FIELD(MinimapImage, playerIcon)).field(LH_FIELD(MinimapImage, rotationSpeed));
  }
};

}  // namespace lh
