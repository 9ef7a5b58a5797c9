/*
 * Turns a lane's waypoints into a world-space polyline and answers queries by distance along it.
 * build() fills points_ and cumulative_ side by side, cumulative_[i] being the path length from
 * the start to point i. The lookups search cumulative_ for the segment and interpolate between its
 * ends. Waypoints are read only in build(), so moving one later changes nothing until the next
 * build.
 */
#include "platform/traffic/TrafficLane.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Log.h"

namespace lh {

bool TrafficLane::build() {
  points_.clear();
  cumulative_.clear();
  if (waypoints.empty() && !points.empty()) {
    for (const Vec3& p : points) points_.push_back(transform().transformPoint(p));
  } else if (waypoints.empty()) {
    for (const auto& c : gameObject().children()) points_.push_back(c->transform().position());
  } else {
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
      const Transform* t = waypoints[i].get();
      if (!t) {
        Log::error("traffic lane '" + gameObject().path() + "': waypoint " + std::to_string(i) + " is missing");
        // The lane then runs straight from the waypoint before the missing one to the one after.
        continue;
      }
      points_.push_back(t->position());
    }
  }
  if (points_.size() < 2) {
    Log::error("traffic lane '" + gameObject().path() + "' has fewer than two waypoints; no car drives on it");
    // Leaves length() at 0, which the traffic system reads as a lane not to drive on.
    points_.clear();
    return false;
  }
  cumulative_.push_back(0.0f);
  for (std::size_t i = 1; i < points_.size(); ++i)
    cumulative_.push_back(cumulative_.back() + glm::length(points_[i] - points_[i - 1]));
  return true;
}

namespace {
// The first point beyond d along the lane (the count of points when none is).
std::size_t firstBeyond(const std::vector<float>& cum, float d) {
  // With lengths 0, 10 and 25, d = 10 gives 2 and d = 25 gives 3, the count.
  return static_cast<std::size_t>(std::upper_bound(cum.begin(), cum.end(), d) - cum.begin());
}

// The same answer, walked to from the answer for a distance close by.
std::size_t firstBeyondFrom(const std::vector<float>& cum, float d, std::size_t j) {
  // Both loops below would stop at once on NaN and return j, which need not match the search.
  if (std::isnan(d)) return firstBeyond(cum, d);
  while (j > 0 && cum[j - 1] > d) --j;
  while (j < cum.size() && cum[j] <= d) ++j;
  return j;
}

std::size_t segmentOf(const std::vector<float>& cum, std::size_t beyond) {
  // Keeps the result a segment's end index, so i - 1 and i both exist: 3 of 3 points becomes 2.
  return std::min(std::max<std::size_t>(1, beyond), cum.size() - 1);
}

std::size_t segmentAt(const std::vector<float>& cum, float d) { return segmentOf(cum, firstBeyond(cum, d)); }
}  // namespace

Vec3 TrafficLane::pointIn(std::size_t i, float d) const {
  const float seg = cumulative_[i] - cumulative_[i - 1];
  // Two waypoints in the same place make a segment of no length; t = 0 avoids the division by
  // zero.
  const float t = seg > 0.0f ? (d - cumulative_[i - 1]) / seg : 0.0f;
  return glm::mix(points_[i - 1], points_[i], t);
}

Vec3 TrafficLane::pointAt(float d) const {
  if (points_.empty()) return transform().position();
  d = std::clamp(d, 0.0f, length());
  return pointIn(segmentAt(cumulative_, d), d);
}

TrafficLane::Around TrafficLane::pointsAround(float d, float reach) const {
  if (points_.empty()) return {pointAt(d), pointAt(d - reach), pointAt(d + reach)};
  // Each distance is clamped on its own, so the span shortens at the lane's ends: d = 1 with reach
  // 1.5 looks from 0 to 2.5.
  const float at = std::clamp(d, 0.0f, length());
  const float back = std::clamp(d - reach, 0.0f, length());
  const float ahead = std::clamp(d + reach, 0.0f, length());
  const std::size_t j = firstBeyond(cumulative_, at);
  return {pointIn(segmentOf(cumulative_, j), at),
          pointIn(segmentOf(cumulative_, firstBeyondFrom(cumulative_, back, j)), back),
          pointIn(segmentOf(cumulative_, firstBeyondFrom(cumulative_, ahead, j)), ahead)};
}

Vec3 TrafficLane::directionAt(float d) const {
  if (points_.size() < 2) return transform().forward();
  const std::size_t i = segmentAt(cumulative_, std::clamp(d, 0.0f, length()));
  const Vec3 v = points_[i] - points_[i - 1];
  const float l = glm::length(v);
  return l > 1e-6f ? v / l : Vec3(0, 0, 1);
}

// Tries every segment and keeps the nearest point; on a tie the earlier segment wins. A lane with
// no path gives 0.
float TrafficLane::project(const Vec3& p) const {
  float best = 0.0f, bestDist = 1e30f;
  for (std::size_t i = 1; i < points_.size(); ++i) {
    const Vec3 a = points_[i - 1], ab = points_[i] - a;
    const float l2 = glm::dot(ab, ab);
    const float t = l2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / l2, 0.0f, 1.0f) : 0.0f;
    const float dist = glm::length(a + ab * t - p);
    if (dist < bestDist) {
      bestDist = dist;
      // t is a fraction of the segment, so it is scaled by the segment's length: t = 0.4 on 15 m
      // starting at 10 gives 16.
      best = cumulative_[i - 1] + t * std::sqrt(l2);
    }
  }
  return best;
}

}  // namespace lh
