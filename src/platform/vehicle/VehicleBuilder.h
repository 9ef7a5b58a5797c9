#pragma once
// Standard truck and trailer object trees, for templates made in code, the
// tests and the benchmarks. The truck's origin sits at its chassis, about a
// metre above the road; wheels hang from it on ray-cast suspension.
#include <string>

#include "platform/Math.h"

namespace lh {

class Engine;
class GameObject;

struct TruckSpec {
  float mass = 9000.0f;
  Vec3 chassisSize{2.5f, 1.8f, 7.5f};
  Vec3 chassisCenter{0.0f, 0.6f, 0.0f};
  float wheelRadius = 0.55f;
  float suspension = 0.35f;
  float track = 2.2f;  // distance between left and right wheels
  float frontAxle = 2.6f;
  float rearAxles[2] = {-1.6f, -2.9f};
  Vec3 hitch{0.0f, 0.2f, -2.3f};  // the fifth wheel, in the truck's space
};

struct TrailerSpec {
  float mass = 6000.0f;
  Vec3 bodySize{2.5f, 2.2f, 10.0f};
  Vec3 bodyCenter{0.0f, 1.0f, 0.0f};
  float wheelRadius = 0.5f;
  float suspension = 0.35f;
  float track = 2.2f;
  float axles[2] = {-3.4f, -4.6f};
  Vec3 kingPin{0.0f, 0.2f, 4.6f};  // in the trailer's space
};

// A truck with a VehicleController, a body, a chassis box and six wheels.
GameObject& buildTruck(Engine& engine, const std::string& name, const Pose& pose, const TruckSpec& spec = {},
                       GameObject* parent = nullptr);
// A trailer hitched to the truck's fifth wheel, placed straight behind it.
GameObject& buildTrailer(Engine& engine, GameObject& truck, const TruckSpec& truckSpec = {},
                         const TrailerSpec& spec = {}, GameObject* parent = nullptr);

}  // namespace lh
