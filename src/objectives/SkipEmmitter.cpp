#include "objectives/SkipEmmitter.h"

#include "game/SaveKeys.h"
#include "gameplay/GameControllerScript.h"
#include "platform/Engine.h"

namespace lh {

void SkipEmmitter::SkipSignal() {
  GameControllerScript::instance->skipCutScene();
  engine().save().set(keys::SkipCutScene, 1);
}

void SkipEmmitter::SkipToLoading() {
  // Stored at once so that the cut-scene's driver messages stop before the skip itself.
  engine().save().set(keys::SkipCutScene, 1);
  invoke("SkipSignal", kSkipToLoadingDelay);
}

void SkipEmmitter::CollisionFeedback() { GameControllerScript::instance->impulse->play(); }

void SkipEmmitter::Blend_HardOut() { GameControllerScript::instance->Blend_HardOut(); }

void SkipEmmitter::reflect(TypeBuilder<SkipEmmitter>& t) {
  t.op(LH_OP(SkipEmmitter, SkipSignal))
      .op(LH_OP(SkipEmmitter, SkipToLoading))
      .op(LH_OP(SkipEmmitter, CollisionFeedback))
      .op(LH_OP(SkipEmmitter, Blend_HardOut));
}

}  // namespace lh
