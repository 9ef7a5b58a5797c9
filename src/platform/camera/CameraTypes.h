/*
 * Declares the call that adds the camera types to a registry.
 */
#pragma once

namespace lh {

class TypeRegistry;

void registerCameraTypes(TypeRegistry& registry);

}  // namespace lh
