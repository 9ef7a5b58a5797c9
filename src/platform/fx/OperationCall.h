#pragma once
// Calling an operation by the name content gives it, on one scene object:
// the first component whose type has that operation (or the one named by a
// "Type.Operation" prefix), with the argument read from its text as the
// operation's argument type. "SetActive" with "true"/"false" switches the
// object itself. Used by timeline signals and animation events.
#include <string>
#include <string_view>

namespace lh {

class GameObject;

// False, with one error line starting with context, when the call could not be made.
bool callOperation(GameObject& target, std::string_view operation, const std::string& argument,
                   const std::string& context);

}  // namespace lh
