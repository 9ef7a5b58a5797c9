// Art library models: recipes expanded into meshes (only hosts do that), the
// model renderers a host collects, and the shipped content's models.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "platform/fx/EnvironmentSettings.h"
#include "platform/fx/Light.h"
#include "platform/render/ModelMesh.h"
#include "platform/render/ModelRenderer.h"
#include "platform/render/RenderQuery.h"
#include "support/Fixture.h"

namespace lh {
namespace {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, not an exception.
std::string readText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(ModelMeshTest, PartsArePlacedColouredAndMarkedWithTheirLook) {
  const char* recipe = R"(// a comment line, as the generators write
    { "parts": [ { "s": 0, "z": [2, 1, 4], "p": [0, 0.5, 1], "c": "#ff0000", "k": 1 },
                 { "s": 3, "z": [1, 1, 1], "p": [5, 0, 0], "r": [0, 0, 90], "c": "#00ff00", "k": 2, "n": 6 } ],
      "lamps": [ { "p": [0, 6, 1], "c": "#ffd9a0", "r": 18 } ] })";
  // The recipe's leading comment line has to be accepted by the parser too, or the build below
  // fails.
  ModelRecipe m;
  std::string error;
  ASSERT_TRUE(buildModel(recipe, m, error)) << error;
  ASSERT_FALSE(m.mesh.indices.empty());
  int paint = 0, window = 0;
  for (const MeshVertex& v : m.mesh.vertices) {
    EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-3f);
    // The look given as "k" comes back as the vertex colour's alpha, so 1 marks the box and 2 the
    // cylinder.
    if (v.color.a == 1.0f) {
      ++paint;
      EXPECT_EQ(Vec3(v.color), Vec3(1, 0, 0));
      // The box spans x -1..1, y 0..1, z -1..3.
      EXPECT_LE(std::abs(v.position.x), 1.0f + 1e-4f);
      EXPECT_GE(v.position.y, -1e-4f);
      EXPECT_LE(v.position.z, 3.0f + 1e-4f);
    } else {
      ++window;
      EXPECT_EQ(v.color.a, 2.0f);
      // Turned on its side: the cylinder's axis runs along x, so x spans 4.5..5.5.
      EXPECT_NEAR(v.position.x, 5.0f, 0.5f + 1e-4f);
    }
  }
  // Six faces with four corners of their own make 24: corners are not shared, since each face
  // needs its own normal.
  EXPECT_EQ(paint, 24);
  EXPECT_GT(window, 0);
  ASSERT_EQ(m.lamps.size(), 1u);
  EXPECT_EQ(m.lamps[0].position, Vec3(0, 6, 1));
  EXPECT_FLOAT_EQ(m.lamps[0].range, 18.0f);
  // From the box's side at x -1 to the cylinder's end at x 5.5 is 6.5, so wherever the sphere is
  // centred its radius must be at least 3.25.
  EXPECT_GT(m.boundsRadius, 3.0f);
}

TEST(ModelMeshTest, TheFarMeshDropsThinPartsButKeepsGlowAndShape) {
  // A 20 m block with a mullion, a glowing lamp lens as thin, and a round tank.
  const char* recipe = R"({ "parts": [
      { "s": 0, "z": [20, 20, 20], "p": [0, 10, 0], "c": "#808080" },
      { "s": 0, "z": [0.3, 3, 0.1], "p": [0, 5, 10.05], "c": "#ffffff" },
      { "s": 0, "z": [0.3, 0.2, 0.1], "p": [2, 5, 10.05], "c": "#ffd000", "k": 3 },
      { "s": 3, "z": [3, 2, 3], "p": [0, 21, 0], "c": "#606060", "n": 16 } ] })";
  ModelRecipe m;
  std::string error;
  ASSERT_TRUE(buildModel(recipe, m, error)) << error;
  ASSERT_FALSE(m.farMesh.indices.empty());
  EXPECT_LT(m.farMesh.indices.size(), m.mesh.indices.size());
  bool mullion = false, lens = false;
  for (const MeshVertex& v : m.farMesh.vertices) {
    // The mullion is the one pure white part and has no "k", which leaves its alpha at 0; that
    // pair of values identifies it.
    if (v.color.a == 0.0f && Vec3(v.color) == Vec3(1.0f)) mullion = true;
    if (v.color.a == 3.0f) lens = true;
  }
  EXPECT_FALSE(mullion) << "a 30 cm mullion on a 20 m block is not seen from afar";
  EXPECT_TRUE(lens) << "glowing parts light the night at any distance";
  // The block (12 triangles), the lens (12) and the tank with 8 sides, not 16.
  ModelRecipe tank;
  ASSERT_TRUE(buildModel(R"({"parts": [{"s": 3, "n": 8}]})", tank, error)) << error;
  // Two boxes of 12 triangles give 72 indices. The tank's share is taken from a real 8-sided
  // cylinder, so this holds however the builder closes its ends; a part's size does not change its
  // index count.
  EXPECT_EQ(m.farMesh.indices.size(), 24u * 3u + tank.mesh.indices.size());

  // Nothing to drop: no far mesh, the whole one serves.
  ModelRecipe plain;
  // The limb is 0.2 m thick, thinner than the mullion dropped above is wide, yet it stays:
  // thinness is judged against the whole model, not by a fixed size.
  ASSERT_TRUE(buildModel(R"({"parts": [{"s": 0, "z": [0.2, 1.8, 0.2]}]})", plain, error)) << error;
  EXPECT_TRUE(plain.farMesh.indices.empty()) << "a figure's limb is all there is of it";
}

TEST(ModelMeshTest, AWedgesFacesPointOutOfIt) {
  ModelRecipe m;
  std::string error;
  ASSERT_TRUE(buildModel(R"({"parts": [{"s": 10}]})", m, error)) << error;
  ASSERT_EQ(m.mesh.indices.size(), 8u * 3u);  // bottom, back and slope of two triangles, two sides of one
  for (std::size_t i = 0; i < m.mesh.indices.size(); i += 3) {
    const Vec3& a = m.mesh.vertices[m.mesh.indices[i]].position;
    const Vec3& b = m.mesh.vertices[m.mesh.indices[i + 1]].position;
    const Vec3& c = m.mesh.vertices[m.mesh.indices[i + 2]].position;
    // The cross product follows the winding of the triangle. The point subtracted below is the
    // wedge's centroid: its side is a right triangle with corners at -0.5, -0.5 and 0.5 in y and
    // in z, and their mean is -1/6. From a point inside, an outward normal has a positive dot
    // product with the way to its face.
    Vec3 n = glm::cross(b - a, c - a);
    EXPECT_GT(glm::dot(n, (a + b + c) / 3.0f - Vec3(0, -1.0f / 6.0f, -1.0f / 6.0f)), 0.0f) << i;
  }
}

TEST(ModelMeshTest, BrokenRecipesSayWhatIsWrong) {
  struct Case {
    const char* text;
    const char* says;
  };
  // Parts and lamps are counted from 0, so a fault in the second part is reported as part 1. Text
  // that breaks off before the list gives the same message as text with no list at all.
  for (const Case& c : {Case{"[1, 2]", "\"parts\" list"}, Case{"{\"parts\": [7]}", "part 0: not an object"},
                        Case{"{\"parts\": [{}, {\"z\": [1, 2]}]}", "part 1: \"z\""},
                        Case{"{\"parts\": [{\"c\": \"red\"}]}", "part 0: \"c\""},
                        Case{"{\"parts\": [{\"k\": 7}]}", "part 0: \"k\""},
                        Case{"{\"parts\": [{\"s\": 4}]}", "part 0: \"s\""},
                        Case{"{\"parts\": [], \"lamps\": [{\"p\": 3}]}", "lamp 0"}, Case{"{\"parts\": ", "\"parts\" list"}}) {
    ModelRecipe m;
    std::string error;
    EXPECT_FALSE(buildModel(c.text, m, error)) << c.text;
    // A fragment is looked for, not the whole message, so the wording around it may change freely.
    EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " -> " << error;
  }
}

class ModelRendererTest : public ::testing::Test {
 protected:
  // The render types are registered before a test adds its first component.
  ModelRendererTest() { registerRenderTypes(f.engine().types()); }
  test::Fixture f;
};

TEST_F(ModelRendererTest, OnePlacementPerItemOrAllMergedWhenStatic) {
  GameObject& truck = f.object("Truck");
  truck.transform().setPosition({10, 0, 0});
  auto& cab = truck.addComponent<ModelRenderer>();
  cab.model = "truck_tractor";
  GameObject& trees = f.object("Trees");
  auto& row = trees.addComponent<ModelRenderer>();
  row.model = "tree_round";
  // An item is x, y, z and a turn about the vertical in degrees: the second tree stands 20 m along
  // z, turned by 90.
  row.instances = {{0, 0, 0, 0}, {0, 0, 20, 90}};
  GameObject& off = f.object("Off");
  off.addComponent<ModelRenderer>().setEnabled(false);
  f.object("Unnamed").addComponent<ModelRenderer>();

  // One item for the truck and two for the trees make three. The disabled renderer and the one
  // without a model name add nothing.
  auto items = collectDrawItems(f.engine());
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].model, &cab);
  EXPECT_EQ(Vec3(items[0].world[3]), Vec3(10, 0, 0));
  EXPECT_EQ(items[1].model, &row);
  EXPECT_EQ(Vec3(items[2].world[3]), Vec3(0, 0, 20));
  // A quarter turn: the placement's +z (its forward) points east.
  EXPECT_NEAR((items[2].world * Vec4(0, 0, 1, 0)).x, 1.0f, 1e-4f);
  EXPECT_FALSE(items[1].batched);

  // Set after the first collection on purpose: the next one has to honour the flag, with both
  // trees in a single batched item. Its bounds enclose the placements at z 0 and z 20, so the
  // centre is z 10 and the radius 10, with nothing added for the size of the tree.
  row.isStatic = true;
  items = collectDrawItems(f.engine());
  ASSERT_EQ(items.size(), 2u);
  EXPECT_TRUE(items[1].batched);
  EXPECT_EQ(items[1].boundsCentre, Vec3(0, 0, 10));
  EXPECT_FLOAT_EQ(items[1].boundsRadius, 10.0f);
}

TEST_F(ModelRendererTest, TheAmbientLightTellsDayEveningAndNightAndLampsAreCollected) {
  struct Case {
    Color ambient;
    float night, evening;
  };
  EnvironmentSettings& env = EnvironmentSettings::of(f.engine());
  // The career's day, evening and night colours.
  for (const Case& c : {Case{{0.63f, 0.66f, 0.72f, 1}, 0, 0}, Case{{0.69f, 0.50f, 0.44f, 1}, 0, 1},
                        Case{{0.19f, 0.22f, 0.31f, 1}, 1, 0}}) {
    // The settings are held by reference, so the next call to resolveLighting reads the new colour
    // with no step between.
    env.ambientColor = c.ambient;
    SceneLighting l = resolveLighting(f.engine());
    EXPECT_FLOAT_EQ(l.night, c.night);
    EXPECT_FLOAT_EQ(l.evening, c.evening);
  }
  GameObject& head = f.object("HeadLight");
  head.transform().setPosition({0, 1, 4});
  auto& spot = head.addComponent<Light>();
  spot.type = LightType::Spot;
  spot.spotAngle = 70;
  spot.range = 45;
  GameObject& off = f.object("Off");
  off.addComponent<Light>().type = LightType::Point;
  // The light itself stays enabled; its inactive object is what keeps it out, leaving one lamp.
  off.setActive(false);
  f.step();
  SceneLighting l = resolveLighting(f.engine());
  ASSERT_EQ(l.lamps.size(), 1u);
  EXPECT_EQ(l.lamps[0].position, Vec3(0, 1, 4));
  EXPECT_FLOAT_EQ(l.lamps[0].spotAngle, 70.0f);
  EXPECT_FLOAT_EQ(l.lamps[0].range, 45.0f);
}

TEST(ShippedModelsTest, EveryModelTheContentNamesExistsAndExpands) {
  // The pattern wants exactly one space after the colon and a name of letters, digits and
  // underscores. A name written in another way would go unchecked here.
  const std::regex named("\"model\": \"([A-Za-z0-9_]+)\"");
  std::set<std::string> names;
  for (const char* folder : {"content/scenes", "content/templates"}) {
    // The paths are relative, so the test must run from the directory that holds content; a
    // missing folder throws. Subfolders are not searched.
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
      std::string text = readText(e.path());
      for (std::sregex_iterator it(text.begin(), text.end(), named), end; it != end; ++it) names.insert((*it)[1]);
    }
  }
  // Trucks, trailers, the city and the sites all wear models.
  for (const char* must : {"truck_tractor", "trailer_flatbed", "wheel_truck", "street_lamp", "career_streets",
                           "career_edge_hills", "site_warehouse", "port_crane", "refinery_tank"})
    EXPECT_TRUE(names.count(must)) << must;
  for (const std::string& name : names) {
    std::filesystem::path p = std::filesystem::path("content/models") / (name + ".json");
    // A missing file ends the test at once, while a recipe that fails to build lets the loop go on
    // and report the others as well.
    ASSERT_TRUE(std::filesystem::exists(p)) << name;
    ModelRecipe m;
    std::string error;
    EXPECT_TRUE(buildModel(readText(p), m, error)) << name << ": " << error;
    EXPECT_FALSE(m.mesh.indices.empty()) << name;
  }
}

}  // namespace
}  // namespace lh
