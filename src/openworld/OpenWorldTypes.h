#pragma once

namespace lh {

class TypeRegistry;

// The open world's behaviours: passengers, the lifter's container and the trailer's
// luggage, and the missions (the controller, the mission templates' controller, the
// hunts, the trigger volumes and the map markers).
void registerOpenWorldTypes(TypeRegistry& registry);

}  // namespace lh
