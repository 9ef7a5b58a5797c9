#pragma once

namespace lh {

class TypeRegistry;

// The fuel transfer, fire truck, generator and fairground types, and the
// spline tube their pipes are drawn with.
void registerOperationsTypes2(TypeRegistry& registry);

}  // namespace lh
