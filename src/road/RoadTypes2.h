#pragma once
// Registration of the auto-steer, traffic-light and road-prop behaviours, and
// the few lookups they share.
#include <string_view>

#include "platform/Value.h"

namespace lh {

class Behaviour;
class Collider;
class Engine;
class GameObject;
class TypeRegistry;

void registerRoadTypes2(TypeRegistry& registry);

namespace road {

// True when the collider's own object carries the tag, or the body it moves
// with does: vehicles are tagged on their body while their shapes sit on children.
bool touchedBy(const Collider& other, std::string_view tag);

// The object that moves as one with the collider: its body's object, else its own.
GameObject& movingObject(const Collider& other);

// The driving-school controller is not part of this build, so the traffic
// lights reach it by the name its settings are registered under; a live one
// is preferred over one on a hidden object.
Behaviour* liveBehaviour(const Engine& engine, std::string_view typeName);
Value readLive(const Engine& engine, std::string_view typeName, std::string_view field);

}  // namespace road
}  // namespace lh
