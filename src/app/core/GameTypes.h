#pragma once
// Registers every component type of the engine and the game, so that content
// and calls by name can reach them.
namespace lh {
class TypeRegistry;
void registerGameTypes(TypeRegistry& registry);
}  // namespace lh
