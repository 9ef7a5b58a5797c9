/*
 * Writes the current frame's rate into a text each time the refresh interval has passed, measured
 * on unscaled time.
 */
#include "environment/HUDFPS.h"

#include <string>

#include "platform/Engine.h"

namespace lh {

void HUDFPS::update() {
  const Time& t = engine().time();
  const double now = t.unscaledTime();
  if (now <= _timer) return;
  const float dt = t.unscaledDeltaTime();
  // The cast truncates: 0.03 s gives 33. A zero delta shows 0 instead of dividing by it.
  const int fps = dt > 0.0f ? static_cast<int>(1.0f / dt) : 0;
  _fpsText->text = "FPS: " + std::to_string(fps);
  _timer = static_cast<float>(now) + _hudRefreshRate;
}

}  // namespace lh
