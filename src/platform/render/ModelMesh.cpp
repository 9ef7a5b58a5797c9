/*
 * Turns a recipe's JSON into one mesh with its lamps and bounding sphere, plus a lighter mesh for
 * distant views. Each part is checked, built as a unit mesh and baked into model space by
 * appendMesh, which also writes the part's colour and look into the vertices. The parts are
 * remembered as they are read, because the thinness limit needs the radius of the finished mesh,
 * so the far mesh has to wait for a second pass.
 */
#include "platform/render/ModelMesh.h"

#include <algorithm>
#include <cctype>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

namespace lh {
namespace {

using Json = nlohmann::json;

// Each triangle gets three vertices of its own, so its flat normal is not shared and edges stay
// sharp. The corners must not lie on one line, or there is no normal to normalise.
void face(MeshData& m, const Vec3& a, const Vec3& b, const Vec3& c) {
  // Corners counter-clockwise seen from outside; the normal from their order.
  Vec3 n = glm::normalize(glm::cross(b - a, c - a));
  auto base = static_cast<std::uint32_t>(m.vertices.size());
  m.vertices.push_back({a, n, {0, 0}, 0.0f});
  m.vertices.push_back({b, n, {0, 0}, 0.0f});
  m.vertices.push_back({c, n, {0, 0}, 0.0f});
  m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
}

void face(MeshData& m, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
  face(m, a, b, c);
  face(m, a, c, d);
}

// A box whose top runs from the back's top edge down to the front's bottom edge.
MeshData wedge() {
  MeshData m;
  const Vec3 bbl{-0.5f, -0.5f, -0.5f}, bbr{0.5f, -0.5f, -0.5f}, bfl{-0.5f, -0.5f, 0.5f}, bfr{0.5f, -0.5f, 0.5f};
  const Vec3 tbl{-0.5f, 0.5f, -0.5f}, tbr{0.5f, 0.5f, -0.5f};
  face(m, bbl, bbr, bfr, bfl);       // bottom
  face(m, bbl, tbl, tbr, bbr);       // back
  face(m, tbl, bfl, bfr, tbr);       // slope
  face(m, bbl, bfl, tbl);            // left
  face(m, bbr, tbr, bfr);            // right
  return m;
}

// The wedge's number lies outside MeshShape, so it is caught before the cast; buildModel has
// already refused other unknown numbers.
MeshData unitMesh(int shape, int segments) {
  return shape == kWedgeShape ? wedge() : buildMesh(static_cast<MeshShape>(shape), segments);
}

// Writes as it goes: [1, 2, "x"] fails with x and y already changed, so a caller must drop the
// output on false.
bool readVec3(const Json& j, Vec3& out) {
  if (!j.is_array() || j.size() != 3) return false;
  for (int i = 0; i < 3; ++i) {
    if (!j[static_cast<std::size_t>(i)].is_number()) return false;
    out[i] = j[static_cast<std::size_t>(i)].get<float>();
  }
  return true;
}

bool readColour(const Json& j, Color& out) {
  if (!j.is_string()) return false;
  const std::string s = j.get<std::string>();
  if (s.size() != 7 || s[0] != '#') return false;
  unsigned v = 0;
  for (char ch : s.substr(1)) {
    int d = std::isdigit(static_cast<unsigned char>(ch)) ? ch - '0'
            : (ch >= 'a' && ch <= 'f')                  ? ch - 'a' + 10
            : (ch >= 'A' && ch <= 'F')                  ? ch - 'A' + 10
                                                        : -1;
    if (d < 0) return false;
    v = v * 16 + static_cast<unsigned>(d);
  }
  // For "#ff8000", red 255 gives 1, green 128 about 0.5 and blue 0. Alpha starts at 1; for a part,
  // buildModel then replaces it with the look.
  out = {static_cast<float>((v >> 16) & 255) / 255.0f, static_cast<float>((v >> 8) & 255) / 255.0f,
         static_cast<float>(v & 255) / 255.0f, 1.0f};
  return true;
}

}  // namespace

void appendMesh(MeshData& into, const MeshData& part, const Mat4& m, const Color& color) {
  auto base = static_cast<std::uint32_t>(into.vertices.size());
  // The inverse transpose keeps normals square to their surfaces under uneven scale: doubling x
  // turns a normal along (1, 1, 0) towards (0.5, 1, 0).
  glm::mat3 normalMat = glm::transpose(glm::inverse(glm::mat3(m)));
  // A mirroring scale turns the winding inside out; keep faces outward.
  bool mirrored = glm::determinant(glm::mat3(m)) < 0.0f;
  for (const MeshVertex& v : part.vertices) {
    MeshVertex o = v;
    o.position = Vec3(m * Vec4(v.position, 1.0f));
    Vec3 n = normalMat * v.normal;
    o.normal = glm::length(n) > 1e-8f ? glm::normalize(n) : Vec3(0, 1, 0);
    o.color = color;
    o.textured = 0.0f;
    into.vertices.push_back(o);
  }
  for (std::size_t i = 0; i + 2 < part.indices.size(); i += 3) {
    std::uint32_t a = part.indices[i], b = part.indices[i + 1], c = part.indices[i + 2];
    if (mirrored) std::swap(b, c);
    into.indices.insert(into.indices.end(), {base + a, base + b, base + c});
  }
}

// The recipe is cleared once the top level has passed, so an earlier failure leaves its old
// contents and a later one leaves it half built; use it only after true. Comments in the JSON are
// accepted.
bool buildModel(std::string_view text, ModelRecipe& recipe, std::string& error) {
  Json doc = Json::parse(text.begin(), text.end(), nullptr, false, true);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("parts") || !doc["parts"].is_array()) {
    error = "not a model: expected an object with a \"parts\" list";
    return false;
  }
  recipe = {};
  MeshData& out = recipe.mesh;
  // Each part once read, for the far mesh after the whole one.
  struct Part {
    int shape;
    int segments;
    Mat4 m;
    Vec3 size;
    Color colour;
  };
  std::vector<Part> parts;
  std::size_t index = 0;
  for (const Json& p : doc["parts"]) {
    auto fail = [&](const char* what) {
      error = "part " + std::to_string(index) + ": " + what;
      return false;
    };
    if (!p.is_object()) return fail("not an object");
    int shape = p.value("s", 0);
    Vec3 size(1.0f), at(0.0f), rot(0.0f);
    Color colour(1.0f);
    if (p.contains("z") && !readVec3(p["z"], size)) return fail("\"z\" is not [x, y, z]");
    if (p.contains("p") && !readVec3(p["p"], at)) return fail("\"p\" is not [x, y, z]");
    if (p.contains("r") && !readVec3(p["r"], rot)) return fail("\"r\" is not [x, y, z]");
    if (p.contains("c") && !readColour(p["c"], colour)) return fail("\"c\" is not a colour \"#rrggbb\"");
    int look = p.value("k", 0);
    if (look < 0 || look > 3) return fail("\"k\" is not a look 0..3");
    colour.a = static_cast<float>(look);
    if (shape != kWedgeShape &&
        (shape < 0 || shape > static_cast<int>(MeshShape::Road) || shape == static_cast<int>(MeshShape::Plane)))
      return fail("\"s\" is not a shape");
    Mat4 m = glm::translate(Mat4(1.0f), at) * glm::mat4_cast(quatFromEuler(rot)) * glm::scale(Mat4(1.0f), size);
    // The size is kept without its sign, since a negative one mirrors the part but makes it no
    // thinner.
    Part part{shape, p.value("n", 10), m, glm::abs(size), colour};
    appendMesh(out, unitMesh(part.shape, part.segments), m, colour);
    parts.push_back(part);
    ++index;
  }
  if (doc.contains("lamps")) {
    if (!doc["lamps"].is_array()) {
      error = "\"lamps\" is not a list";
      return false;
    }
    for (const Json& l : doc["lamps"]) {
      ModelLamp lamp;
      if (!l.is_object() || (l.contains("p") && !readVec3(l["p"], lamp.position)) ||
          (l.contains("c") && !readColour(l["c"], lamp.color))) {
        error = "lamp " + std::to_string(recipe.lamps.size()) + ": expects \"p\" [x, y, z] and \"c\" \"#rrggbb\"";
        return false;
      }
      lamp.range = l.value("r", 15.0f);
      recipe.lamps.push_back(lamp);
    }
  }
  Vec3 lo(0.0f), hi(0.0f);
  // Starting from a real vertex keeps the origin out of the box when the model lies away from it;
  // an empty mesh gets radius 0.
  if (!out.vertices.empty()) lo = hi = out.vertices.front().position;
  for (const MeshVertex& v : out.vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  recipe.boundsCentre = 0.5f * (lo + hi);
  recipe.boundsRadius = 0.5f * glm::length(hi - lo);

  // A part is too thin to see from afar when its middle side is under a
  // hand's breadth of the model's size (never more than 0.45 m, so a
  // figure's limbs stay while a facade's mullions go).
  const float thin = std::min(0.45f, 0.12f * recipe.boundsRadius);
  MeshData far;
  for (const Part& p : parts) {
    // The middle of the three sides: a 0.1 x 0.1 x 3 pole gives 0.1, a 0.1 x 2 x 3 panel gives 2.
    // With a radius of 3 the limit is 0.36, so the pole goes and the panel stays.
    float middle = std::max(std::min(p.size.x, p.size.y), std::min(std::max(p.size.x, p.size.y), p.size.z));
    if (middle < thin && p.colour.a != static_cast<float>(PartLook::Glow)) continue;
    // Ten segments become 5 and 24 become 12; parts already at 5 or fewer keep their count.
    int segments = p.segments > 5 ? std::max(5, p.segments / 2) : p.segments;
    appendMesh(far, unitMesh(p.shape, segments), p.m, p.colour);
  }
  if (far.indices.size() < out.indices.size()) recipe.farMesh = std::move(far);
  return true;
}

}  // namespace lh
