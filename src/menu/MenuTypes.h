#pragma once

namespace lh {

class TypeRegistry;

// The main menu, its garage, and the loading panels.
void registerMenuTypes(TypeRegistry& registry);

}  // namespace lh
