#pragma once

namespace lh {

class TypeRegistry;

// The walking-on-foot types of the gameplay scene.
void registerGameplayTypes2(TypeRegistry& registry);

}  // namespace lh
