#pragma once
// A pipe or hose drawn along a smooth curve through a few control points, of
// which only a stretch is shown: clip positions run from 0 at the first point
// to 1 at the last, and dragging a slider grows the pipe by moving the end of
// the stretch. The tube is a chain of cylinder pieces, one per sample, made
// as children the first time the stretch is applied.
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/TypeRegistry.h"

namespace lh {

class SplineTube : public Behaviour {
  LH_COMPONENT(SplineTube)

 public:
  // --- settings
  // Control points in this object's space; the curve passes through each.
  std::vector<Vec3> points;
  float radius = 0.08f;
  int segments = 24;
  Color color{0.25f, 0.25f, 0.25f, 1.0f};

  // --- state
  float clipFrom = 0.0f;
  float clipTo = 1.0f;

  static constexpr const char* kPieceName = "TubePiece";

  // Shows the tube between the two clip positions, each clamped to 0..1.
  void setClipRange(float from, float to);
  void ClipTo(float to) { setClipRange(0.0f, to); }

  // The point at clip position t (0..1): that fraction of the curve's length
  // from the first point, in this object's space.
  Vec3 pointAt(float t) const;
  // The length of tube shown, in this object's space.
  float shownLength() const;

  void awake() override;

  static void reflect(TypeBuilder<SplineTube>& t);

 private:
  static constexpr int kSamplesPerSpan = 32;
  // The curve by its own parameter, 0 at the first point and 1 at the last.
  Vec3 curveAt(float u) const;
  void apply();
};

}  // namespace lh
