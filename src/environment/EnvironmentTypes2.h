#pragma once
namespace lh {

class TypeRegistry;

// The weather and time-of-day behaviours.
void registerEnvironmentTypes2(TypeRegistry& registry);

}  // namespace lh
