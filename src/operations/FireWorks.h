#pragma once
// Launches random fireworks over random places at random intervals once a
// scene event starts it.
#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/TypeRegistry.h"

namespace lh {

class FireWorks : public Behaviour {
  LH_COMPONENT(FireWorks)

 public:
  // --- settings
  std::vector<Handle<GameObject>> fireWorks;
  std::vector<Handle<Transform>> pos;

  // --- state
  // Drawn anew at every launch, but the running schedule keeps the interval
  // it was started with.
  float randTimer = 0.7f;

  static constexpr float kFirstLaunch = 0.1f;
  static constexpr float kMinInterval = 0.7f;
  static constexpr float kMaxInterval = 2.0f;

  void FireWorksStarts();
  void FireWorksManager();

  static void reflect(TypeBuilder<FireWorks>& t);
};

}  // namespace lh
