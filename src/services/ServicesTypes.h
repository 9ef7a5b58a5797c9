#pragma once
namespace lh {
class TypeRegistry;
void registerServicesTypes(TypeRegistry& registry);
}  // namespace lh
