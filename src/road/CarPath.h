#pragma once
// An authoring aid: the outline of a waypoint path, for the editor's view only.
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Transform.h"
#include "platform/TypeRegistry.h"

namespace lh {

class CarPath : public Behaviour {
  LH_COMPONENT(CarPath)

 public:
  struct Segment {
    Vec3 from;
    Vec3 to;
  };
  static constexpr float kSphereRadius = 0.3f;

  // --- settings
  Color lineColor{1.0f, 1.0f, 1.0f, 1.0f};

  // --- state, rebuilt on every drawing
  std::vector<Handle<Transform>> nodes;

  // The lines to draw in lineColor; a wire sphere of kSphereRadius goes at each node.
  std::vector<Segment> OnDrawGizmos();

  static void reflect(TypeBuilder<CarPath>& t) {
    t.field(LH_FIELD(CarPath, lineColor)).field(LH_FIELD(CarPath, nodes));
  }
};

}  // namespace lh
