#include "platform/Random.h"

#include <cmath>

namespace lh {

Random::Random(std::uint64_t seed) : engine_(seed) {}

int Random::range(int min, int max) {
  if (max <= min) return min;
  return std::uniform_int_distribution<int>(min, max - 1)(engine_);
}

float Random::range(float min, float max) {
  if (min == max) return min;
  // uniform_real_distribution never yields its upper end; a fraction drawn from the
  // closed grid k / (2^24 - 1) does. std::lerp hits both ends exactly, and rounding a
  // double between two floats to float cannot leave them.
  constexpr std::uint64_t kSteps = (std::uint64_t{1} << 24) - 1;
  const double t = static_cast<double>(engine_() >> 40) / static_cast<double>(kSteps);
  return static_cast<float>(std::lerp(static_cast<double>(min), static_cast<double>(max), t));
}

}  // namespace lh
