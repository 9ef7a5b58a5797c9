#pragma once
namespace lh {

class TypeRegistry;

// The slider operations, the obstacle slider and the hook lifter.
void registerOperationsTypes(TypeRegistry& registry);

}  // namespace lh
