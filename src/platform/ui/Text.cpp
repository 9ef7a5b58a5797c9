/*
 * Registers the text's own fields after those shared by the graphics.
 */
#include "platform/ui/Text.h"

namespace lh {

void Text::reflect(TypeBuilder<Text>& t) {
  reflectGraphic(t);
  t.field("text", &Text::text).field("fontSize", &Text::fontSize).field("alignment", &Text::alignment);
}

}  // namespace lh
