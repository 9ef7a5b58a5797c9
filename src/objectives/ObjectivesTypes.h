#pragma once

namespace lh {

class TypeRegistry;

// The level-clearing cut-scene hook and the destination, checkpoint, coin, stop and
// fail-volume behaviours.
void registerObjectivesTypes(TypeRegistry& registry);

}  // namespace lh
