#pragma once

namespace lh {

class TypeRegistry;

// The unloading mini-games: the slider operations, the obstacle slider, the hook
// lifter, the fuel transfer, fire truck, generator and fairground, and the spline
// tube their pipes are drawn with.
void registerOperationsTypes(TypeRegistry& registry);

}  // namespace lh
