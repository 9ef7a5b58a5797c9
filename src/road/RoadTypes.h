#pragma once

namespace lh {

class TypeRegistry;

// The road and pedestrian behaviour types.
void registerRoadTypes(TypeRegistry& registry);

}  // namespace lh
