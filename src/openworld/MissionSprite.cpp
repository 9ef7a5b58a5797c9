/*
 * Turns a map marker toward the player's truck on each update, once a routine started at enabling
 * has found that truck.
 */
#include "openworld/MissionSprite.h"

#include <string>

#include "gameplay/GameControllerScript.h"
#include "platform/Log.h"

namespace lh {

void MissionSprite::onEnable() { startRoutine(GetReference(1.0f, 3)); }

Routine MissionSprite::GetReference(float delay, int maximumAttempts) {
  int attempts = 0;
  while (attempts < maximumAttempts) {
    // The wait comes before the look-up, so a truck made a little later than the marker is still
    // found: with delay 1 and 3 attempts it looks after 1, 2 and 3 seconds, then logs an error.
    co_await seconds(delay);
    GameControllerScript* gc = GameControllerScript::instance.get();
    if (Transform* body = gc ? gc->playerBody() : nullptr) {
      player = body;
      co_return;
    }
    ++attempts;
    Log::warning("Attempt " + std::to_string(attempts) + ": Player reference is null.");
  }
  Log::error("Failed to obtain player reference after " + std::to_string(maximumAttempts) + " attempts.");
}

void MissionSprite::update() {
  if (Transform* target = player.get()) transform().lookAt(target->position(), Vec3(0, 1, 0));
}

void MissionSprite::reflect(TypeBuilder<MissionSprite>& t) {
  t.field(LH_FIELD(MissionSprite, player));
}

}  // namespace lh
