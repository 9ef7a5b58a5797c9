/*
 * Compares the entering object's tag with the setting and, on a match, logs its name and
 * deactivates it.
 */
#include "environment/DeActiveObjects.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/physics/Collider.h"

namespace lh {

void DeActiveObjects::onTriggerEnter(Collider& other) {
  GameObject& go = other.gameObject();
  if (!go.compareTag(tagToDeActive)) return;
  Log::error("other:- " + go.name());
  go.setActive(false);
}

}  // namespace lh
