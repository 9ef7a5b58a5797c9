#pragma once
namespace lh {
class TypeRegistry;
// The gameplay controller's behaviour types.
void registerGameplayTypes(TypeRegistry& registry);
}  // namespace lh
