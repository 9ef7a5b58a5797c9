#pragma once
// Showing and hiding the scene objects a behaviour's settings name. Content
// may leave such a setting empty: the step is then skipped so that the rest
// of what the caller does still happens, and when the caller names itself the
// empty setting is logged as "<object path> (<type>): <field> is not set".
#include <string_view>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Object.h"

namespace lh {

class Component;

// Whether the object was there to show or hide; an empty setting is skipped quietly.
bool setShown(const Handle<GameObject>& target, bool on);
bool setShown(const Component& owner, const Handle<GameObject>& target, bool on, std::string_view field);
// Every entry of a list; an empty one is logged with its index, "<field>[i]".
void setShown(const Component& owner, const std::vector<Handle<GameObject>>& targets, bool on, std::string_view field);

}  // namespace lh
