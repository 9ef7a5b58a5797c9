#pragma once
// How a behaviour reaches one of a folder above its own without including it
// (docs/architecture.md): by the name the other class is registered under, or
// through a small interface of the lower folder that the other class
// implements. Either way the last one found wins, as the last one started
// wins its own `instance`; one on a hidden object counts only when there is
// no other.
#include <string>
#include <string_view>

#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Value.h"

namespace lh::game {

Behaviour* liveBehaviour(const Engine& engine, std::string_view typeName);

// The live behaviour that implements the interface I.
template <class I>
I* findLive(const Engine& engine) {
  I* found = nullptr;
  I* hidden = nullptr;
  for (Behaviour* b : engine.findObjectsOfType<Behaviour>(true)) {
    I* i = dynamic_cast<I*>(b);
    if (!i) continue;
    (b->gameObject().activeInHierarchy() ? found : hidden) = i;
  }
  return found ? found : hidden;
}

// The first component of the object registered under that name, or null.
Component* componentNamed(const GameObject& go, std::string_view typeName);

// A registered setting of the live behaviour of that type; empty when there is none.
Value readLive(const Engine& engine, std::string_view typeName, std::string_view field);

// The scene object a registered reference setting of the live behaviour of
// that type points at; null (and one error line naming the caller) when it
// cannot be reached.
GameObject* liveObject(Engine& engine, std::string_view typeName, std::string_view field, const std::string& caller);

}  // namespace lh::game
