#pragma once
// Registration of cruise control, the side mirrors, the tyre animation feed
// and the siren lamps, and the few functions they share.
#include <string>
#include <string_view>

namespace lh {

class Engine;
class GameObject;
class TypeRegistry;

void registerVehicleTypes2(TypeRegistry& registry);

namespace vehicle {

// The driving school's vehicle manager is not part of this build, so the
// mirrors reach it by the name its settings are registered under, the live
// one winning as its own `instance` would.

// The scene object a registered reference setting of the live behaviour of
// that type points at; null (and one error line) when it cannot be reached.
GameObject* liveObject(Engine& engine, std::string_view typeName, std::string_view field,
                       const std::string& caller);

}  // namespace vehicle
}  // namespace lh
