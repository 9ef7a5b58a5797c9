#pragma once
// The engine: owns the scenes and their objects, runs the frame, and hands
// the game its services (time, scheduling, scenes, saved data, device,
// random numbers, type registry and the plugged-in modules).
//
// Frame order:
//   1. scene loads that are due
//   2. fixed steps (0.02 s of game time each): fixedUpdate, then modules'
//      fixedStep (physics, trigger and collision messages)
//   3. update, then modules' afterUpdate
//   4. delayed calls that are due, then timed sequences that are due
//   5. late update, then modules' afterLateUpdate
//   6. pending destroys, background loads that finished, saved data committed
// Start runs for new behaviours before each of phases 2, 3 and 5 and at the end.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Device.h"
#include "platform/EngineModule.h"
#include "platform/FrameStats.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/SaveStore.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Scheduler.h"
#include "platform/Time.h"
#include "platform/TypeRegistry.h"

namespace lh {

struct EngineConfig {
  std::string savePath = ":memory:";
  std::uint64_t randomSeed = 0x10ad5eed;
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // --- services
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Scheduler& scheduler() { return scheduler_; }
  SceneManager& scenes() { return scenes_; }
  SaveStore& save() { return *save_; }
  Device& device() { return device_; }
  Random& random() { return random_; }
  TypeRegistry& types() { return types_; }
  const TypeRegistry& types() const { return types_; }

  template <class M>
  M& addModule(std::unique_ptr<M> module);
  template <class M>
  M* module() const;

  // --- the frame
  void frame(float unscaledDeltaTime);
  void setApplicationPaused(bool paused);

  // --- objects
  // A new, empty, active object under parent, or at the root of the active scene.
  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  // The same inside the given scene, while that scene is being built.
  GameObject& createObjectIn(Scene& scene, std::string name);

  // Copies of an object tree (a template or any live object). References
  // inside the tree point into the copy. Awake and OnEnable of the copy run
  // inside the call; Start before the end of the frame.
  GameObject* instantiate(const GameObject& original);
  GameObject* instantiate(const GameObject& original, const Pose& pose, GameObject* parent = nullptr);
  GameObject* instantiate(const GameObject& original, GameObject& parent, bool worldPositionStays = false);
  // By template name (see defineTemplate); logs and returns nullptr when missing.
  GameObject* instantiate(std::string_view templateName, const Pose& pose);
  GameObject* instantiateTemplate(std::string_view templateName);

  // Destroyed after the current frame's updates, or after delay seconds of game time.
  void destroy(Object& target, float delay = 0.0f);
  // Only root objects survive scene loads, with their whole tree.
  void dontDestroyOnLoad(GameObject& root);

  // --- templates: object trees kept out of every scene, never active
  GameObject& defineTemplate(std::string name);
  // A template whose root exists at once (references to it can be set) and
  // whose contents `fill` builds the first time they are needed: when a copy
  // is made or it is found by name. Most levels use few of the templates.
  GameObject& declareTemplate(std::string name, std::function<void(GameObject& root)> fill);
  // Asked for a name no template has yet; it may declare or define one.
  void setTemplateSource(std::function<void(std::string_view name)> source);
  // The template, built first if it was only declared; nullptr when there is none.
  GameObject* findTemplate(std::string_view name);
  // The template's root as it stands: a declared one is not built.
  GameObject* templateRoot(std::string_view name);
  // Builds a declared template's contents now; nothing for any other object.
  void buildDeclaredTemplate(const GameObject& root);
  bool isTemplate(const GameObject& go) const;

  // --- finding (active objects of loaded scenes unless told otherwise)
  template <class T>
  T* findObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false) const;
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag) const;
  // An active object by name, or by "root/child" path.
  GameObject* find(std::string_view nameOrPath) const;
  // Moves on whenever an object is activated, deactivated, created,
  // destroyed, moved to another parent or scene or given another tag, and
  // whenever a component is added or removed: the finders above answer the
  // same while it stays put (names aside).
  std::uint64_t hierarchyRevision() const { return hierarchyRevision_; }
  void hierarchyChanged() { ++hierarchyRevision_; }

  // --- called by objects and components
  void componentAdded(Component& c);
  void activeChanged(GameObject& go);
  void behaviourEnabledChanged(Behaviour& b);
  void parentChanged(GameObject& go);
  void layerChanged(GameObject& go);
  // A transform physics watches was set (see Transform::watch).
  void transformMoved(const Transform& t);
  // The live watched transforms set since the last call, in the order first set.
  void takeMovedTransforms(std::vector<Transform*>& out);
  const OpInfo* findOperation(const Object& target, std::string_view name) const;
  std::unique_ptr<GameObject> detachFromOwner(GameObject& go);

  // --- scenes, for SceneManager
  std::vector<Scene*> loadedScenes() const;
  Scene* activeScene() const;
  Scene& persistentScene() { return *persistent_; }
  void unloadAllScenes();
  // Builds the scene; only when that succeeds does it replace (Single) or join
  // (Additive) the loaded scenes.
  bool buildScene(int buildIndex, const BuildEntry& entry, LoadMode mode);

  std::size_t objectCount() const { return table_->liveCount(); }

  // When on, each frame times its parts (a few clock reads per frame).
  void setFrameTiming(bool on) { frameTiming_ = on; }
  const FrameTimes& lastFrameTimes() const { return lastFrame_; }

 private:
  struct DispatchList {
    std::vector<Behaviour*> items;
    int Behaviour::*slot;
    std::size_t holes = 0;
    void add(Behaviour& b);
    void remove(Behaviour& b);
    void compact();
  };

  void refreshActive(GameObject& go, bool parentActive);
  bool isLiveRoot(const GameObject& go) const;
  std::unique_ptr<GameObject> newObjectOwned(std::string name);
  void activateComponent(Component& c);
  void enterEnabled(Behaviour& b);
  void exitEnabled(Behaviour& b);
  void flushStarts();
  template <class Call>
  void runPhase(DispatchList& list, const char* name, Call call);
  void runPendingDestroys();
  void destroyNow(GameObject& go);
  void destroyComponentNow(Component& c);
  void callDestroy(GameObject& go);

  std::unique_ptr<GameObject> cloneTree(const GameObject& original);
  GameObject* place(std::unique_ptr<GameObject> copy, GameObject* parent);
  template <class F>
  void forEachLoadedRoot(F&& f) const;
  const std::vector<GameObject*>& taggedObjects(std::string_view tag) const;

  std::shared_ptr<ObjectTable> table_;
  Time time_;
  TypeRegistry types_;
  Scheduler scheduler_;
  SceneManager scenes_;
  std::unique_ptr<SaveStore> save_;
  Device device_;
  Random random_;
  bool frameTiming_ = false;
  FrameTimes lastFrame_;

  std::vector<std::unique_ptr<Scene>> loaded_;  // loaded_[0] is the active scene
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> templates_;
  std::unordered_map<std::string, GameObject*> templateByName_;
  struct UnbuiltTemplate {
    GameObject* root;
    std::function<void(GameObject&)> fill;
  };
  std::unordered_map<const GameObject*, UnbuiltTemplate> unbuiltTemplates_;
  std::function<void(std::string_view)> templateSource_;

  DispatchList updates_{{}, &Behaviour::updateSlot_};
  DispatchList fixedUpdates_{{}, &Behaviour::fixedSlot_};
  DispatchList lateUpdates_{{}, &Behaviour::lateSlot_};
  DispatchList pendingStarts_{{}, &Behaviour::startSlot_};
  int iterating_ = 0;

  struct PendingDestroy {
    AnyHandle target;
    double due;
  };
  std::vector<PendingDestroy> delayedDestroys_;
  std::vector<AnyHandle> pendingDestroys_;
  std::vector<ObjectTable::Id> movedTransforms_;
  std::uint64_t hierarchyRevision_ = 0;
  mutable std::map<std::string, std::vector<GameObject*>, std::less<>> tagged_;
  mutable std::uint64_t taggedRevision_ = ~0ull;
  // findObjectOfType's answers per type (active objects only, and all),
  // kept while the hierarchy revision stays put.
  struct FoundByType {
    std::uint64_t revision = ~0ull;
    void* found = nullptr;  // the T* of the type the entry is keyed by
  };
  mutable std::unordered_map<const std::type_info*, FoundByType> foundByType_[2];

  std::vector<std::unique_ptr<EngineModule>> modules_;
  std::unordered_map<std::type_index, EngineModule*> moduleByType_;
  mutable std::unordered_map<const std::type_info*, EngineModule*> moduleByTypeInfo_;  // module()'s answers
};

template <class M>
M& Engine::addModule(std::unique_ptr<M> module) {
  M& ref = *module;
  moduleByType_[std::type_index(typeid(M))] = module.get();
  moduleByTypeInfo_.clear();
  modules_.push_back(std::move(module));
  return ref;
}

// Asked many times a frame: a type_index hashes the type's whole name, a
// type_info's address hashes as a pointer. (A type may have more than one
// type_info across shared libraries; each then finds the same module.)
template <class M>
M* Engine::module() const {
  const std::type_info* key = &typeid(M);
  if (auto hit = moduleByTypeInfo_.find(key); hit != moduleByTypeInfo_.end()) return static_cast<M*>(hit->second);
  auto it = moduleByType_.find(std::type_index(typeid(M)));
  EngineModule* found = it == moduleByType_.end() ? nullptr : it->second;
  moduleByTypeInfo_.emplace(key, found);
  return static_cast<M*>(found);
}

template <class F>
void Engine::forEachLoadedRoot(F&& f) const {
  for (const auto& s : loaded_)
    for (const auto& r : s->roots_) f(*r);
  for (const auto& r : persistent_->roots_) f(*r);
}

// Behaviours and the hosts ask for the same types every frame, mostly for
// ones that are not there; a walk over every object with a dynamic_cast per
// component answers only once per hierarchy revision.
template <class T>
T* Engine::findObjectOfType(bool includeInactive) const {
  FoundByType& entry = foundByType_[includeInactive ? 1 : 0][&typeid(T)];
  if (entry.revision == hierarchyRevision_) return static_cast<T*>(entry.found);
  T* found = nullptr;
  forEachLoadedRoot([&](GameObject& root) {
    if (!found) found = root.getComponentInChildren<T>(includeInactive);
  });
  entry = {hierarchyRevision_, found};
  return found;
}

template <class T>
std::vector<T*> Engine::findObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  forEachLoadedRoot([&](GameObject& root) {
    for (T* t : root.getComponentsInChildren<T>(includeInactive)) out.push_back(t);
  });
  return out;
}

}  // namespace lh
