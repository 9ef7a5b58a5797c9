/*
 * Looks up a scene's root objects by name and destroys them with it.
 */
#include "platform/Scene.h"

#include "platform/GameObject.h"

namespace lh {

// Defaulted here because destroying roots_ needs the complete GameObject type.
Scene::~Scene() = default;

GameObject* Scene::findRoot(const std::string& name) const {
  for (const auto& r : roots_)
    if (r->name() == name) return r.get();
  return nullptr;
}

}  // namespace lh
