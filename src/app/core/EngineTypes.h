#pragma once
// Registers the engine's own component types: the half of the game's type list
// that hosts without the game's behaviours (the fuzz targets) share.
namespace lh {
class TypeRegistry;
void registerEngineTypes(TypeRegistry& registry);
}  // namespace lh
