#pragma once

namespace lh {

class TypeRegistry;

// The boot scene's and the loading screens' behaviours.
void registerBootTypes(TypeRegistry& registry);

}  // namespace lh
