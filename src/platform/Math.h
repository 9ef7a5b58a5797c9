#pragma once
// Maths types shared by the engine and the game.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace lh {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// RGBA, each channel 0..1.
using Color = glm::vec4;

inline const Quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

struct Pose {
  Vec3 position{0.0f};
  Quat rotation = kIdentity;
};

// Euler angles in degrees, applied Z, then X, then Y (the editor's convention).
Quat quatFromEuler(const Vec3& degrees);
Vec3 eulerFromQuat(const Quat& q);

// The matrix of a translation, rotation and scale: glm::translate(p) *
// glm::mat4_cast(q) * glm::scale(s), equal entry by entry (a zero entry may
// come out with the other sign), without the two 4x4 products.
Mat4 composeLocal(const Vec3& position, const Quat& rotation, const Vec3& scale);

// std::fmod(t, length) to the bit, a few times cheaper for a time at or past
// zero: looping clips wrap their play head every frame.
float wrapTime(float t, float length);

}  // namespace lh
