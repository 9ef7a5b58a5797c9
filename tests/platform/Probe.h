#pragma once
// A behaviour that writes each callback it receives into a shared journal.
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/TypeRegistry.h"

namespace lh::test {

using Journal = std::vector<std::string>;

class Probe : public Behaviour {
  LH_COMPONENT(Probe)

 public:
  // Shared by every probe of a test (copies made by instantiate write to it too).
  static inline Journal* journal = nullptr;
  std::string label;
  Handle<GameObject> target;
  std::vector<Handle<Probe>> friends;
  int counter = 0;

  static void reflect(TypeBuilder<Probe>& t) {
    t.field("label", &Probe::label)
        .field("target", &Probe::target)
        .field("friends", &Probe::friends)
        .field("counter", &Probe::counter)
        .op("Tick", &Probe::Tick)
        .op("Add", &Probe::Add)
        .op("Wave", &Probe::Wave);
  }

  void Tick() { note("Tick"); }
  void Add(int n) { counter += n; }
  Routine Wave() {
    note("wave:start");
    co_await seconds(1.0);
    note("wave:end");
  }

  void awake() override { note("awake"); }
  void onEnable() override { note("onEnable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void lateUpdate() override { note("lateUpdate"); }
  void fixedUpdate() override { note("fixedUpdate"); }
  void onDisable() override { note("onDisable"); }
  void onDestroy() override { note("onDestroy"); }

  void note(const std::string& what) {
    if (journal) journal->push_back((label.empty() ? gameObject().name() : label) + ":" + what);
  }
};

// Only the callbacks that every test cares about (no per-frame noise).
class Quiet : public Behaviour {
  LH_COMPONENT(Quiet)

 public:
  static inline Journal* journal = nullptr;
  void awake() override { note("awake"); }
  void onEnable() override { note("onEnable"); }
  void start() override { note("start"); }
  void onDisable() override { note("onDisable"); }
  void onDestroy() override { note("onDestroy"); }
  void note(const std::string& what) {
    if (journal) journal->push_back(gameObject().name() + ":" + what);
  }
};

}  // namespace lh::test
