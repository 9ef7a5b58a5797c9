#pragma once

namespace lh {

class TypeRegistry;

// The presentation behaviours (typed briefings, message relays, fades), the weather
// and time of day, and the small scene behaviours.
void registerEnvironmentTypes(TypeRegistry& registry);

}  // namespace lh
