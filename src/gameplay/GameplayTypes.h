#pragma once

namespace lh {

class TypeRegistry;

// The gameplay scene's controller, the level object with its cut-scene lists, and
// walking on foot.
void registerGameplayTypes(TypeRegistry& registry);

}  // namespace lh
