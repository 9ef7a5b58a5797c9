/*
 * Reads the saved mode each time the component is enabled and shows the prop only when it matches
 * the oil-tanker mode.
 */
#include "operations/GeneratorEngaged.h"

#include "game/SaveKeys.h"
#include "game/Shown.h"
#include "operations/OperationSupport.h"
#include "platform/Engine.h"

namespace lh {

void GeneratorEngaged::onEnable() {
  const bool oilTanker = engine().save().get(keys::Mode) == keys::kOilTanker;
  setShown(*this, _generator, oilTanker, "_generator");
}

}  // namespace lh
