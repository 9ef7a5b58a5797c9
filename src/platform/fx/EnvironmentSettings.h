#pragma once
// The look of the world around the scene: ambient light, fog and sky. The game
// writes it (time of day, weather); the renderer reads it every frame.
#include <string>

#include "platform/Behaviour.h"
#include "platform/EngineModule.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/TypeRegistry.h"
#include "platform/fx/Light.h"

namespace lh {

class Engine;

struct Skybox {
  // A gradient sky, unless material names a sky the renderer knows.
  Color top{0.25f, 0.45f, 0.85f, 1.0f};
  Color horizon{0.75f, 0.85f, 0.95f, 1.0f};
  Color bottom{0.35f, 0.33f, 0.3f, 1.0f};
  std::string material;
};

struct Fog {
  bool enabled = false;
  Color color{0.6f, 0.65f, 0.7f, 1.0f};
  float density = 0.01f;  // exponential fog
};

class EnvironmentSettings final : public EngineModule {
 public:
  Color ambientColor{0.4f, 0.4f, 0.45f, 1.0f};
  Fog fog;
  Skybox skybox;
  Handle<Light> sun;  // the light that moves with the sky, if any

  // The module of this engine; installs one if there is none yet.
  static EnvironmentSettings& of(Engine& engine);
};

// Scene content's way to set the environment: applied when its object is created.
class SceneEnvironment : public Behaviour {
  LH_COMPONENT(SceneEnvironment)

 public:
  Color ambientColor{0.4f, 0.4f, 0.45f, 1.0f};
  bool fogEnabled = false;
  Color fogColor{0.6f, 0.65f, 0.7f, 1.0f};
  float fogDensity = 0.01f;
  Color skyTop{0.25f, 0.45f, 0.85f, 1.0f};
  Color skyHorizon{0.75f, 0.85f, 0.95f, 1.0f};
  Color skyBottom{0.35f, 0.33f, 0.3f, 1.0f};
  std::string skyMaterial;
  Handle<Light> sun;

  static void reflect(TypeBuilder<SceneEnvironment>& t) {
    t.field("ambientColor", &SceneEnvironment::ambientColor)
        .field("fogEnabled", &SceneEnvironment::fogEnabled)
        .field("fogColor", &SceneEnvironment::fogColor)
        .field("fogDensity", &SceneEnvironment::fogDensity)
        .field("skyTop", &SceneEnvironment::skyTop)
        .field("skyHorizon", &SceneEnvironment::skyHorizon)
        .field("skyBottom", &SceneEnvironment::skyBottom)
        .field("skyMaterial", &SceneEnvironment::skyMaterial)
        .field("sun", &SceneEnvironment::sun);
  }

  void awake() override;
};

}  // namespace lh
