/*
 * Tells the shared traffic collision code which controller to use, and that controller's type
 * name; the controller is null while no instance is set.
 */
#include "drivingschool/DS_TrafficCollision.h"

#include "drivingschool/DS_GameController.h"

namespace lh {

GameplayController* DS_TrafficCollision::controller() const { return DS_GameController::instance.get(); }

std::string DS_TrafficCollision::controllerType() const { return std::string(DS_GameController::kTypeName); }

}  // namespace lh
