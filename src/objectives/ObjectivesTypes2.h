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

// The driving school's controllers are not part of this build, so the road
// and mirror behaviours reach them by the names their settings are registered
// under. The last one found wins, as the last one started wins its own
// `instance`; one on a hidden object counts only when there is no other.
Behaviour* liveBehaviour(const Engine& engine, std::string_view typeName);
// A registered setting of the live behaviour of that type; empty when there is none.
Value readLive(const Engine& engine, std::string_view typeName, std::string_view field);

}  // namespace objectives
}  // namespace lh
