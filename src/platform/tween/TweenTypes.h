/*
 * Declares the tween type registration, needing only a forward declaration of the registry.
 */
#pragma once

namespace lh {

class TypeRegistry;

void registerTweenTypes(TypeRegistry& registry);

}  // namespace lh
