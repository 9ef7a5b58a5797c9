/*
 * Keeps the object tree: a parent owns its children, a scene owns its roots, and objects point
 * back up through plain pointers. Changes to layer, tag, activity, parent or components are stored
 * first and then reported to the engine, so whatever it does in response sees the new state.
 * Requests that change nothing return early and report nothing.
 */
#include "platform/GameObject.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace lh {

GameObject::GameObject(Engine& engine, std::string name) : engine_(&engine) {
  name_ = std::move(name);
  // Wired up by hand rather than through adoptComponent, so the engine gets no componentAdded call
  // for the transform.
  auto t = std::make_unique<Transform>();
  t->owner_ = this;
  transform_ = t.get();
  components_.push_back(std::move(t));
}

GameObject::~GameObject() {
  // Children and components go first so that their handles die before ours.
  children_.clear();
  components_.clear();
}

Scene* GameObject::scene() const {
  const GameObject* root = this;
  while (root->parent_) root = root->parent_;
  // Only a root's scene_ is meaningful, which is why setParent clears it on an object that gains a
  // parent.
  return root->scene_;
}

void GameObject::setLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::error("'" + path() + "': layer " + std::to_string(layer) + " is outside 0..31");
    return;
  }
  if (layer == layer_) return;
  layer_ = layer;
  engine_->layerChanged(*this);
}

void GameObject::setTag(std::string t) {
  if (t == tag_) return;
  tag_ = std::move(t);
  engine_->hierarchyChanged();
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  engine_->activeChanged(*this);
}

GameObject* GameObject::child(int index) const {
  if (index < 0 || index >= childCount()) {
    Log::error("'" + path() + "': no child at index " + std::to_string(index) + " (it has " +
               std::to_string(childCount()) + ")");
    return nullptr;
  }
  return children_[static_cast<std::size_t>(index)].get();
}

int GameObject::siblingIndex() const {
  if (!parent_) {
    if (!scene_) return 0;
    const auto& roots = scene_->roots();
    for (std::size_t i = 0; i < roots.size(); ++i)
      if (roots[i].get() == this) return static_cast<int>(i);
    // 0 is also the answer for an object with no parent and no scene.
    return 0;
  }
  const auto& sib = parent_->children_;
  for (std::size_t i = 0; i < sib.size(); ++i)
    if (sib[i].get() == this) return static_cast<int>(i);
  return 0;
}

void GameObject::setParent(GameObject* newParent, bool worldPositionStays) {
  // A root given nullptr stops here too, so it stays in its own scene instead of moving to the
  // active one.
  if (newParent == parent_) return;
  // A cycle would leave the branch owning itself, cut off from every scene.
  if (newParent && (newParent == this || newParent->isDescendantOf(*this))) {
    Log::error("'" + path() + "' cannot become a child of its own descendant '" + newParent->path() + "'");
    return;
  }
  // Read before detaching, while the old parent still determines the world pose and scale.
  const Pose world = transform_->pose();
  const Vec3 worldScale = transform_->lossyScale();
  // From here until the push_back below, self is the sole owner of this object.
  std::unique_ptr<GameObject> self = engine_->detachFromOwner(*this);
  if (!self) return;
  if (newParent) {
    parent_ = newParent;
    scene_ = nullptr;
    newParent->children_.push_back(std::move(self));
  } else {
    Scene* target = engine_->activeScene();
    if (!target) target = &engine_->persistentScene();
    parent_ = nullptr;
    scene_ = target;
    target->roots_.push_back(std::move(self));
  }
  // Needed even when the world pose is not kept: the local values stay, so under a new parent they
  // give a different world pose.
  transform_->invalidateWorld();
  if (worldPositionStays) {
    transform_->setPositionAndRotation(world.position, world.rotation);
    const Vec3 parentScale = parent_ ? parent_->transform().lossyScale() : Vec3(1.0f);
    // A world scale of 6 under a parent scaled by 2 becomes a local scale of 3; a root divides by
    // 1.
    transform_->setLocalScale(worldScale / parentScale);
  }
  engine_->parentChanged(*this);
}

// The path starts below this object, and an empty one returns the object itself. Inactive children
// match too. The first child with a matching name is taken without backtracking: if the first
// "arm" has no "hand", "arm/hand" gives nullptr even when a second "arm" has one.
GameObject* GameObject::find(std::string_view path) const {
  const GameObject* cur = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const auto& c : cur->children_) {
      if (c->name() == part) {
        next = c.get();
        break;
      }
    }
    if (!next) return nullptr;
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(cur);
}

bool GameObject::isDescendantOf(const GameObject& other) const {
  // Starts at the parent, so an object is not its own descendant; setParent therefore tests for
  // itself separately.
  for (const GameObject* p = parent_; p; p = p->parent_)
    if (p == &other) return true;
  return false;
}

std::string GameObject::path() const {
  return parent_ ? parent_->path() + "/" + name_ : name_;
}

Component& GameObject::adoptComponent(std::unique_ptr<Component> c, BehaviourPhases phases) {
  c->owner_ = this;
  // Owner and phases are set before componentAdded, which may rely on them.
  if (auto* b = c->asBehaviour()) b->phases_ = phases;
  // Taken before the move empties c; the component itself stays at the same address.
  Component& ref = *c;
  ref.attach(table());
  components_.push_back(std::move(c));
  engine_->componentAdded(ref);
  return ref;
}

}  // namespace lh
