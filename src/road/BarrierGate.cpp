/*
 * Plays the gate's opening or closing state when something tagged as the player enters or leaves
 * the trigger. An unset gate is logged at each attempt and nothing plays.
 */
#include "road/BarrierGate.h"

#include <string>

#include "game/Triggers.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace lh {

void BarrierGate::playGate(const char* state) {
  Animator* a = gate.get();
  if (!a) {
    Log::error("BarrierGate on '" + gameObject().name() + "': gate is not set, cannot play " + state);
    return;
  }
  a->play(state);
}

void BarrierGate::onTriggerEnter(Collider& other) {
  if (game::touchedBy(other, kPlayerTag)) playGate("OpenBarrier");
}

void BarrierGate::onTriggerExit(Collider& other) {
  if (game::touchedBy(other, kPlayerTag)) playGate("CloseBarrier");
}

}  // namespace lh
