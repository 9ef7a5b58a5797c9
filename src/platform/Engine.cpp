/*
 * Runs the game loop and governs the life of scene objects: it creates, clones, activates, finds
 * and destroys them. frame() advances time, runs due scene loads and fixed steps, then update,
 * scheduled calls and late update, and leaves queued destruction and saving for the end.
 * Activation flows down the tree through refreshActive, which wakes behaviours and puts them in
 * the dispatch lists that runPhase walks. Scenes being built and the template scene are not live,
 * so activeChanged leaves their roots asleep. hierarchyRevision_ counts structural changes and
 * tells the tag cache when to start over.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <ctime>
#include <functional>
#include <unordered_map>

#include "platform/Log.h"

namespace lh {

// --- dispatch lists -----------------------------------------------------------
// Removal leaves a hole so that a list can change while it is being walked;
// holes are squeezed out at the end of the frame.

void Engine::DispatchList::add(Behaviour& b) {
  // slot names the Behaviour member in which this list keeps its index, so one behaviour can sit
  // in several lists at once. An index of 0 or more means it is already here, and a second add
  // does nothing.
  if (b.*slot >= 0) return;
  b.*slot = static_cast<int>(items.size());
  items.push_back(&b);
}

void Engine::DispatchList::remove(Behaviour& b) {
  const int i = b.*slot;
  if (i < 0) return;
  items[static_cast<std::size_t>(i)] = nullptr;
  b.*slot = -1;
  ++holes;
}

// Slides live entries down in order and rewrites their slots: [a, null, c] becomes [a, c], and c's
// slot goes from 2 to 1. It must not run during a walk by index, because entries would move under
// it.
void Engine::DispatchList::compact() {
  if (holes == 0) return;
  std::size_t w = 0;
  for (Behaviour* b : items) {
    if (!b) continue;
    b->*slot = static_cast<int>(w);
    items[w++] = b;
  }
  items.resize(w);
  holes = 0;
}

// --- construction -------------------------------------------------------------

Engine::Engine(EngineConfig config)
    : table_(std::make_shared<ObjectTable>()),
      scheduler_(time_),
      scenes_(*this),
      save_(std::make_unique<SaveStore>(config.savePath)),
      random_(config.randomSeed),
      persistent_(std::make_unique<Scene>(-1, "DontDestroyOnLoad")),
      templates_(std::make_unique<Scene>(-1, "Templates")) {
  // There is always an active scene, as in the editor, so that objects made in
  // code before any load have somewhere to live.
  loaded_.push_back(std::make_unique<Scene>(-1, "Untitled"));
}

Engine::~Engine() {
  // Scheduled work stops first, then loaded scenes and kept objects go through destroyNow with
  // their callbacks. The modules are cleared last because callDestroy still reports each object to
  // them. Template roots are dropped directly, without callbacks.
  scheduler_.stopEverything();
  unloadAllScenes();
  // destroyNow takes each root out of the list.
  while (!persistent_->roots_.empty()) destroyNow(*persistent_->roots_.back());
  templates_->roots_.clear();
  unbuiltTemplates_.clear();
  templateSource_ = nullptr;
  modules_.clear();
}

// --- the frame ----------------------------------------------------------------

template <class Call>
void Engine::runPhase(DispatchList& list, const char* name, Call call) {
  ++iterating_;
  // Behaviours added during the walk wait for the next frame.
  const std::size_t n = list.items.size();
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = list.items[i];
    // A null entry was removed, perhaps earlier in this same walk. A behaviour whose start has not
    // run yet is passed over until flushStarts has called it.
    if (b && b->started_) guarded(b, name, [&] { call(*b); });
  }
  --iterating_;
}

namespace {
// The main thread's own CPU time: what a frame cost, without the spells in
// which other processes had the core (on a shared machine those swamp the
// p99 of a wall clock, and a player's device has no such neighbours).
struct FrameClock {
  using time_point = double;
  static double now() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
  }
};
double secondsSince(FrameClock::time_point t) { return FrameClock::now() - t; }
}  // namespace

void Engine::frame(float unscaledDeltaTime) {
  const auto frameStart = frameTiming_ ? FrameClock::now() : FrameClock::time_point{};
  double physicsSeconds = 0.0;
  // A negative step counts as zero, so it cannot move unscaled time backwards.
  const float dt = std::max(0.0f, unscaledDeltaTime);
  ++time_.frameCount_;
  time_.unscaledDeltaTime_ = dt;
  time_.unscaledTime_ += dt;
  // The cap is applied before the scale. After a long stall the game advances by at most the
  // maximum times timeScale_, which also bounds the fixed steps this frame adds;
  // unscaledDeltaTime_ keeps the uncapped value.
  time_.deltaTime_ = std::min(dt, Time::kMaximumDeltaTime) * time_.timeScale_;
  time_.time_ += time_.deltaTime_;

  scenes_.runDueLoads();

  time_.fixedAccumulator_ += time_.deltaTime_;
  constexpr double kStep = Time::kFixedDeltaTime;
  // Runs as many whole steps as the accumulated time holds and carries the rest over: with a step
  // of 0.02, an accumulator of 0.05 gives two steps and leaves 0.01. The small tolerance keeps
  // rounding error from postponing a step that is due.
  while (time_.fixedAccumulator_ + 1e-9 >= kStep) {
    time_.fixedAccumulator_ -= kStep;
    time_.fixedTime_ += kStep;
    time_.inFixedStep_ = true;
    // Inside the loop, so that a behaviour enabled during one step gets its start before its first
    // fixedUpdate in the next.
    flushStarts();
    runPhase(fixedUpdates_, "fixedUpdate", [](Behaviour& b) { b.fixedUpdate(); });
    const auto physicsStart = frameTiming_ ? FrameClock::now() : FrameClock::time_point{};
    for (auto& m : modules_) m->fixedStep(Time::kFixedDeltaTime);
    if (frameTiming_) physicsSeconds += secondsSince(physicsStart);
    time_.inFixedStep_ = false;
  }

  flushStarts();
  runPhase(updates_, "update", [](Behaviour& b) { b.update(); });
  for (auto& m : modules_) m->afterUpdate();

  // Scheduled calls run between update and lateUpdate, so lateUpdate sees what they changed in the
  // same frame.
  scheduler_.runDueInvokes();
  scheduler_.runDueRoutines();

  flushStarts();
  runPhase(lateUpdates_, "lateUpdate", [](Behaviour& b) { b.lateUpdate(); });
  for (auto& m : modules_) m->afterLateUpdate();

  flushStarts();
  // Objects passed to destroy() during the phases above stay in place until here, so the rest of
  // the frame's callbacks can still reach them.
  runPendingDestroys();
  scenes_.finishBackgroundLoads();
  // Flushed a second time for behaviours that were enabled by the destruction callbacks or by
  // loads that have just finished.
  flushStarts();
  for (auto& m : modules_) m->endFrame();
  const auto saveStart = frameTiming_ ? FrameClock::now() : FrameClock::time_point{};
  // Comes after destruction and the modules' endFrame, so that values stored by those callbacks
  // are in before the frame is committed.
  save_->commitFrame();
  const double savingSeconds = frameTiming_ ? secondsSince(saveStart) : 0.0;
  device_.endFrame();
  // No phase is walking the lists at this point, so entries may change index. pendingStarts_ needs
  // no compacting because flushStarts empties it.
  updates_.compact();
  fixedUpdates_.compact();
  lateUpdates_.compact();
  if (frameTiming_) {
    lastFrame_.physics = physicsSeconds;
    lastFrame_.saving = savingSeconds;
    // Logic is what remains: a frame of 9 ms with 2 ms of physics and 1 ms of saving reports 6 ms.
    // The clamp keeps clock rounding from producing a negative figure.
    lastFrame_.logic = std::max(0.0, secondsSince(frameStart) - physicsSeconds - savingSeconds);
    lastFrame_.drawing = 0.0;
  }
}

void Engine::flushStarts() {
  auto& items = pendingStarts_.items;
  if (items.empty()) return;
  // The size is read again on each pass because start may enable more behaviours; they are
  // appended and handled in this same flush. By the end each entry has been visited, so the list
  // can be cleared outright.
  for (std::size_t i = 0; i < items.size(); ++i) {
    Behaviour* b = items[i];
    if (!b) continue;
    pendingStarts_.remove(*b);
    if (b->started_ || !b->inEnabledState_) continue;
    // Set before the call, so a behaviour that disables and enables itself inside start is not
    // queued for a second one.
    b->started_ = true;
    guarded(b, "start", [&] { b->start(); });
  }
  items.clear();
  pendingStarts_.holes = 0;
}

void Engine::setApplicationPaused(bool paused) {
  // Targets are collected as handles before the first callback runs. A callback may destroy a
  // later target, and its handle then yields null instead of a dangling pointer.
  std::vector<Handle<Behaviour>> targets;
  forEachLoadedRoot([&](GameObject& root) {
    for (Behaviour* b : root.getComponentsInChildren<Behaviour>())
      if (b->isActiveAndEnabled()) targets.emplace_back(b);
  });
  for (auto& h : targets)
    if (Behaviour* b = h.get()) guarded(b, "onApplicationPause", [&] { b->onApplicationPause(paused); });
}

// --- lifecycle ----------------------------------------------------------------

bool Engine::isLiveRoot(const GameObject& go) const {
  // Objects under a root that is not live are never made active by activeChanged, which keeps
  // templates and half-built scenes from waking.
  return go.scene_ && go.scene_ != templates_.get() && !go.scene_->building_;
}

void Engine::refreshActive(GameObject& go, bool parentActive) {
  // Counted before the early return, because callers also come here after linking a new or moved
  // object, when the tree has changed even if the active state has not.
  ++hierarchyRevision_;
  const bool should = parentActive && go.activeSelf_;
  // An unchanged object ends the descent. When a parent wakes and its child has activeSelf_ false,
  // the child stays inactive and the grandchildren are not visited.
  if (should == go.activeInHierarchy_) return;
  go.activeInHierarchy_ = should;
  // Callbacks may change the hierarchy under us: walk by index and stop as
  // soon as this object is no longer in the state being applied.
  if (should) {
    for (std::size_t i = 0; i < go.components_.size() && go.activeInHierarchy_; ++i)
      activateComponent(*go.components_[i]);
    for (std::size_t i = 0; i < go.children_.size() && go.activeInHierarchy_; ++i)
      refreshActive(*go.children_[i], true);
  } else {
    for (std::size_t i = 0; i < go.components_.size() && !go.activeInHierarchy_; ++i) {
      if (auto* b = go.components_[i]->asBehaviour()) {
        // Scheduled work is stopped before onDisable runs. Deactivating an object makes this call,
        // whereas switching off a single behaviour goes straight to exitEnabled without it.
        scheduler_.stopAll(*b);
        exitEnabled(*b);
      }
    }
    for (std::size_t i = 0; i < go.children_.size() && !go.activeInHierarchy_; ++i)
      refreshActive(*go.children_[i], false);
  }
}

void Engine::activateComponent(Component& c) {
  auto* b = c.asBehaviour();
  if (!b || b->destroyed_) return;
  // awake runs once in a behaviour's life, and even when the behaviour is disabled, since enabled_
  // is not looked at until afterwards. The flag is set first so that a nested activation cannot
  // repeat it.
  if (!b->awoken_) {
    b->awoken_ = true;
    guarded(b, "awake", [&] { b->awake(); });
  }
  // Everything is tested again because awake may have disabled the behaviour or deactivated its
  // object. It may also have entered the enabled state through a nested call, and then onEnable
  // must not run twice.
  if (b->enabled_ && !b->inEnabledState_ && b->gameObject().activeInHierarchy_ && !b->destroyed_) enterEnabled(*b);
}

void Engine::enterEnabled(Behaviour& b) {
  // State and list entries are in place before onEnable, so a behaviour that disables itself there
  // is taken out properly by exitEnabled. Start is queued just for behaviours that have not had
  // one, so enabling again later does not repeat it.
  b.inEnabledState_ = true;
  if (b.phases_.update) updates_.add(b);
  if (b.phases_.fixedUpdate) fixedUpdates_.add(b);
  if (b.phases_.lateUpdate) lateUpdates_.add(b);
  if (!b.started_) pendingStarts_.add(b);
  guarded(&b, "onEnable", [&] { b.onEnable(); });
}

void Engine::exitEnabled(Behaviour& b) {
  if (!b.inEnabledState_) return;
  // Cleared before onDisable, so a nested exit returns at once. The lists are not checked against
  // phases_, since removing a behaviour that is not in a list does nothing.
  b.inEnabledState_ = false;
  updates_.remove(b);
  fixedUpdates_.remove(b);
  lateUpdates_.remove(b);
  pendingStarts_.remove(b);
  guarded(&b, "onDisable", [&] { b.onDisable(); });
}

void Engine::componentAdded(Component& c) {
  ++hierarchyRevision_;
  if (c.gameObject().activeInHierarchy_) activateComponent(c);
}

void Engine::activeChanged(GameObject& go) {
  // A child takes its state from its parent and a root from its scene, so callers must set parent_
  // or scene_ before calling this.
  const bool parentActive = go.parent_ ? go.parent_->activeInHierarchy_ : isLiveRoot(go);
  refreshActive(go, parentActive);
}

void Engine::parentChanged(GameObject& go) {
  activeChanged(go);
  for (auto& m : modules_) m->parentChanged(go);
}

void Engine::layerChanged(GameObject& go) {
  for (auto& m : modules_) m->layerChanged(go);
}

// The id is queued, not the pointer, because the transform may be destroyed before
// takeMovedTransforms collects it.
void Engine::transformMoved(const Transform& t) { movedTransforms_.push_back(t.id()); }

void Engine::takeMovedTransforms(std::vector<Transform*>& out) {
  out.clear();
  for (ObjectTable::Id id : movedTransforms_) {
    // A destroyed transform's slot reads empty (or names a later object of another generation).
    if (auto* t = static_cast<Transform*>(table_->find(id))) {
      t->queued_ = false;
      out.push_back(t);
    }
  }
  movedTransforms_.clear();
}

void Engine::behaviourEnabledChanged(Behaviour& b) {
  // Under an inactive object the new flag is just remembered; activateComponent reads it when the
  // object becomes active.
  if (!b.gameObject().activeInHierarchy_ || b.destroyed_) return;
  if (b.enabled_) {
    activateComponent(b);
  } else {
    exitEnabled(b);
  }
}

const OpInfo* Engine::findOperation(const Object& target, std::string_view name) const {
  const TypeInfo* ti = types_.typeOf(target);
  const OpInfo* op = ti ? ti->op(name) : nullptr;
  // Both an unregistered type and an unknown name end here, so callers need to test for null but
  // not log.
  if (!op) {
    std::string where = target.typeName();
    if (auto* c = dynamic_cast<const Component*>(&target)) where += " on '" + c->gameObject().path() + "'";
    Log::error(where + " has no operation named '" + std::string(name) + "'");
  }
  return op;
}

// --- creating and copying -------------------------------------------------------

std::unique_ptr<GameObject> Engine::newObjectOwned(std::string name) {
  std::unique_ptr<GameObject> go(new GameObject(*this, std::move(name)));
  go->attach(table_);
  go->transform_->attach(table_);
  return go;
}

GameObject& Engine::createObject(std::string name, GameObject* parent) {
  auto owned = newObjectOwned(std::move(name));
  GameObject& go = *owned;
  if (parent) {
    go.parent_ = parent;
    parent->children_.push_back(std::move(owned));
  } else {
    Scene* s = activeScene();
    // With no scene loaded, the new root goes to the kept objects instead.
    go.scene_ = s ? s : persistent_.get();
    go.scene_->roots_.push_back(std::move(owned));
  }
  // Runs after the object is linked into the tree, because its active state is worked out from its
  // parent or scene.
  activeChanged(go);
  return go;
}

GameObject& Engine::createObjectIn(Scene& scene, std::string name) {
  auto owned = newObjectOwned(std::move(name));
  GameObject& go = *owned;
  go.scene_ = &scene;
  scene.roots_.push_back(std::move(owned));
  activeChanged(go);
  return go;
}

std::unique_ptr<GameObject> Engine::cloneTree(const GameObject& original) {
  // The copy takes two passes. The first builds the tree and records which copy stands for which
  // original; the second copies registered fields, so a reference to an object copied later can
  // also be resolved. The result belongs to no scene or parent until place links it in.
  std::unordered_map<const Object*, Object*> copies;
  std::vector<std::pair<const Component*, Component*>> components;

  std::function<std::unique_ptr<GameObject>(const GameObject&)> copy = [&](const GameObject& src) {
    auto dst = newObjectOwned(src.name());
    dst->tag_ = src.tag_;
    dst->layer_ = src.layer_;
    dst->activeSelf_ = src.activeSelf_;
    Transform& t = dst->transform();
    t.setLocalPosition(src.transform().localPosition());
    t.setLocalRotation(src.transform().localRotation());
    t.setLocalScale(src.transform().localScale());
    copies[&src] = dst.get();
    copies[&src.transform()] = &t;
    // Starts at 1 because the transform, the first component, came with the new object and had its
    // values copied above.
    for (std::size_t i = 1; i < src.components_.size(); ++i) {
      const Component& c = *src.components_[i];
      const TypeInfo* ti = types_.typeOf(c);
      if (!ti || !ti->create) {
        Log::error("cannot copy " + c.typeName() + " on '" + src.path() + "': the type is not registered");
        continue;
      }
      Component& nc = ti->create(*dst);
      // Written directly instead of through setEnabled, so that the engine is not told about a
      // copy that is still being put together.
      if (auto* sb = c.asBehaviour()) static_cast<Behaviour&>(nc).enabled_ = sb->enabled_;
      copies[&c] = &nc;
      components.emplace_back(&c, &nc);
    }
    for (const auto& ch : src.children_) {
      auto childCopy = copy(*ch);
      childCopy->parent_ = dst.get();
      dst->children_.push_back(std::move(childCopy));
    }
    return dst;
  };
  auto root = copy(original);
  root->name_ = original.name() + "(Clone)";

  std::function<void(Value&)> remap = [&](Value& v) {
    if (auto* h = std::get_if<AnyHandle>(&v.v)) {
      auto it = copies.find(h->get());
      // A reference into the copied tree moves to the copy: a component that points at its own
      // child ends up pointing at the clone's child. A target outside the tree is not in copies
      // and stays as it was.
      if (it != copies.end()) *h = AnyHandle(it->second);
    } else if (auto* list = std::get_if<ValueList>(&v.v)) {
      for (Value& e : *list) remap(e);
    }
  };
  for (auto [src, dst] : components) {
    const TypeInfo* ti = types_.typeOf(*src);
    for (const auto& [name, f] : ti->fields) {
      Value v = f.get(*src);
      remap(v);
      if (!f.set(*dst, v)) Log::error("cannot copy field '" + name + "' of " + src->typeName());
    }
  }
  return root;
}

GameObject* Engine::place(std::unique_ptr<GameObject> copy, GameObject* parent) {
  // Links the copy without activating it, so callers can set its pose first and must then call
  // activeChanged.
  GameObject* raw = copy.get();
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(std::move(copy));
  } else {
    Scene* s = activeScene();
    raw->scene_ = s ? s : persistent_.get();
    raw->scene_->roots_.push_back(std::move(copy));
  }
  return raw;
}

GameObject* Engine::instantiate(const GameObject& original) {
  // Has to happen before the pose is read on the next line, as the fill function may set it. The
  // call inside the other overload then finds nothing left to build.
  buildDeclaredTemplate(original);
  return instantiate(original, original.transform().pose(), nullptr);
}

GameObject* Engine::instantiate(const GameObject& original, const Pose& pose, GameObject* parent) {
  buildDeclaredTemplate(original);
  GameObject* go = place(cloneTree(original), parent);
  // Set before activeChanged, so awake and onEnable already see the final position.
  go->transform().setPositionAndRotation(pose.position, pose.rotation);
  activeChanged(*go);
  return go;
}

GameObject* Engine::instantiate(const GameObject& original, GameObject& parent, bool worldPositionStays) {
  buildDeclaredTemplate(original);
  const Pose world = original.transform().pose();
  GameObject* go = place(cloneTree(original), &parent);
  // Otherwise the clone keeps the local pose copied from the original, now relative to its new
  // parent.
  if (worldPositionStays) go->transform().setPositionAndRotation(world.position, world.rotation);
  activeChanged(*go);
  return go;
}

GameObject* Engine::instantiate(std::string_view templateName, const Pose& pose) {
  GameObject* t = findTemplate(templateName);
  if (!t) {
    Log::error("no template named '" + std::string(templateName) + "'");
    return nullptr;
  }
  return instantiate(*t, pose);
}

GameObject* Engine::instantiateTemplate(std::string_view templateName) {
  GameObject* t = findTemplate(templateName);
  if (!t) {
    Log::error("no template named '" + std::string(templateName) + "'");
    return nullptr;
  }
  return instantiate(*t);
}

GameObject& Engine::defineTemplate(std::string name) {
  auto owned = newObjectOwned(name);
  GameObject& go = *owned;
  // Belonging to the template scene means the root is not live, so components added to it do not
  // wake.
  go.scene_ = templates_.get();
  templates_->roots_.push_back(std::move(owned));
  if (templateByName_.count(name)) Log::warning("template '" + name + "' is defined again; the new one replaces it");
  templateByName_[name] = &go;
  return go;
}

GameObject& Engine::declareTemplate(std::string name, std::function<void(GameObject& root)> fill) {
  GameObject& root = defineTemplate(std::move(name));
  // Filling is put off until the template is first looked up with findTemplate or instantiated.
  // The map is keyed by the root's address, so destroyNow must erase the entry with the root.
  unbuiltTemplates_[&root] = {&root, std::move(fill)};
  return root;
}

void Engine::setTemplateSource(std::function<void(std::string_view name)> source) { templateSource_ = std::move(source); }

GameObject* Engine::templateRoot(std::string_view name) {
  const std::string key(name);
  auto it = templateByName_.find(key);
  if (it != templateByName_.end()) return it->second;
  if (!templateSource_) return nullptr;
  // The source is expected to define the template during this call, so the name is looked up again
  // afterwards; null means that it did not.
  templateSource_(name);
  it = templateByName_.find(key);
  return it == templateByName_.end() ? nullptr : it->second;
}

GameObject* Engine::findTemplate(std::string_view name) {
  GameObject* root = templateRoot(name);
  if (root) buildDeclaredTemplate(*root);
  return root;
}

void Engine::buildDeclaredTemplate(const GameObject& root) {
  auto it = unbuiltTemplates_.find(&root);
  // Templates that are already filled, and objects that were never declared, end here, so
  // instantiate can call this for whatever it is given.
  if (it == unbuiltTemplates_.end()) return;
  // Out of the list before it runs: the template may refer to itself.
  UnbuiltTemplate pending = std::move(it->second);
  unbuiltTemplates_.erase(it);
  pending.fill(*pending.root);
}

bool Engine::isTemplate(const GameObject& go) const { return go.scene() == templates_.get(); }

// --- destroying -----------------------------------------------------------------

void Engine::destroy(Object& target, float delay) {
  if (dynamic_cast<Transform*>(&target)) {
    Log::error("a transform cannot be destroyed on its own; destroy its object ('" + target.name() + "')");
    return;
  }
  if (delay > 0.0f) {
    // Due in scaled game time: a delay of 2.5 requested at time 10 falls due at 12.5, and waits
    // longer if timeScale_ is lowered.
    delayedDestroys_.push_back({AnyHandle(&target), time_.time() + delay});
    return;
  }
  pendingDestroys_.emplace_back(&target);
}

void Engine::runPendingDestroys() {
  const double now = time_.time();
  for (auto it = delayedDestroys_.begin(); it != delayedDestroys_.end();) {
    // The target was destroyed by other means before its time came, so the request is dropped.
    if (it->target.isEmpty()) {
      it = delayedDestroys_.erase(it);
    } else if (it->due <= now + 1e-7) {
      pendingDestroys_.push_back(it->target);
      it = delayedDestroys_.erase(it);
    } else {
      ++it;
    }
  }
  // OnDestroy may destroy more; keep going until nothing is pending.
  while (!pendingDestroys_.empty()) {
    std::vector<AnyHandle> batch;
    // Swapping empties the shared list first, so requests made by onDestroy collect there for the
    // next round and do not disturb this loop. An object listed twice is found gone the second
    // time.
    batch.swap(pendingDestroys_);
    for (const AnyHandle& h : batch) {
      Object* o = h.get();
      if (!o) continue;
      if (auto* go = dynamic_cast<GameObject*>(o)) {
        destroyNow(*go);
      } else if (auto* c = dynamic_cast<Component*>(o)) {
        destroyComponentNow(*c);
      }
    }
  }
}

void Engine::callDestroy(GameObject& go) {
  // Modules hear of the object before its onDestroy callbacks run, and a parent is handled before
  // its children.
  for (auto& m : modules_) m->objectDestroyed(go);
  for (std::size_t i = 0; i < go.components_.size(); ++i) {
    if (auto* b = go.components_[i]->asBehaviour()) {
      if (b->destroyed_) continue;
      // Marked before the callback so that activateComponent will not wake it again. onDestroy is
      // reserved for behaviours that had their awake.
      b->destroyed_ = true;
      scheduler_.stopAll(*b);
      if (b->awoken_) guarded(b, "onDestroy", [&] { b->onDestroy(); });
    }
  }
  for (std::size_t i = 0; i < go.children_.size(); ++i) callDestroy(*go.children_[i]);
}

void Engine::destroyNow(GameObject& go) {
  if (go.pendingDestroy_) return;
  // Keeps a nested request for the same object from starting over. The order below gives onDisable
  // first, then onDestroy, and frees the memory last.
  go.pendingDestroy_ = true;
  refreshActive(go, false);
  callDestroy(go);
  if (isTemplate(go)) {
    // Matched by address, not by name, because a later template may have taken over the name and
    // must keep it.
    std::erase_if(templateByName_, [&go](const auto& kv) { return kv.second == &go; });
    unbuiltTemplates_.erase(&go);
  }
  // Taken out of the owner's list before it is freed, so destructors do not run while that list is
  // being modified.
  std::unique_ptr<GameObject> owned = detachFromOwner(go);
  owned.reset();
  // Again once it is gone: onDestroy may have looked it up meanwhile.
  ++hierarchyRevision_;
}

void Engine::destroyComponentNow(Component& c) {
  GameObject& go = c.gameObject();
  if (auto* b = c.asBehaviour()) {
    if (b->destroyed_) return;
    scheduler_.stopAll(*b);
    // Goes before destroyed_ is set and before onDestroy, so the component leaves the dispatch
    // lists and gets its onDisable while still attached.
    exitEnabled(*b);
    b->destroyed_ = true;
    if (b->awoken_) guarded(b, "onDestroy", [&] { b->onDestroy(); });
  }
  auto& comps = go.components_;
  auto it = std::find_if(comps.begin(), comps.end(), [&](const auto& p) { return p.get() == &c; });
  // Erasing the owning pointer frees the component; c must not be used after this.
  if (it != comps.end()) comps.erase(it);
  ++hierarchyRevision_;
}

std::unique_ptr<GameObject> Engine::detachFromOwner(GameObject& go) {
  auto take = [&](std::vector<std::unique_ptr<GameObject>>& v) -> std::unique_ptr<GameObject> {
    auto it = std::find_if(v.begin(), v.end(), [&](const auto& p) { return p.get() == &go; });
    if (it == v.end()) return nullptr;
    // Ownership moves out before the erase, which then removes an empty pointer and leaves the
    // object alive for the caller.
    auto owned = std::move(*it);
    v.erase(it);
    return owned;
  };
  std::unique_ptr<GameObject> owned;
  if (go.parent_) {
    owned = take(go.parent_->children_);
  } else if (go.scene_) {
    owned = take(go.scene_->roots_);
  }
  go.parent_ = nullptr;
  go.scene_ = nullptr;
  return owned;
}

void Engine::dontDestroyOnLoad(GameObject& root) {
  if (root.parent_) {
    Log::warning("'" + root.path() + "' cannot survive scene loads: only root objects can");
    return;
  }
  if (root.scene_ == persistent_.get() || root.scene_ == templates_.get()) return;
  auto owned = detachFromOwner(root);
  if (!owned) return;
  // Moves the root without callbacks or a change of active state. unloadAllScenes walks loaded_,
  // which does not hold this scene, so the object survives a load.
  root.scene_ = persistent_.get();
  persistent_->roots_.push_back(std::move(owned));
  ++hierarchyRevision_;
}

// --- finding ---------------------------------------------------------------------

GameObject* Engine::findWithTag(std::string_view tag) const {
  const std::vector<GameObject*>& all = taggedObjects(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> Engine::findGameObjectsWithTag(std::string_view tag) const { return taggedObjects(tag); }

// Behaviours ask for tagged objects every frame; the walk over every object
// is kept until the hierarchy changes (which also means none of the objects
// kept was destroyed).
const std::vector<GameObject*>& Engine::taggedObjects(std::string_view tag) const {
  if (taggedRevision_ != hierarchyRevision_) {
    tagged_.clear();
    taggedRevision_ = hierarchyRevision_;
  }
  // An empty result is kept too, so a tag nobody carries is not searched for again until the
  // revision changes. The reference points into tagged_, and a lookup after a hierarchy change
  // clears it, so callers should not hold on to it.
  if (auto it = tagged_.find(tag); it != tagged_.end()) return it->second;
  std::vector<GameObject*> out;
  std::function<void(GameObject&)> walk = [&](GameObject& g) {
    // An inactive object hides its whole subtree, since nothing below it can be active.
    if (!g.activeInHierarchy_) return;
    if (g.compareTag(tag)) out.push_back(&g);
    for (auto& c : g.children_) walk(*c);
  };
  forEachLoadedRoot(walk);
  return tagged_.emplace(std::string(tag), std::move(out)).first->second;
}

GameObject* Engine::find(std::string_view nameOrPath) const {
  GameObject* found = nullptr;
  const auto slash = nameOrPath.find('/');
  if (slash != std::string_view::npos) {
    // For "Canvas/Panel/Title" the root must be named "Canvas", and "Panel/Title" is then looked
    // up beneath it. A plain name is matched at every depth instead, parents before children.
    const std::string_view rootName = nameOrPath.substr(0, slash);
    forEachLoadedRoot([&](GameObject& root) {
      if (found || root.name() != rootName) return;
      GameObject* g = root.find(nameOrPath.substr(slash + 1));
      if (g && g->activeInHierarchy_) found = g;
    });
    return found;
  }
  std::function<void(GameObject&)> walk = [&](GameObject& g) {
    if (found || !g.activeInHierarchy_) return;
    if (g.name() == nameOrPath) {
      found = &g;
      return;
    }
    for (auto& c : g.children_) walk(*c);
  };
  forEachLoadedRoot(walk);
  return found;
}

// --- scenes ----------------------------------------------------------------------

std::vector<Scene*> Engine::loadedScenes() const {
  std::vector<Scene*> out;
  for (const auto& s : loaded_) out.push_back(s.get());
  return out;
}

Scene* Engine::activeScene() const { return loaded_.empty() ? nullptr : loaded_.front().get(); }

void Engine::unloadAllScenes() {
  for (auto& s : loaded_) {
    while (!s->roots_.empty()) {
      // Taken from the back until none are left, because callbacks may add or move roots while the
      // scene empties.
      GameObject& root = *s->roots_.back();
      destroyNow(root);
    }
  }
  loaded_.clear();
  ++hierarchyRevision_;
}

bool Engine::buildScene(int buildIndex, const BuildEntry& entry, LoadMode mode) {
  // The new scene is built off to the side, before the old ones are unloaded, so a failed build
  // leaves the current scenes running.
  auto scene = std::make_unique<Scene>(buildIndex, entry.name);
  scene->building_ = true;
  bool ok = false;
  // ok stays false when the entry has no build function or when the function reports failure.
  guarded(nullptr, "loading scene '" + entry.name + "'", [&] { ok = entry.build && entry.build(*this, *scene); });
  if (!ok) {
    Log::error("scene '" + entry.name + "' could not be built and is not loaded");
    // Nothing of it ever went live, so its objects leave without callbacks.
    scene->roots_.clear();
    return false;
  }
  if (mode == LoadMode::Single) unloadAllScenes();
  Scene& s = *scene;
  loaded_.push_back(std::move(scene));
  ++hierarchyRevision_;
  // From here the roots count as live, so the activeChanged calls below can wake them; while the
  // flag was set they stayed asleep.
  s.building_ = false;
  // A root's awake may change the list (move itself to the kept objects,
  // destroy or make others), so the roots are taken first and each is
  // visited once. One made meanwhile woke when it was made.
  std::vector<Handle<GameObject>> roots;
  roots.reserve(s.roots_.size());
  for (const auto& r : s.roots_) roots.emplace_back(*r);
  // A handle that no longer resolves belongs to a root destroyed meanwhile, and is skipped.
  for (const Handle<GameObject>& r : roots)
    if (GameObject* go = r.get()) activeChanged(*go);
  return true;
}

}  // namespace lh
