/*
 * Registers the anchors, pivot, position and size of a UI rectangle as plain fields, with no check
 * on writing.
 */
#include "platform/ui/RectTransform.h"

namespace lh {

void RectTransform::reflect(TypeBuilder<RectTransform>& t) {
  t.field("anchorMin", &RectTransform::anchorMin)
      .field("anchorMax", &RectTransform::anchorMax)
      .field("pivot", &RectTransform::pivot)
      .field("anchoredPosition", &RectTransform::anchoredPosition)
      .field("sizeDelta", &RectTransform::sizeDelta);
}

}  // namespace lh
