#pragma once
namespace lh {

class TypeRegistry;

// The small scene behaviours.
void registerEnvironmentTypes3(TypeRegistry& registry);

}  // namespace lh
