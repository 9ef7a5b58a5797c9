/*
 * Chooses a spawn pose from the saved mode and career level, and moves a character to it on
 * request. start() publishes the instance, reads the career level and launches GetSpawnPoint(),
 * which fills currentSpawnPoint once its delay is over. placeCharacter() only reads that field, so
 * a call made before then fails unless the field was already set.
 */
#include "gameplay/OnFootController.h"

#include <string>

#include "game/SaveKeys.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/character/WalkingCharacter.h"

namespace lh {

void OnFootController::start() {
  instance = this;
  careerLevel = engine().save().get(keys::CareerLevel);
  startRoutine(GetSpawnPoint(kSpawnPointDelay));
}

Routine OnFootController::GetSpawnPoint(float delay) {
  co_await seconds(delay);
  // The mode is read after the wait but careerLevel was read in start(), so a level saved during
  // the wait is not seen here. A mode other than career or open world leaves currentSpawnPoint as
  // it was.
  const std::string mode = engine().save().get(keys::Mode);
  if (mode == keys::kCareer) {
    const int index = careerLevel - 1;
    // A level before the first one (an unset level) has no pose either.
    if (index >= 0 && static_cast<std::size_t>(index) < characterSpawnPoint.size()) {
      currentSpawnPoint = characterSpawnPoint[static_cast<std::size_t>(index)];
    }
  } else if (mode == keys::kOpenWorld) {
    currentSpawnPoint = characterSpawnPoint_OpenWorld;
  }
}

bool OnFootController::placeCharacter(GameObject& character) const {
  const Transform* spawn = currentSpawnPoint.get();
  if (!spawn) {
    Log::error(gameObject().path() + " (OnFootController): no spawn point is chosen for career level " +
               std::to_string(careerLevel) + ", so " + character.path() + " stays where it is");
    return false;
  }
  if (WalkingCharacter* walker = character.getComponent<WalkingCharacter>()) {
    walker->placeAt(spawn->position(), spawn->rotation());
  } else {
    character.transform().setPositionAndRotation(spawn->position(), spawn->rotation());
  }
  return true;
}

void OnFootController::reflect(TypeBuilder<OnFootController>& t) {
  t.field(LH_FIELD(OnFootController, characterSpawnPoint))
      .field(LH_FIELD(OnFootController, characterSpawnPoint_OpenWorld))
      .field(LH_FIELD(OnFootController, currentSpawnPoint))
      .field(LH_FIELD(OnFootController, careerLevel))
      .op(LH_OP(OnFootController, GetSpawnPoint));
}

}  // namespace lh
