#include "objectives/LevelToClear.h"

#include "gameplay/GameControllerScript.h"

namespace lh {

void LevelToClear::LevelToClearFunc() {
  // Hosted on the cut-scene's object: the celebration ends if the cut-scene is
  // taken away before it finishes.
  startRoutine(GameControllerScript::instance->Congratulations_LevelClear());
}

void LevelToClear::reflect(TypeBuilder<LevelToClear>& t) {
  t.op(LH_OP(LevelToClear, LevelToClearFunc));
}

}  // namespace lh
