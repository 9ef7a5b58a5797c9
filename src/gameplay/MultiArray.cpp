/*
 * Registers one level's two cut-scene references under their field names.
 */
#include "gameplay/MultiArray.h"

namespace lh {

void MultiArray::reflect(TypeBuilder<MultiArray>& t) {
  t.field(LH_FIELD(MultiArray, staring)).field(LH_FIELD(MultiArray, ending));
}

}  // namespace lh
