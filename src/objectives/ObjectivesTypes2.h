#pragma once
// Registration of the destination, checkpoint, stop and fail-volume behaviours,
// and the few functions they share.
#include <string>
#include <string_view>

#include "platform/Value.h"

namespace lh {

class Behaviour;
class Collider;
class Engine;
class TypeRegistry;

void registerObjectivesTypes2(TypeRegistry& registry);

namespace objectives {

// True when the collider's own object carries the tag, or the body it moves
// with does: a truck is tagged on its body while its shapes sit on children.
bool touchedBy(const Collider& other, std::string_view tag);

// The mission controllers, the lifter operation, cruise control and the mirror
// controller live in packages that build on this one, so they are reached by
// the names their operations and settings are registered under. The last one
// found wins, as the last one started wins its own `instance`; one on a hidden
// object counts only when there is no other.
Behaviour* liveBehaviour(const Engine& engine, std::string_view typeName);
// Calls the operation on the live behaviour of that type; false, with one
// error line naming the caller, when there is none or it has no such operation.
bool callLive(Engine& engine, std::string_view typeName, std::string_view operation, const Value& argument,
              const std::string& caller);
// A registered setting of the live behaviour of that type; empty when there is none.
Value readLive(const Engine& engine, std::string_view typeName, std::string_view field);

}  // namespace objectives
}  // namespace lh
