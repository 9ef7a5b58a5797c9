/*
 * Resolves a handle and switches the object's active flag; the overloads that take an owner build
 * on the quiet one and log a miss.
 */
#include "game/Shown.h"

#include <string>

#include "platform/Component.h"
#include "platform/Log.h"

namespace lh {

namespace {
void reportUnset(const Component& owner, std::string_view field) {
  Log::error(owner.gameObject().path() + " (" + owner.typeName() + "): " + std::string(field) + " is not set");
}
}  // namespace

bool setShown(const Handle<GameObject>& target, bool on) {
  GameObject* go = target.get();
  if (go) go->setActive(on);
  return go != nullptr;
}

bool setShown(const Component& owner, const Handle<GameObject>& target, bool on, std::string_view field) {
  if (setShown(target, on)) return true;
  reportUnset(owner, field);
  return false;
}

void setShown(const Component& owner, const std::vector<Handle<GameObject>>& targets, bool on, std::string_view field) {
  for (std::size_t i = 0; i < targets.size(); ++i) {
    // A miss does not stop the loop: if entry 1 of "panels" is empty, "panels[1]" is logged and
    // entry 2 is still switched.
    if (!setShown(targets[i], on)) reportUnset(owner, std::string(field) + "[" + std::to_string(i) + "]");
  }
}

}  // namespace lh
