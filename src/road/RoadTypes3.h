#pragma once
namespace lh {

class TypeRegistry;

// Workers, ragdolls and the arrow scroller.
void registerRoadTypes3(TypeRegistry& registry);

}  // namespace lh
