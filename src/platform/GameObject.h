/*
 * Ties a tree of objects to the components they carry: addComponent builds a component and passes
 * it to adoptComponent, and the getComponent family searches what is stored. Ownership runs
 * downwards through the unique_ptrs in children_ and components_, while parent_, scene_ and
 * transform_ are plain pointers within that structure. Lookups return borrowed pointers, which
 * dangle once the owner drops the component.
 */
#pragma once
// A scene object: name, tag, layer, active flag, parent and ordered children,
// a transform and components. Objects own their children and components.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Transform.h"

namespace lh {

class Scene;

class GameObject final : public Object {
 public:
  static constexpr std::string_view kTypeName = "GameObject";
  std::string typeName() const override { return std::string(kTypeName); }

  ~GameObject() override;

  Engine& engine() const { return *engine_; }
  Scene* scene() const;
  Transform& transform() const { return *transform_; }

  const std::string& tag() const { return tag_; }
  void setTag(std::string t);
  bool compareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void setLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  GameObject* parent() const { return parent_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* child(int index) const;  // nullptr (with an error logged) when out of range
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  int siblingIndex() const;
  // Moves this object under another (nullptr: to the scene root), keeping its
  // world pose unless told otherwise.
  void setParent(GameObject* newParent, bool worldPositionStays = true);
  // A descendant by "child/grandchild" path.
  GameObject* find(std::string_view path) const;
  bool isDescendantOf(const GameObject& other) const;
  // "Root/child/grandchild", for messages.
  std::string path() const;

  template <class T, class... Args>
  T& addComponent(Args&&... args);
  template <class T>
  T* getComponent() const;
  template <class T>
  std::vector<T*> getComponents() const;
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* getComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  // The constructor is private, so outside this class only these two can create an object.
  friend class Engine;
  friend class Scene;
  explicit GameObject(Engine& engine, std::string name);
  Component& adoptComponent(std::unique_ptr<Component> c, BehaviourPhases phases);

  Engine* engine_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  // Stored, so searches can test it without walking up the parents. It starts false although
  // activeSelf_ starts true, so default child searches skip a new object until it is set.
  bool activeInHierarchy_ = false;
  bool pendingDestroy_ = false;
  GameObject* parent_ = nullptr;  // non-owning; the parent owns this object
  Scene* scene_ = nullptr;        // set on roots; children ask their root
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Transform* transform_ = nullptr;  // components_[0]
};

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  BehaviourPhases phases;
  // Worked out here because T is known only in this template; adoptComponent sees a plain
  // Component.
  if constexpr (std::is_base_of_v<Behaviour, T>) phases = phasesOf<T>();
  auto c = std::make_unique<T>(std::forward<Args>(args)...);
  // The component stays at its address when its unique_ptr is moved, so this reference outlasts c,
  // which the next line empties.
  T& ref = *c;
  adoptComponent(std::move(c), phases);
  return ref;
}

namespace detail {
template <class T>
T* componentAs(Component* c) {
  // Only a request for Behaviour itself takes this shortcut; classes derived from it go through
  // the dynamic_cast, which also matches base classes of the component. c must not be null.
  if constexpr (std::is_same_v<T, Behaviour>) {
    return c->asBehaviour();
  } else {
    return dynamic_cast<T*>(c);
  }
}
}  // namespace detail

template <class T>
T* GameObject::getComponent() const {
  for (const auto& c : components_) {
    if (auto* t = detail::componentAs<T>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_) {
    if (auto* t = detail::componentAs<T>(c.get())) out.push_back(t);
  }
  return out;
}

// Searches depth first, this object before its children. If child A has a match only in its own
// child A1, and A's sibling B also has one, A1's is returned when A comes first.
template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
  // Tested again at each level, so an inactive child hides its whole subtree.
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = getComponent<T>()) return t;
  for (const auto& ch : children_) {
    if (T* t = ch->getComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  for (T* t : getComponents<T>()) out.push_back(t);
  for (const auto& ch : children_) {
    // Results keep the depth-first order; each level copies its children's lists into its own.
    for (T* t : ch->getComponentsInChildren<T>(includeInactive)) out.push_back(t);
  }
  return out;
}

// Starts at this object, then climbs to the root. Unlike the downward searches, it ignores the
// active flags.
template <class T>
T* GameObject::getComponentInParent() const {
  for (const GameObject* g = this; g; g = g->parent_) {
    if (T* t = g->getComponent<T>()) return t;
  }
  return nullptr;
}

}  // namespace lh
