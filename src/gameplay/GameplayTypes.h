#pragma once

namespace lh {

class TypeRegistry;

// The gameplay scene's controller, the level object with its cut-scene lists, walking
// on foot, and what works with the controller: the truck's lights and the traffic's
// starter and collision volume.
void registerGameplayTypes(TypeRegistry& registry);

}  // namespace lh
