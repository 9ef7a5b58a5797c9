#pragma once
namespace lh {

class TypeRegistry;

// The truck's own behaviours: lights, indicators and small sounds.
void registerVehicleTypes(TypeRegistry& registry);

}  // namespace lh
