#pragma once
// The registered surface of a class that another derives from, built once, for
// the derived class's reflect to inherit: a twin of a behaviour shares its
// settings and operations by name without listing them again.
#include <string>

#include "platform/TypeRegistry.h"

namespace lh {

template <class Base>
const TypeInfo& reflectionOf() {
  static const TypeInfo shared = [] {
    TypeInfo info;
    info.name = std::string(Base::kTypeName);
    info.isBehaviour = true;
    TypeBuilder<Base> builder(info);
    Base::reflect(builder);
    return info;
  }();
  return shared;
}

}  // namespace lh
