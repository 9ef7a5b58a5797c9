/*
 * Turns a list of control points into a chain of cylinders and shows only the part between two
 * clip positions. setClipRange stores the range and calls apply, which cuts each piece to it and
 * places it between two results of pointAt. pointAt converts a fraction of length into the curve's
 * own parameter, and curveAt evaluates the spline there. Changes to points, radius, segments or
 * color therefore show only at the next setClipRange.
 */
#include "operations/SplineTube.h"

#include <algorithm>
#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/render/MeshRenderer.h"

namespace lh {

namespace {

// Catmull-Rom blend of four neighbouring points: t = 0 gives p1 and t = 1 gives p2, while p0 and
// p3 only shape the tangents. Adjacent spans therefore meet at the control points.
Vec3 catmullRom(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

}  // namespace

void SplineTube::awake() {
  if (points.size() < 2) {
    Log::error(gameObject().path() + " (SplineTube): points needs at least two control points");
  }
}

Vec3 SplineTube::curveAt(float u) const {
  if (points.empty()) return Vec3(0.0f);
  if (points.size() == 1) return points.front();
  const int spans = static_cast<int>(points.size()) - 1;
  const float x = std::clamp(u, 0.0f, 1.0f) * static_cast<float>(spans);
  // Capping the span index keeps u = 1 inside the last span. With five points there are 4 spans: u
  // = 0.6 gives x = 2.4, so span 2 at 0.4, and u = 1 gives span 3 at 1.0, the last point.
  const int i = std::min(static_cast<int>(x), spans - 1);
  const float local = x - static_cast<float>(i);
  // The first and last points stand in for the neighbours missing beyond the ends.
  const auto at = [&](int k) { return points[static_cast<std::size_t>(std::clamp(k, 0, spans))]; };
  return catmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), local);
}

// Samples the curve into a table of running chord lengths, finds the target length in it and
// interpolates between the two samples around it. The table is rebuilt on every call, so the cost
// grows with the number of points.
Vec3 SplineTube::pointAt(float t) const {
  if (points.size() < 2) return curveAt(0.0f);
  // Clip positions measure length along the pipe, so a slider at a half shows half the pipe.
  const int samples = kSamplesPerSpan * (static_cast<int>(points.size()) - 1);
  std::vector<float> along(static_cast<std::size_t>(samples) + 1, 0.0f);
  Vec3 previous = curveAt(0.0f);
  for (int k = 1; k <= samples; ++k) {
    const Vec3 p = curveAt(static_cast<float>(k) / static_cast<float>(samples));
    along[static_cast<std::size_t>(k)] = along[static_cast<std::size_t>(k) - 1] + glm::length(p - previous);
    previous = p;
  }
  const float total = along.back();
  // When all samples coincide there is no length to divide up, so the start stands for every
  // position.
  if (total <= 0.0f) return curveAt(0.0f);
  const float target = std::clamp(t, 0.0f, 1.0f) * total;
  const auto it = std::lower_bound(along.begin(), along.end(), target);
  // A target of 0 finds entry 0; raising the index to 1 keeps k - 1 valid.
  const std::size_t k = std::max<std::size_t>(1, static_cast<std::size_t>(it - along.begin()));
  if (k > static_cast<std::size_t>(samples)) return curveAt(1.0f);
  const float span = along[k] - along[k - 1];
  const float f = span > 0.0f ? (target - along[k - 1]) / span : 0.0f;
  // With two points there are 32 samples: a target midway between entries 9 and 10 gives k = 10
  // and f = 0.5, so u = 9.5 / 32.
  return curveAt((static_cast<float>(k - 1) + f) / static_cast<float>(samples));
}

// Uses the same cuts as apply and adds up straight chords, so it measures the pieces drawn rather
// than the smooth curve.
float SplineTube::shownLength() const {
  const int n = std::max(segments, 1);
  float length = 0.0f;
  for (int i = 0; i < n; ++i) {
    const float s0 = std::max(static_cast<float>(i) / static_cast<float>(n), clipFrom);
    const float s1 = std::min(static_cast<float>(i + 1) / static_cast<float>(n), clipTo);
    if (s1 > s0) length += glm::length(pointAt(s1) - pointAt(s0));
  }
  return length;
}

// A range with from at or beyond to is accepted and hides every piece.
void SplineTube::setClipRange(float from, float to) {
  clipFrom = std::clamp(from, 0.0f, 1.0f);
  clipTo = std::clamp(to, 0.0f, 1.0f);
  apply();
}

void SplineTube::apply() {
  if (points.size() < 2) return;
  const int n = std::max(segments, 1);
  GameObject& self = gameObject();
  for (int i = 0; i < n; ++i) {
    const std::string name = std::string(kPieceName) + std::to_string(i);
    // Pieces copied along with a template are reused rather than doubled.
    GameObject* piece = self.find(name);
    if (!piece) {
      piece = &engine().createObject(name, &self);
      MeshRenderer& mesh = piece->addComponent<MeshRenderer>();
      mesh.shape = MeshShape::Cylinder;
    }
    // Cuts the piece to the range. With 4 segments and a range of 0 to 0.6, piece 2 runs from 0.5
    // to 0.6, while piece 3 would run from 0.75 to 0.6 and is hidden.
    const float s0 = std::max(static_cast<float>(i) / static_cast<float>(n), clipFrom);
    const float s1 = std::min(static_cast<float>(i + 1) / static_cast<float>(n), clipTo);
    const Vec3 a = pointAt(s0);
    const Vec3 b = pointAt(s1);
    const float len = glm::length(b - a);
    // Also keeps the division by len below away from zero.
    if (s1 <= s0 || len <= 1e-6f) {
      piece->setActive(false);
      continue;
    }
    piece->transform().setLocalPosition(0.5f * (a + b));
    // Turns the cylinder's y axis onto the piece's direction; both vectors must have unit length.
    // The height goes into size.y for the same reason.
    piece->transform().setLocalRotation(Quat(Vec3(0.0f, 1.0f, 0.0f), (b - a) / len));
    if (MeshRenderer* mesh = piece->getComponent<MeshRenderer>()) {
      mesh->size = Vec3(2.0f * radius, len, 2.0f * radius);
      mesh->material.color = color;
    }
    piece->setActive(true);
  }
}

void SplineTube::reflect(TypeBuilder<SplineTube>& t) {
  t.field(LH_FIELD(SplineTube, points))
      .field(LH_FIELD(SplineTube, radius))
      .field(LH_FIELD(SplineTube, segments))
      .field(LH_FIELD(SplineTube, color))
      .field(LH_FIELD(SplineTube, clipFrom))
      .field(LH_FIELD(SplineTube, clipTo))
      .op(LH_OP(SplineTube, ClipTo));
}

}  // namespace lh
