#pragma once
// How a behaviour reaches one of a folder above its own (the driving school's
// controllers, say) without including it: by the name the other class's
// settings are registered under. The last one found wins, as the last one
// started wins its own `instance`; one on a hidden object counts only when
// there is no other.
#include <string>
#include <string_view>

#include "platform/Value.h"

namespace lh {

class Behaviour;
class Engine;
class GameObject;

namespace game {

Behaviour* liveBehaviour(const Engine& engine, std::string_view typeName);

// A registered setting of the live behaviour of that type; empty when there is none.
Value readLive(const Engine& engine, std::string_view typeName, std::string_view field);

// The scene object a registered reference setting of the live behaviour of
// that type points at; null (and one error line naming the caller) when it
// cannot be reached.
GameObject* liveObject(Engine& engine, std::string_view typeName, std::string_view field, const std::string& caller);

}  // namespace game
}  // namespace lh
