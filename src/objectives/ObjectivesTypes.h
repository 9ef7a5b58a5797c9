#pragma once
namespace lh {

class TypeRegistry;

// The level object, its cut-scene lists and the level-clearing cut-scene hook.
void registerObjectivesTypes(TypeRegistry& registry);

}  // namespace lh
