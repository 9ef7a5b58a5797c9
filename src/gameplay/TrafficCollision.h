#pragma once
// A volume that takes an AI car out of play with an explosion and a screen shake.
#include <string>

#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/TypeRegistry.h"

namespace lh {

class GameplayController;

class TrafficCollision : public Behaviour {
  LH_COMPONENT(TrafficCollision)

 public:
  static constexpr const char* kCarTag = "TrafficCar";
  // Far from every road, where the car no longer meets anything.
  static constexpr Vec3 kOutOfPlay{0.0f, 2.0f, 0.0f};

  void onTriggerEnter(Collider& other) override;

  static void reflect(TypeBuilder<TrafficCollision>&) {}

 protected:
  // The controller whose explosion marker and shake are used, and its class.
  virtual GameplayController* controller() const;
  virtual std::string controllerType() const;
};

}  // namespace lh
