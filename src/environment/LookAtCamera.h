#pragma once
// A billboard that turns to the main camera about its vertical axis only.
#include <cstdint>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/TypeRegistry.h"

namespace lh {

class Camera;

class LookAtCamera : public Behaviour {
  LH_COMPONENT(LookAtCamera)

 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  void lateUpdate() override;

  static void reflect(TypeBuilder<LookAtCamera>& /*t*/) {}

 private:
  GameObject* mainCamera();

  // The camera found last, kept while the hierarchy stands as it was: the
  // finders would answer the same, and asking them walks the whole scene.
  // byType_ is set when no object carries the tag and the first camera
  // stood in: losing that component means asking again.
  Handle<GameObject> camera_;
  Handle<Camera> byType_;
  std::uint64_t cameraRevision_ = ~0ull;
};

}  // namespace lh
