#include "platform/Math.h"

#include <algorithm>
#include <cmath>

namespace lh {

namespace {

// glm::angleAxis to the bit, without the sine and cosine of a zero angle
// (sin(+-0) is +-0, cos(+-0) is 1): most rotations content writes turn about
// one axis, and animators write them every frame.
Quat angleAxis(float radians, const Vec3& axis) {
  const float half = radians * 0.5f;
  if (half == 0.0f) return Quat(1.0f, axis * half);
  return Quat(std::cos(half), axis * std::sin(half));
}

}  // namespace

Quat quatFromEuler(const Vec3& degrees) {
  const Vec3 r = glm::radians(degrees);
  const Quat qx = angleAxis(r.x, Vec3(1, 0, 0));
  const Quat qy = angleAxis(r.y, Vec3(0, 1, 0));
  const Quat qz = angleAxis(r.z, Vec3(0, 0, 1));
  return glm::normalize(qy * qx * qz);
}

Vec3 eulerFromQuat(const Quat& q) {
  // Inverse of Y * X * Z.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
  const float x = std::asin(sx);
  float y = 0.0f;
  float z = 0.0f;
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    y = std::atan2(-m[0][2], m[0][0]);
  }
  auto wrap = [](float deg) { return deg < 0.0f ? deg + 360.0f : deg; };
  return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

Mat4 composeLocal(const Vec3& position, const Quat& rotation, const Vec3& scale) {
  // translate * mat4_cast * scale written out: of the two 4x4 products only
  // these entries are not sums of zeros, and each comes out the same to the bit.
  const glm::mat3 r = glm::mat3_cast(rotation);
  Mat4 m(1.0f);
  m[0] = Vec4(r[0] * scale.x, 0.0f);
  m[1] = Vec4(r[1] * scale.y, 0.0f);
  m[2] = Vec4(r[2] * scale.z, 0.0f);
  m[3] = Vec4(position + Vec3(0.0f), 1.0f);
  return m;
}

float wrapTime(float t, float length) {
  if (!(t >= 0.0f) || !(length > 0.0f) || t / length >= 16777216.0f) return std::fmod(t, length);
  if (t < length) return t;
  // glibc's fmodf walks the exponent bit by bit. The quotient from the
  // division may be one off; the remainder for a whole quotient below 2^24 is
  // exact in double (a 24-bit quotient times a 24-bit length), and one step
  // either way puts it right, exactly again.
  const double q = std::floor(static_cast<double>(t) / static_cast<double>(length));
  double r = static_cast<double>(t) - q * static_cast<double>(length);
  if (r < 0.0) r += length;
  if (r >= length) r -= length;
  return static_cast<float>(r);
}

}  // namespace lh
