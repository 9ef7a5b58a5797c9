#pragma once

namespace lh {

class TypeRegistry;

// The analytics and consent services.
void registerServicesTypes(TypeRegistry& registry);

}  // namespace lh
