#pragma once
// What a trigger volume asks of the collider that entered it. Vehicles are
// tagged on their body while their shapes sit on children, so a tag test and
// "what moved in" look past the shape to the body it moves with.
#include <string_view>

namespace lh {

class Collider;
class GameObject;

namespace game {

// True when the collider's own object carries the tag, or the body it moves with does.
bool touchedBy(const Collider& other, std::string_view tag);

// The object that moves as one with the collider: its body's object, else its own.
GameObject& movingObject(const Collider& other);

}  // namespace game
}  // namespace lh
