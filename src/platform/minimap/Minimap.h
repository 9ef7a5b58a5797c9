#pragma once
// The minimap: a top-down map of the world around a target (the player's
// vehicle), shown inside a canvas group. The renderer draws it from what
// this exposes: the world bounds, the target's position and heading, the
// view radius and the markers, all on the ground plane (x, z).
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/TypeRegistry.h"
#include "platform/minimap/MinimapMarker.h"
#include "platform/minimap/MinimapTypes.h"

namespace lh {

class CanvasGroup;
class Transform;

class Minimap final : public Behaviour {
  LH_COMPONENT(Minimap)

 public:
  // What the map follows; none shows the map still.
  Handle<Transform> target;
  // The UI that holds the map (its alpha and interactable show and hide it).
  Handle<CanvasGroup> canvasGroup;
  // The world's extent on the ground plane: (min x, min z) and (max x, max z).
  Vec2 worldMin{-500.0f, -500.0f};
  Vec2 worldMax{500.0f, 500.0f};
  // Metres from the centre of the map to its edge.
  float viewRadius = 150.0f;
  // The map turns so that the target's heading points up.
  bool rotateWithTarget = true;

  void setTarget(Transform* t) { target = Handle<Transform>(t); }

  bool hasTarget() const { return target.get() != nullptr; }
  // The target's ground position (x, z); the centre of the world without one.
  Vec2 targetPosition() const;
  // Degrees clockwise from world +z (north), 0..360.
  float targetHeading() const;
  // Alpha of the map's canvas group (1 with none); 0 when its object is inactive.
  float alpha() const;
  bool visible() const { return isActiveAndEnabled() && alpha() > 0.0f; }

  // A world point in map coordinates: (0, 0) the centre, 1 the edge at the
  // view radius, y up on screen; turned with the target's heading when
  // rotateWithTarget.
  Vec2 toMap(const Vec3& world) const;

  struct Marker {
    const MinimapMarker* marker = nullptr;
    Vec2 mapPosition{0.0f};
    bool onEdge = false;  // clamped from outside the view
  };
  // The active markers within view (or on the edge), in scene order.
  std::vector<Marker> markers() const;

  static void reflect(TypeBuilder<Minimap>& t);
};

}  // namespace lh
