#pragma once
// What a collision-enter message tells the receiver about the other side.
#include "platform/Math.h"

namespace lh {

class Collider;
class GameObject;

struct Collision {
  Collider* collider = nullptr;      // the other side's collider
  GameObject* gameObject = nullptr;  // its body's object, or the collider's own object without a body
  Vec3 point{0.0f};
  Vec3 normal{0.0f};                 // points from the other side towards the receiver
  Vec3 relativeVelocity{0.0f};       // the other side's velocity minus the receiver's
};

}  // namespace lh
