/*
 * Copies a float held on the component into its own object's Animator once per frame; start() has
 * to find that Animator first, and without one each update does nothing.
 */
#include "vehicle/RotateTyre.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/anim/Animator.h"

namespace lh {

void RotateTyre::start() {
  instance = this;
  tyreAnim = gameObject().getComponent<Animator>();
  if (!tyreAnim) Log::error("RotateTyre on '" + gameObject().path() + "': the object has no Animator");
}

void RotateTyre::update() {
  if (Animator* anim = tyreAnim.get()) anim->setFloat(kParameter, rotateTyre);
}

void RotateTyre::reflect(TypeBuilder<RotateTyre>& t) { t.field(LH_FIELD(RotateTyre, rotateTyre)); }

}  // namespace lh
