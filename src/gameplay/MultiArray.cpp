#include "gameplay/MultiArray.h"

namespace lh {

void MultiArray::reflect(TypeBuilder<MultiArray>& t) {
  t.field("staring", &MultiArray::staring).field("ending", &MultiArray::ending);
}

}  // namespace lh
