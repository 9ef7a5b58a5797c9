#include "platform/content/TriggerActions.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace lh {

void TriggerActions::onTriggerEnter(Collider& other) {
  if (once && entered_ > 0) return;
  // A vehicle's body carries the tag, not each of its colliders.
  const GameObject* who = &other.gameObject();
  if (Rigidbody* rb = other.attachedRigidbody()) who = &rb->gameObject();
  if (!otherTag.empty() && !who->compareTag(otherTag) && !other.gameObject().compareTag(otherTag)) return;
  ++entered_;
  invokeBindings(onEnter, *this, "enter");
}

void registerContentTypes(TypeRegistry& registry) { registry.add<TriggerActions>(); }

}  // namespace lh
