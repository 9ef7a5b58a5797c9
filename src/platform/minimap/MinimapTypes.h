/*
 * Declares the call that enters the minimap's types in a registry.
 */
#pragma once

namespace lh {

class TypeRegistry;

void registerMinimapTypes(TypeRegistry& registry);

}  // namespace lh
