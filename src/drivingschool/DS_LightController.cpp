/*
 * Ties the shared truck lights to the driving-school controller, looked up on each call and null
 * while none is live.
 */
#include "drivingschool/DS_LightController.h"

#include "drivingschool/DS_GameController.h"
#include "game/SharedReflection.h"

namespace lh {

GameplayController* DS_LightController::controller() const { return DS_GameController::instance.get(); }

void DS_LightController::reflect(TypeBuilder<DS_LightController>& t) { t.inherit(reflectionOf<LightController>()); }

}  // namespace lh
