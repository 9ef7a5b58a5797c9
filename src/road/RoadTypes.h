#pragma once

namespace lh {

class TypeRegistry;

// The road's behaviours: car paths, traffic lights, barriers, workers, ragdolls and
// the arrow scroller.
void registerRoadTypes(TypeRegistry& registry);

}  // namespace lh
