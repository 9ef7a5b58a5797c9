#pragma once

namespace lh {

class TypeRegistry;

// The truck's own behaviours: cruise control and auto-steer, the side mirrors, the
// tyre animation feed, the siren lamps, and the display of the chosen truck and trailer.
void registerVehicleTypes(TypeRegistry& registry);

}  // namespace lh
