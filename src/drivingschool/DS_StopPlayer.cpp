/*
 * Takes over the reflection of StopPlayer as it is and adds nothing.
 */
#include "drivingschool/DS_StopPlayer.h"

#include "game/SharedReflection.h"

namespace lh {

void DS_StopPlayer::reflect(TypeBuilder<DS_StopPlayer>& t) { t.inherit(reflectionOf<StopPlayer>()); }

}  // namespace lh
