/*
 * Declares the registration call alone; including it pulls in no component headers.
 */
#pragma once

namespace lh {

class TypeRegistry;

void registerUiTypes(TypeRegistry& registry);

}  // namespace lh
