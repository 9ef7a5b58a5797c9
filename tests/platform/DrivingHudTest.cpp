// The driving readouts' arithmetic: gear names, the clock and the way to the objective.
#include <gtest/gtest.h>

#include "platform/ui/DrivingHud.h"

namespace lh {
namespace {

TEST(DrivingHud, GearsClockAndBearing) {
  EXPECT_EQ(DrivingHud::gearName(-1), "R");
  EXPECT_EQ(DrivingHud::gearName(0), "N");
  EXPECT_EQ(DrivingHud::gearName(4), "4");
  struct Clock { float s; const char* text; } const clocks[] = {
      {0, "00:00"}, {59.9f, "00:59"}, {65, "01:05"}, {-3, "00:00"}, {6000, "99:59"}, {3599, "59:59"}};
  // 6000 s is 100 minutes: the minutes stop at 99 rather than widen the box.
  for (const Clock& c : clocks) EXPECT_EQ(DrivingHud::clockText(c.s), c.text) << c.s;
  // Facing +z (north), +x to the right.
  struct Way { Vec3 forward, to; float degrees; } const ways[] = {
      {{0, 0, 1}, {0, 0, 50}, 0.0f},    {{0, 0, 1}, {50, 0, 50}, 45.0f},   {{0, 0, 1}, {-50, 0, 0}, -90.0f},
      {{0, 0, 1}, {0, 0, -50}, 180.0f}, {{1, 0, 0}, {0, 0, 50}, -90.0f},   {{0, 0, 1}, {0, 0, 0}, 0.0f},
  };
  for (const Way& w : ways)
    EXPECT_NEAR(std::abs(DrivingHud::bearingTo({0, 0, 0}, w.forward, w.to)), std::abs(w.degrees), 1e-3f)
        << w.to.x << "," << w.to.z;
  EXPECT_GT(DrivingHud::bearingTo({0, 0, 0}, {0, 0, 1}, {50, 0, 50}), 0.0f);
  EXPECT_LT(DrivingHud::bearingTo({0, 0, 0}, {0, 0, 1}, {-50, 0, 50}), 0.0f);
}

}  // namespace
}  // namespace lh
