/*
 * Keeps an image's fill amount within 0..1 and registers its fields, the fill amount going through
 * its setter.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace lh {

void Image::setFillAmount(float f) {
  // NaN would pass the clamp unchanged.
  if (std::isnan(f)) f = 0.0f;
  fillAmount_ = std::clamp(f, 0.0f, 1.0f);
}

void Image::reflect(TypeBuilder<Image>& t) {
  reflectGraphic(t);
  t.field("sprite", &Image::sprite)
      .field("type", &Image::type)
      .field("fillMethod", &Image::fillMethod)
      .field("fillOrigin", &Image::fillOrigin)
      .property("fillAmount", &Image::fillAmount, &Image::setFillAmount);
}

}  // namespace lh
