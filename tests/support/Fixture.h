#pragma once
// Small scenes built in code, stepped by hand.
#include <stdexcept>
#include <string>
#include <vector>

#include "app/core/HeadlessHost.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace lh::test {

// The object a lookup must have found; a missing one fails the test (as an
// exception) instead of dereferencing null.
template <class T>
T& need(T* p, const char* what = "object") {
  if (!p) throw std::runtime_error(std::string("missing ") + what);
  return *p;
}

class Fixture {
 public:
  explicit Fixture(float frameTime = 1.0f / 60.0f) : host_(EngineConfig{}, frameTime) { Log::setConsole(false); }
  ~Fixture() { Log::setConsole(true); }

  Engine& engine() { return host_.engine(); }
  HeadlessHost& host() { return host_; }

  GameObject& object(const std::string& name, GameObject* parent = nullptr) {
    return engine().createObject(name, parent);
  }
  void step(int frames = 1) { host_.step(frames); }
  void advance(double seconds) { host_.advance(seconds); }
  double now() { return engine().time().time(); }

  // Registers T (once) so that calls by name and copies can reach it.
  template <class T>
  void registerType() {
    if (!engine().types().find(T::kTypeName)) engine().types().add<T>();
  }

  LogCapture log;

 private:
  HeadlessHost host_;
};

}  // namespace lh::test
