#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/Math.h"

namespace lh::test {
namespace {

template <class T>
bool sameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The cheaper forms must give the floats the plain ones give, to the bit:
// poses and play heads feed physics and the scenarios' outcomes.
TEST(MathTest, WrapTimeIsFmodToTheBit) {
  const float lengths[] = {1.0f, 0.5f, 1.5f, 2.0f, 0.1f, 0.3f, 7.25f, 1e-3f, 3e4f};
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> laps(0.0f, 5000.0f);
  for (float length : lengths) {
    // Whole laps and their neighbours, where a rounded quotient is one off.
    for (int k = 0; k < 200; ++k) {
      const float whole = static_cast<float>(k) * length;
      for (float t : {whole, std::nextafter(whole, 0.0f), std::nextafter(whole, 1e30f)}) {
        EXPECT_TRUE(sameBits(wrapTime(t, length), std::fmod(t, length))) << t << " mod " << length;
      }
    }
    for (int i = 0; i < 2000; ++i) {
      const float t = laps(rng) * length;
      EXPECT_TRUE(sameBits(wrapTime(t, length), std::fmod(t, length))) << t << " mod " << length;
    }
  }
  for (float t : {0.0f, -0.0f, -1.5f, 1e30f, NAN, INFINITY}) {
    const float a = wrapTime(t, 2.0f);
    const float b = std::fmod(t, 2.0f);
    EXPECT_TRUE(sameBits(a, b) || (std::isnan(a) && std::isnan(b))) << t;
  }
  EXPECT_TRUE(std::isnan(wrapTime(1.0f, 0.0f)));
}

TEST(MathTest, EulerAnglesWithZeroAxesGiveTheSameQuaternionAsTheFullProduct) {
  auto reference = [](const Vec3& degrees) {
    const Vec3 r = glm::radians(degrees);
    return glm::normalize(glm::angleAxis(r.y, Vec3(0, 1, 0)) * glm::angleAxis(r.x, Vec3(1, 0, 0)) *
                          glm::angleAxis(r.z, Vec3(0, 0, 1)));
  };
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> angle(-400.0f, 400.0f);
  for (int i = 0; i < 4000; ++i) {
    Vec3 d(angle(rng), angle(rng), angle(rng));
    // Every mix of zero axes, both signs of zero among them.
    const float zero = (i & 8) ? -0.0f : 0.0f;
    if (i & 1) d.x = zero;
    if (i & 2) d.y = zero;
    if (i & 4) d.z = zero;
    EXPECT_TRUE(sameBits(quatFromEuler(d), reference(d))) << d.x << " " << d.y << " " << d.z;
  }
}

TEST(MathTest, ComposedLocalMatrixEqualsTheThreeProductsEntryByEntry) {
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> u(-50.0f, 50.0f);
  for (int i = 0; i < 2000; ++i) {
    Vec3 p(u(rng), u(rng), u(rng));
    Vec3 s(u(rng) / 10.0f, u(rng) / 10.0f, u(rng) / 10.0f);
    Quat q = glm::normalize(Quat(u(rng), u(rng), u(rng), u(rng)));
    // The poses content is full of: no turn, quarter turns, unit scale, the origin.
    if (i % 4 == 1) q = quatFromEuler(Vec3(0.0f, 90.0f * static_cast<float>(i % 5), 0.0f));
    if (i % 4 == 2) q = kIdentity;
    if (i % 3 == 1) s = Vec3(1.0f);
    if (i % 5 == 1) p = Vec3(0.0f, -0.0f, p.z);
    const Mat4 reference = glm::translate(Mat4(1.0f), p) * glm::mat4_cast(q) * glm::scale(Mat4(1.0f), s);
    const Mat4 composed = composeLocal(p, q, s);
    for (int c = 0; c < 4; ++c)
      for (int r = 0; r < 4; ++r) ASSERT_EQ(composed[c][r], reference[c][r]) << "case " << i << " [" << c << "][" << r << "]";
  }
}

}  // namespace
}  // namespace lh::test
