#include "operations/GeneratorEngaged.h"

#include "boot/SaveKeys.h"
#include "operations/OperationSupport.h"
#include "platform/Engine.h"

namespace lh {

void GeneratorEngaged::onEnable() {
  const bool oilTanker = engine().save().get(keys::Mode) == keys::kOilTanker;
  ops::setShown(*this, _generator, oilTanker, "_generator");
}

}  // namespace lh
