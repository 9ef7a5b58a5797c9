#pragma once
namespace lh {

class TypeRegistry;

// The presentation behaviours: typed briefings, message relays and fades.
void registerEnvironmentTypes(TypeRegistry& registry);

}  // namespace lh
