/*
 * Reads the saved levels once at the start and turns them into list indexes to choose cut-scene
 * objects. The starting one is chosen at once; the ending one waits for GetEndingCutScene, which
 * uses the levels read at the start but the mode as saved at that moment. Nothing is played here:
 * the choice is left in currentStarting and currentEnding.
 */
#include "gameplay/CutscenesHandler.h"

#include "game/SaveKeys.h"
#include "platform/Engine.h"
#include "platform/ScriptError.h"

namespace lh {

void CutscenesHandler::start() {
  instance = this;
  careerLevel = engine().save().get(keys::CareerLevel);
  oilTankerLevel = engine().save().get(keys::OilTankerLevel);
  GetStartingCutScene();
}

void CutscenesHandler::GetStartingCutScene() {
  const std::string mode = engine().save().get(keys::Mode);
  if (mode == keys::kCareer) {
    // Level 1 reads entry 0. Widening before the subtraction keeps the lowest int from
    // overflowing.
    currentStarting = at(careerCutscenes, static_cast<long long>(careerLevel) - 1, "careerCutscenes")->staring;
  } else if (mode == keys::kOilTanker) {
    currentStarting = at(oilTankerCutscenes, static_cast<long long>(oilTankerLevel) - 1, "oilTankerCutscenes")->staring;
  } else if (mode == keys::kOpenWorld) {
    currentStarting = openWorldCutscenes;
  }
}

void CutscenesHandler::GetEndingCutScene() {
  // Open world has no branch below, so there currentEnding keeps what it held.
  const std::string mode = engine().save().get(keys::Mode);
  if (mode == keys::kCareer) {
    currentEnding = at(careerCutscenes, static_cast<long long>(careerLevel) - 1, "careerCutscenes")->ending;
  } else if (mode == keys::kOilTanker) {
    currentEnding = at(oilTankerCutscenes, static_cast<long long>(oilTankerLevel) - 1, "oilTankerCutscenes")->ending;
  }
}

void CutscenesHandler::reflect(TypeBuilder<CutscenesHandler>& t) {
  t.field(LH_FIELD(CutscenesHandler, careerCutscenes))
      .field(LH_FIELD(CutscenesHandler, oilTankerCutscenes))
      .field(LH_FIELD(CutscenesHandler, openWorldCutscenes))
      .field(LH_FIELD(CutscenesHandler, currentStarting))
      .field(LH_FIELD(CutscenesHandler, currentEnding))
      .field(LH_FIELD(CutscenesHandler, careerLevel))
      .field(LH_FIELD(CutscenesHandler, oilTankerLevel))
      .op(LH_OP(CutscenesHandler, GetStartingCutScene))
      .op(LH_OP(CutscenesHandler, GetEndingCutScene));
}

}  // namespace lh
