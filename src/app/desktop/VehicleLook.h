#pragma once
// The moving parts only the picture needs: wheels that roll with the truck's
// speed and turn with its steering, brake and reversing lamps that light with
// the pedals and the gear. The physics never reads them, so the headless game
// skips all of it. Traffic cars made without a look get one of the art
// library's cars here, in a paint of their own.
#include <cstdint>
#include <map>

namespace lh {
class Engine;
}

namespace lh::desktop {

class VehicleLook {
 public:
  void update(Engine& engine, float dt);

 private:
  // Roll angle of each wheel, in degrees, by the wheel collider's slot.
  std::map<std::uint32_t, float> roll_;
};

}  // namespace lh::desktop
