/*
 * Registers the lesson checkpoint list for reflection by inheriting the shared list's entry.
 */
#include "drivingschool/DS_CheckPointsManager.h"

#include "game/SharedReflection.h"

namespace lh {

void DS_CheckPointsManager::reflect(TypeBuilder<DS_CheckPointsManager>& t) {
  t.inherit(reflectionOf<checkPointsManager>());
}

}  // namespace lh
