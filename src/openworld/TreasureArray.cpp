/*
 * Reads a hunt's authored count as a number.
 */
#include "openworld/TreasureArray.h"

#include <charconv>

#include "platform/Log.h"

namespace lh {

int TreasureArray::target() const {
  int value = 0;
  const char* first = treasureCountTarget.data();
  const char* last = first + treasureCountTarget.size();
  auto [ptr, ec] = std::from_chars(first, last, value);
  // Parsing stops at the first character that does not fit, so the end must be reached too: "12"
  // gives 12, while "12a", " 12" and an empty text give 0.
  if (ec != std::errc() || ptr != last) {
    Log::error(gameObject().path() + " (TreasureArray): treasureCountTarget '" + treasureCountTarget +
               "' is not a whole number");
    return 0;
  }
  return value;
}

void TreasureArray::reflect(TypeBuilder<TreasureArray>& t) {
  t.field(LH_FIELD(TreasureArray, treasureTemplate))
      .field(LH_FIELD(TreasureArray, treasureCountTarget));
}

}  // namespace lh
