#pragma once
// The moving parts only the picture needs: wheels that roll with the truck's
// speed and turn with its steering, brake and reversing lamps that light with
// the pedals and the gear. The physics never reads them, so the headless game
// skips all of it. Traffic cars made without a look get one of the art
// library's cars here, in a paint of their own. Jointed figures swing
// their legs and arms as they move; pedestrians stroll to and fro.
#include <cstdint>
#include <map>

#include "platform/Math.h"

namespace lh {
class Engine;
}

namespace lh::desktop {

class VehicleLook {
 public:
  void update(Engine& engine, float dt);

 private:
  void walk(Engine& engine, float dt);

  // Roll angle of each wheel, in degrees, by the wheel collider's slot.
  std::map<std::uint32_t, float> roll_;
  // A figure's stride phase and where it stood last frame, by its slot.
  struct Stride {
    float phase = 0.0f;
    Vec3 last{0.0f};
    bool seen = false;
  };
  std::map<std::uint32_t, Stride> strides_;
  // Where each strolling pedestrian started and how far along it is.
  struct Stroll {
    Vec3 origin{0.0f};
    Vec3 forward{0.0f, 0.0f, 1.0f};
    float along = 0.0f;
  };
  std::map<std::uint32_t, Stroll> strolls_;
};

}  // namespace lh::desktop
