#pragma once

namespace lh {

class TypeRegistry;

// The road's behaviours: auto-steer cars, traffic lights, barriers, workers, ragdolls
// and the arrow scroller.
void registerRoadTypes(TypeRegistry& registry);

}  // namespace lh
