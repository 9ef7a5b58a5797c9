#pragma once
// A light in the scene, read by the renderer each frame.
#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/TypeRegistry.h"

namespace lh {

enum class LightType { Directional = 0, Point = 1, Spot = 2 };

class Light : public Behaviour {
  LH_COMPONENT(Light)

 public:
  // --- settings
  LightType type = LightType::Directional;
  Color color{1.0f, 1.0f, 1.0f, 1.0f};
  float intensity = 1.0f;
  float range = 10.0f;      // point and spot lights reach this far
  float spotAngle = 30.0f;  // full cone angle in degrees

  static void reflect(TypeBuilder<Light>& t) {
    t.field("type", &Light::type)
        .field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .field("range", &Light::range)
        .field("spotAngle", &Light::spotAngle);
  }

  // For tweens, which work through a getter and a setter.
  float getIntensity() const { return intensity; }
  void setIntensity(float v) { intensity = v < 0.0f ? 0.0f : v; }
};

}  // namespace lh
