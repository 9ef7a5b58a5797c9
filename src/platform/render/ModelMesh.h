#pragma once
// Expands a model recipe from the art library into one vertex-coloured mesh.
// A recipe (content/models/NAME.json, written by tools/content/art) is a
// list of parts, each a unit shape scaled, turned and placed, with a colour
// and a look:
//
//   { "parts": [ { "s": 0, "z": [2.5, 2, 2.4], "p": [0, 1.9, 2.4], "r": [0, 0, 0],
//                  "c": "#c83c2c", "k": 1 } ] }
//
// s: the shape (MeshShape's numbers, and 10 for a wedge whose top slopes down
// towards +z), z: size, p: centre, r: Euler degrees, c: colour, k: the look
// (PartLook), n: segments around a round shape (default 10). A model may
// also carry lamps that light their surroundings at night:
//
//   "lamps": [ { "p": [0, 6, 1.2], "c": "#ffd9a0", "r": 18 } ]
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/MeshGeometry.h"

namespace lh {

// How the renderer lights a part; stored in the vertex colour's alpha.
enum class PartLook {
  Plain = 0,
  Paint = 1,   // the part's colour times the renderer's colour
  Window = 2,  // glass by day, lit from inside at night
  Glow = 3,    // lit by nothing (lamp lenses, signs)
};

inline constexpr int kWedgeShape = 10;

struct ModelLamp {
  Vec3 position{0.0f};
  Color color{1.0f};
  float range = 15.0f;
};

struct ModelRecipe {
  MeshData mesh;
  // The same model seen from afar: without the parts too thin to see there
  // (mullions, sills, mirrors; glowing parts stay, for the night), and with
  // fewer sides to its round parts. Empty when it would be the whole mesh.
  MeshData farMesh;
  std::vector<ModelLamp> lamps;
  // A sphere around the mesh, for culling.
  Vec3 boundsCentre{0.0f};
  float boundsRadius = 0.0f;
};

// False with a message naming the part on a broken recipe.
bool buildModel(std::string_view json, ModelRecipe& out, std::string& error);

// Appends `part` moved by `m`, its vertices coloured `color` (alpha the look).
void appendMesh(MeshData& into, const MeshData& part, const Mat4& m, const Color& color);

}  // namespace lh
