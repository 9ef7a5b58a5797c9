#pragma once

namespace lh {

class TypeRegistry;

// The behaviours every mode shares: the driver-message channel and the ad manager.
void registerSharedTypes(TypeRegistry& registry);

}  // namespace lh
