#include "platform/render/MeshGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lh {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

void quad(MeshData& m, Vec3 origin, Vec3 du, Vec3 dv, Vec3 normal, float textured) {
  auto base = static_cast<std::uint32_t>(m.vertices.size());
  m.vertices.push_back({origin, normal, {0, 0}, textured});
  m.vertices.push_back({origin + du, normal, {1, 0}, textured});
  m.vertices.push_back({origin + du + dv, normal, {1, 1}, textured});
  m.vertices.push_back({origin + dv, normal, {0, 1}, textured});
  m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// du x dv points along the normal for every face, so the winding faces out.
MeshData box(bool onlyTopTextured) {
  MeshData m;
  float side = onlyTopTextured ? 0.0f : 1.0f;
  quad(m, {-0.5f, 0.5f, 0.5f}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}, 1.0f);     // top: v runs along +z reversed
  quad(m, {-0.5f, -0.5f, -0.5f}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}, side);   // bottom
  quad(m, {-0.5f, -0.5f, 0.5f}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, side);     // front (+z)
  quad(m, {0.5f, -0.5f, -0.5f}, {-1, 0, 0}, {0, 1, 0}, {0, 0, -1}, side);   // back
  quad(m, {0.5f, -0.5f, 0.5f}, {0, 0, -1}, {0, 1, 0}, {1, 0, 0}, side);     // right
  quad(m, {-0.5f, -0.5f, -0.5f}, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}, side);   // left
  if (onlyTopTextured) {
    // Lane marks run along the road (+z), so the top face's v follows z.
    for (int i = 0; i < 4; ++i) {
      MeshVertex& v = m.vertices[static_cast<std::size_t>(i)];
      v.uv = {v.position.x + 0.5f, v.position.z + 0.5f};
    }
  }
  return m;
}

MeshData plane() {
  MeshData m;
  quad(m, {-0.5f, 0.0f, 0.5f}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}, 1.0f);
  for (auto& v : m.vertices) v.uv = {v.position.x + 0.5f, v.position.z + 0.5f};
  return m;
}

// A surface of revolution around y from a profile of (radius, height, normal)
// points; used by the sphere, capsule, cylinder sides and cone.
struct ProfilePoint {
  float radius;
  float y;
  Vec2 normal;  // (radial, y)
};

void revolve(MeshData& m, const std::vector<ProfilePoint>& profile, int segments) {
  auto base = static_cast<std::uint32_t>(m.vertices.size());
  auto rows = static_cast<std::uint32_t>(profile.size());
  for (std::uint32_t r = 0; r < rows; ++r) {
    const ProfilePoint& p = profile[r];
    for (int s = 0; s <= segments; ++s) {
      float a = 2.0f * kPi * static_cast<float>(s) / segments;
      float c = std::cos(a);
      float sn = std::sin(a);
      Vec3 n = glm::normalize(Vec3(p.normal.x * c, p.normal.y, p.normal.x * sn) + Vec3(0.0f, 1e-6f, 0.0f));
      m.vertices.push_back({{p.radius * c, p.y, p.radius * sn},
                            n,
                            {static_cast<float>(s) / segments, p.y + 0.5f},
                            1.0f});
    }
  }
  const std::uint32_t stride = static_cast<std::uint32_t>(segments) + 1;
  for (std::uint32_t r = 0; r + 1 < rows; ++r) {
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
      std::uint32_t a = base + r * stride + s;
      std::uint32_t b = a + stride;
      // Profiles run bottom to top, angles counter-clockwise seen from below.
      m.indices.insert(m.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
    }
  }
}

void disc(MeshData& m, float y, float radius, bool up, int segments) {
  auto centre = static_cast<std::uint32_t>(m.vertices.size());
  Vec3 n(0, up ? 1.0f : -1.0f, 0);
  m.vertices.push_back({{0, y, 0}, n, {0.5f, 0.5f}, 1.0f});
  for (int s = 0; s <= segments; ++s) {
    float a = 2.0f * kPi * static_cast<float>(s) / segments;
    m.vertices.push_back({{radius * std::cos(a), y, radius * std::sin(a)},
                          n,
                          {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)},
                          1.0f});
  }
  for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
    std::uint32_t a = centre + 1 + s;
    if (up) {
      m.indices.insert(m.indices.end(), {centre, a + 1, a});
    } else {
      m.indices.insert(m.indices.end(), {centre, a, a + 1});
    }
  }
}

// An ellipsoidal cap: horizontal radius 0.5, vertical radius `height`.
void addCap(std::vector<ProfilePoint>& profile, float centreY, float height, bool top, int rings) {
  for (int i = 0; i <= rings; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(rings);
    // bottom cap: from the pole (-90°) up to the equator; top: equator to pole
    float lat = top ? t * kPi / 2 : -kPi / 2 + t * kPi / 2;
    float r = 0.5f * std::cos(lat);
    float y = centreY + height * std::sin(lat);
    // The normal of an ellipse with radii (a, b): (cos/a, sin/b) normalised.
    Vec2 n = glm::normalize(Vec2(std::cos(lat) / 0.5f, std::sin(lat) / height));
    profile.push_back({r, y, n});
  }
}

}  // namespace

MeshData buildMesh(MeshShape shape, int segments) {
  const int n = std::max(segments, 3);
  // Rings from the equator to each pole: a quarter of the segments, so a
  // coarse model sphere stays coarse both ways.
  const int rings = std::max(2, n / 4);
  MeshData m;
  switch (shape) {
    case MeshShape::Box:
      return box(false);
    case MeshShape::Road:
      return box(true);
    case MeshShape::Plane:
      return plane();
    case MeshShape::Sphere: {
      std::vector<ProfilePoint> p;
      addCap(p, 0.0f, 0.5f, false, rings);
      p.pop_back();
      addCap(p, 0.0f, 0.5f, true, rings);
      revolve(m, p, n);
      return m;
    }
    case MeshShape::Capsule: {
      std::vector<ProfilePoint> p;
      addCap(p, -0.25f, 0.25f, false, rings);
      addCap(p, 0.25f, 0.25f, true, rings);
      revolve(m, p, n);
      return m;
    }
    case MeshShape::Cylinder:
      revolve(m, {{0.5f, -0.5f, {1, 0}}, {0.5f, 0.5f, {1, 0}}}, n);
      disc(m, 0.5f, 0.5f, true, n);
      disc(m, -0.5f, 0.5f, false, n);
      return m;
    case MeshShape::Cone: {
      // Side normals lean up by the slope: radius 0.5 over height 1.
      Vec2 slope = glm::normalize(Vec2(1.0f, 0.5f));
      revolve(m, {{0.5f, -0.5f, slope}, {0.0f, 0.5f, slope}}, n);
      disc(m, -0.5f, 0.5f, false, n);
      return m;
    }
  }
  return box(false);
}

Vec2 autoTextureRepeat(MeshShape shape, const Vec3& worldSize) {
  if (shape == MeshShape::Road) {
    // One dash and gap every 6 m of road.
    return {1.0f, std::max(1.0f, std::round(std::abs(worldSize.z) / 6.0f))};
  }
  return {1.0f, 1.0f};
}

}  // namespace lh
