#pragma once
// One level's pair of cut-scenes. Kept as a small component so that the
// per-level lists of the cut-scene handler can be authored and copied like
// any other reference list; either entry may be left empty.
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/TypeRegistry.h"

namespace lh {

class MultiArray : public Component {
  LH_COMPONENT(MultiArray)

 public:
  // The starting cut-scene (the name is the one content uses).
  Handle<GameObject> staring;
  Handle<GameObject> ending;

  static void reflect(TypeBuilder<MultiArray>& t);
};

}  // namespace lh
