/*
 * Declares a text element: a string with a font size and an alignment, on top of the colour and
 * touch flag of Graphic.
 */
#pragma once
#include <string>

#include "platform/TypeRegistry.h"
#include "platform/ui/Graphic.h"

namespace lh {

enum class TextAlignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

class Text final : public Graphic {
  LH_COMPONENT(Text)

 public:
  std::string text;
  int fontSize = 14;
  TextAlignment alignment = TextAlignment::UpperLeft;

  static void reflect(TypeBuilder<Text>& t);
};

}  // namespace lh
