#pragma once
// Where the vehicles a passenger stops for may stand: the objects tagged
// "Player" or "TrafficCar" with every collider on or under them. A
// passenger's sight ray can only stop on one of them if one of these
// spheres touches it, so the ray is cast only then; on most frames no
// vehicle is anywhere near a walker and the cast, which brings the whole
// physics world up to date first, is saved.
//
// The spheres are drawn wide on purpose. Physics moves a kinematic body to
// its new pose only in the step after it was set, and traffic cars are set
// after each step: so besides where a vehicle stands now, the spheres of
// where it stood at the end of the last two steps are kept as well.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/EngineModule.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/physics/Collider.h"

namespace lh {

class Engine;

class SightTargets final : public EngineModule {
 public:
  static constexpr std::array<std::string_view, 2> kTags{"Player", "TrafficCar"};
  // Beyond the shapes themselves: the physics' collision margin, rounding,
  // and one step of a kinematic body's lag at up to 100 m/s for a vehicle
  // seen for the first time.
  static constexpr float kSlack = 2.5f;

  explicit SightTargets(Engine& engine) : engine_(engine) {}

  // The engine's one, added the first time it is asked for: ask outside the
  // engine's module phases (from an update, say), as they walk the modules.
  static SightTargets& of(Engine& engine);

  // False only when no collider on or under a tagged object can touch the
  // segment from a to b.
  bool mayMeet(const Vec3& a, const Vec3& b);

  // How many tagged objects are tracked (for tests).
  std::size_t targetCount();

  // After physics and traffic moved this step.
  void fixedStep(float dt) override;

 private:
  struct Target {
    Handle<GameObject> object;
    GameObject* live = nullptr;  // the same, while the hierarchy stands as it was read
    std::vector<Handle<Collider>> colliders;
    float reach = 0.0f;  // from the object's position to the far side of its farthest collider
    // One sphere round where it stood at the end of the last two steps;
    // a negative radius: not seen at a step yet.
    Vec3 stepCenter{0.0f};
    float stepRadius = -1.0f;
    Vec3 lastStep{0.0f};
    float lastReach = -1.0f;
  };

  void refresh();
  static float reachOf(const Target& t, const Vec3& origin);

  Engine& engine_;
  std::vector<Target> targets_;
  std::uint64_t revision_ = ~0ull;
};

}  // namespace lh
