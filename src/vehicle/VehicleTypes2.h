#pragma once
// Registration of cruise control, the side mirrors, the tyre animation feed
// and the siren lamps, and the few functions they share.
#include <string>
#include <string_view>

#include "platform/Value.h"

namespace lh {

class Engine;
class GameObject;
class TypeRegistry;

void registerVehicleTypes2(TypeRegistry& registry);

namespace vehicle {

// The waypoint auto-steer and the driving school's vehicle manager live in
// packages built alongside this one, so they are reached by the names their
// settings and operations are registered under, the live one winning as its
// own `instance` would.

// Sets a registered setting of the live behaviour of that type; false, with
// one error line naming the caller, when there is none or the field is missing.
bool setLive(Engine& engine, std::string_view typeName, std::string_view field, const Value& value,
             const std::string& caller);
// Calls an operation on the live behaviour of that type, reporting as setLive does.
bool callLive(Engine& engine, std::string_view typeName, std::string_view operation, const Value& argument,
              const std::string& caller);
// The scene object a registered reference setting of the live behaviour of
// that type points at; null (and one error line) when it cannot be reached.
GameObject* liveObject(Engine& engine, std::string_view typeName, std::string_view field,
                       const std::string& caller);

}  // namespace vehicle
}  // namespace lh
