#pragma once
namespace lh {

class TypeRegistry;

// The open world's missions: the controller, the mission templates' controller,
// the hunts, the trigger volumes and the map markers.
void registerOpenWorldTypes3(TypeRegistry& registry);

}  // namespace lh
