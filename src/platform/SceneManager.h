#pragma once
// The build list and scene loading. A load requested during a frame takes
// effect at the start of the next frame; a background load finishes at the
// end of the frame after the request, and its done flag turns true then.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lh {

class Engine;
class Scene;

// Fills a freshly created scene with its objects. Returns false when the
// scene cannot be built; nothing of it then starts.
using SceneBuilder = std::function<bool(Engine&, Scene&)>;

struct BuildEntry {
  std::string name;
  SceneBuilder build;
};

enum class LoadMode { Single, Additive };

class LoadOperation {
 public:
  bool isDone() const { return done_; }
  float progress() const { return done_ ? 1.0f : 0.9f * progress_; }
  bool failed() const { return failed_; }

 private:
  friend class SceneManager;
  bool done_ = false;
  bool failed_ = false;
  float progress_ = 0.0f;
};

class SceneManager {
 public:
  explicit SceneManager(Engine& engine) : engine_(engine) {}

  void setBuildList(std::vector<BuildEntry> list) { buildList_ = std::move(list); }
  const std::vector<BuildEntry>& buildList() const { return buildList_; }
  int sceneCountInBuildSettings() const { return static_cast<int>(buildList_.size()); }
  int buildIndexOf(std::string_view name) const;  // -1 if absent

  void loadScene(int buildIndex, LoadMode mode = LoadMode::Single);
  void loadScene(std::string_view name, LoadMode mode = LoadMode::Single);
  std::shared_ptr<LoadOperation> loadSceneAsync(int buildIndex, LoadMode mode = LoadMode::Single);
  std::shared_ptr<LoadOperation> loadSceneAsync(std::string_view name, LoadMode mode = LoadMode::Single);

  Scene* activeScene() const;
  int activeSceneBuildIndex() const;
  Scene* sceneByName(std::string_view name) const;
  std::vector<Scene*> loadedScenes() const;

  // Frame phases, called by the engine.
  void runDueLoads();
  void finishBackgroundLoads();

 private:
  struct Request {
    int buildIndex;
    LoadMode mode;
    std::shared_ptr<LoadOperation> op;  // null for a load at once
    std::int64_t requestedFrame;
  };
  bool valid(int buildIndex, const char* what) const;
  void perform(const Request& r);

  Engine& engine_;
  std::vector<BuildEntry> buildList_;
  std::vector<Request> pending_;
};

}  // namespace lh
