#pragma once
// A sound: mono float samples at a sample rate.
#include <string>
#include <vector>

namespace lh {

struct AudioClip {
  std::string name;
  int sampleRate = 22050;
  std::vector<float> samples;  // -1..1
  bool loopable = false;       // made so that its end runs seamlessly into its start

  // Seconds.
  float length() const {
    return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0.0f;
  }
};

}  // namespace lh
