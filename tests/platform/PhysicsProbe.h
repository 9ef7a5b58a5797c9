/*
 * Turns each trigger or collision callback into a line such as "Zone:enter:Mover", receiver first,
 * and appends it to one journal shared by the probes, so the order of calls across objects is kept
 * too.
 */
#pragma once
// Records the physics messages an object receives, with the fixed step they came in.
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace lh::test {

class PhysicsProbe : public Behaviour {
  LH_COMPONENT(PhysicsProbe)

 public:
  // Borrowed, not owned; while it is null, messages are dropped.
  static inline std::vector<std::string>* journal = nullptr;

  void onTriggerEnter(Collider& other) override { note("enter", other); }
  void onTriggerStay(Collider& other) override { note("stay", other); }
  void onTriggerExit(Collider& other) override { note("exit", other); }
  void onCollisionEnter(const Collision& c) override {
    if (journal) journal->push_back(gameObject().name() + ":hit:" + c.collider->gameObject().name());
  }

 private:
  void note(const char* what, Collider& other) {
    if (journal) journal->push_back(gameObject().name() + ":" + what + ":" + other.gameObject().name());
  }
};

}  // namespace lh::test
