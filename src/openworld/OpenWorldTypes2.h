#pragma once
namespace lh {

class TypeRegistry;

// The open world's cargo behaviours: the lifter's container and the trailer's luggage.
void registerOpenWorldTypes2(TypeRegistry& registry);

}  // namespace lh
