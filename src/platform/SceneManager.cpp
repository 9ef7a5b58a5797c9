/*
 * Queues scene loads and carries them out in two frame phases. Requests wait in pending_, stamped
 * with the frame they were made in; runDueLoads takes those without a LoadOperation,
 * finishBackgroundLoads those with one, and both leave requests of the current frame alone. What
 * they take goes to perform, which has the engine build the scene and then settles the operation
 * the caller is polling. Questions about loaded scenes are passed on to the engine.
 */
#include "platform/SceneManager.h"

#include "platform/Engine.h"
#include "platform/Log.h"

namespace lh {

int SceneManager::buildIndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < buildList_.size(); ++i)
    if (buildList_[i].name == name) return static_cast<int>(i);
  return -1;
}

bool SceneManager::valid(int buildIndex, const char* what) const {
  if (buildIndex >= 0 && buildIndex < sceneCountInBuildSettings()) return true;
  Log::error(std::string(what) + ": scene index " + std::to_string(buildIndex) +
             " is outside the build list (" + std::to_string(sceneCountInBuildSettings()) + " scenes)");
  return false;
}

// A bad index is logged and dropped before it is queued, because perform indexes buildList_
// without a check of its own.
void SceneManager::loadScene(int buildIndex, LoadMode mode) {
  if (!valid(buildIndex, "load scene")) return;
  pending_.push_back({buildIndex, mode, nullptr, engine_.time().frameCount()});
}

void SceneManager::loadScene(std::string_view name, LoadMode mode) {
  const int i = buildIndexOf(name);
  if (i < 0) {
    Log::error("load scene: no scene named '" + std::string(name) + "' in the build list");
    return;
  }
  loadScene(i, mode);
}

// A refused request still returns an operation, already done and failed, so a caller that polls
// isDone() does not wait forever.
std::shared_ptr<LoadOperation> SceneManager::loadSceneAsync(int buildIndex, LoadMode mode) {
  auto op = std::make_shared<LoadOperation>();
  if (!valid(buildIndex, "load scene in the background")) {
    op->failed_ = true;
    op->done_ = true;
    return op;
  }
  pending_.push_back({buildIndex, mode, op, engine_.time().frameCount()});
  return op;
}

std::shared_ptr<LoadOperation> SceneManager::loadSceneAsync(std::string_view name, LoadMode mode) {
  const int i = buildIndexOf(name);
  if (i < 0) {
    Log::error("load scene in the background: no scene named '" + std::string(name) + "' in the build list");
    auto op = std::make_shared<LoadOperation>();
    op->failed_ = true;
    op->done_ = true;
    return op;
  }
  return loadSceneAsync(i, mode);
}

Scene* SceneManager::activeScene() const { return engine_.activeScene(); }

int SceneManager::activeSceneBuildIndex() const {
  Scene* s = activeScene();
  return s ? s->buildIndex() : -1;
}

Scene* SceneManager::sceneByName(std::string_view name) const {
  for (Scene* s : engine_.loadedScenes())
    if (s->name() == name) return s;
  return nullptr;
}

std::vector<Scene*> SceneManager::loadedScenes() const { return engine_.loadedScenes(); }

void SceneManager::perform(const Request& r) {
  const bool ok = engine_.buildScene(r.buildIndex, buildList_[static_cast<std::size_t>(r.buildIndex)], r.mode);
  if (r.op) {
    r.op->failed_ = !ok;
    r.op->progress_ = 1.0f;
    r.op->done_ = true;
  }
}

void SceneManager::runDueLoads() {
  // Loads at once that were asked for during an earlier frame.
  std::vector<Request> due;
  const auto frame = engine_.time().frameCount();
  // Due requests leave pending_ before the first one is performed: a scene's builder gets the
  // engine and may ask for further loads, which would grow pending_ and invalidate the iterator.
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (!it->op && it->requestedFrame < frame) {
      due.push_back(*it);
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  for (const Request& r : due) perform(r);
}

void SceneManager::finishBackgroundLoads() {
  std::vector<Request> due;
  const auto frame = engine_.time().frameCount();
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->op && it->requestedFrame < frame) {
      due.push_back(*it);
      it = pending_.erase(it);
    } else {
      // A request made in frame 10 is kept at the end of frame 10, where progress() then reads 0.9
      // * 0.5 = 0.45, and is performed at the end of frame 11.
      if (it->op) it->op->progress_ = 0.5f;
      ++it;
    }
  }
  for (const Request& r : due) perform(r);
}

}  // namespace lh
