#pragma once
// The one seedable source of random numbers.
#include <cstdint>
#include <random>

namespace lh {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0x10ad5eed);
  void seed(std::uint64_t s) { engine_.seed(s); }

  // Integer in [min, max); min when max <= min.
  int range(int min, int max);
  // Float in [min, max], both ends included; min when min == max.
  float range(float min, float max);
  // Float in [0, 1].
  float value() { return range(0.0f, 1.0f); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace lh
