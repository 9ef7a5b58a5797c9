/*
 * Scrolls a texture sideways at a constant speed by setting its offset in each physics step.
 */
#include "road/ChangeOffset.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace lh {

void ChangeOffset::start() {
  if (MeshRenderer* r = arrow()) r->setTextureOffset(Vec2(0.0f, 0.0f));
}

void ChangeOffset::fixedUpdate() {
  MeshRenderer* r = arrow();
  if (!r) return;
  // Computed from total time rather than added up, so no rounding error builds up: 3 s at speed
  // 0.5 gives 1.5.
  const float u = static_cast<float>(engine().time().time()) * _speed;
  r->setTextureOffset(Vec2(u, 0.0f));
}

MeshRenderer* ChangeOffset::arrow() {
  MeshRenderer* r = _arrow.get();
  // Once is enough: this runs every physics step.
  if (!r && !reported_) {
    reported_ = true;
    Log::error(gameObject().path() + " (ChangeOffset): _arrow has no material to scroll");
  }
  return r;
}

}  // namespace lh
