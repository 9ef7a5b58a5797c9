#pragma once
namespace lh {

class TypeRegistry;

// The open world's behaviours: passengers and the driver-message channel.
void registerOpenWorldTypes(TypeRegistry& registry);

}  // namespace lh
