#pragma once
#include <string>

#include "platform/TypeRegistry.h"
#include "platform/ui/Graphic.h"

namespace lh {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image final : public Graphic {
  LH_COMPONENT(Image)

 public:
  std::string sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  // Horizontal: 0 fills from the left, 1 from the right; vertical: 0 from
  // the bottom, 1 from the top; radial: the quarter the sweep starts at
  // (0 bottom, 1 right, 2 top, 3 left), clockwise.
  int fillOrigin = 0;

  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1.
  void setFillAmount(float f);

  static void reflect(TypeBuilder<Image>& t);

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace lh
