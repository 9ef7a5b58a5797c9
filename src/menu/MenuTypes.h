#pragma once
namespace lh {

class TypeRegistry;

// The main menu, its garage, and the garage's display behaviours of the gameplay scenes.
void registerMenuTypes(TypeRegistry& registry);

}  // namespace lh
