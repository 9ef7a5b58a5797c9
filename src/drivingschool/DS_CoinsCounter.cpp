/*
 * Ties the shared coin counter to the driving-school controller, looked up on each call and null
 * while none is live.
 */
#include "drivingschool/DS_CoinsCounter.h"

#include "drivingschool/DS_GameController.h"
#include "game/SharedReflection.h"

namespace lh {

GameplayController* DS_CoinsCounter::controller() const { return DS_GameController::instance.get(); }

void DS_CoinsCounter::reflect(TypeBuilder<DS_CoinsCounter>& t) { t.inherit(reflectionOf<CoinsCounter>()); }

}  // namespace lh
