/*
 * Books the object's delayed destruction on each enabling.
 */
#include "drivingschool/DS_DestroyObject.h"

#include "platform/Engine.h"

namespace lh {

void DS_DestroyObject::onEnable() { engine().destroy(gameObject(), kLifetime); }

}  // namespace lh
