#pragma once
// One treasure hunt: its template and how many treasures it holds. A small
// component so that the controller's hunt list is authored and copied like any
// other reference list.
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/TypeRegistry.h"

namespace lh {

class TreasureArray : public Component {
  LH_COMPONENT(TreasureArray)

 public:
  Handle<GameObject> treasureTemplate;
  // A decimal integer, kept as text because that is how hunts are authored.
  std::string treasureCountTarget;

  // The target as a number; a text that is not one is logged and counts as 0.
  int target() const;

  static void reflect(TypeBuilder<TreasureArray>& t);
};

}  // namespace lh
