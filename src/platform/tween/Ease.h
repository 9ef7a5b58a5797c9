#pragma once

namespace lh {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InBack, OutBack, InOutBack,
};

// The eased fraction for a time fraction t in 0..1 (back curves leave 0..1
// in between; every curve maps 0 to 0 and 1 to 1).
float easeValue(Ease ease, float t);

}  // namespace lh
