#pragma once
// A loaded scene: its place in the build list and its root objects.
#include <memory>
#include <string>
#include <vector>

namespace lh {

class GameObject;

class Scene {
 public:
  Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  int buildIndex() const { return buildIndex_; }
  const std::string& name() const { return name_; }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  GameObject* findRoot(const std::string& name) const;

 private:
  friend class Engine;
  friend class GameObject;
  int buildIndex_;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  bool building_ = false;  // objects of a scene being built are not live yet
};

}  // namespace lh
