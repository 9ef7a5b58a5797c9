// Templates read and built when first used, and the two ways a file is read
// (the fast parser, and the careful one for what it refuses).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/ContentProbe.h"

namespace lh::test {
namespace {

namespace fs = std::filesystem;

// A content folder on disk: a build list, one scene and the given templates.
class ContentFolder {
 public:
  ContentFolder() {
    root_ = fs::temp_directory_path() /
            ("lh-lazy-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(root_ / "templates");
    fs::create_directories(root_ / "scenes");
    write("build.json", R"({"scenes": [{"name": "World", "file": "scenes/World.json"}]})");
  }
  ~ContentFolder() { fs::remove_all(root_); }
  void write(const std::string& file, const std::string& text) { std::ofstream(root_ / file) << text; }
  std::string root() const { return root_.string(); }

 private:
  fs::path root_;
};

const char* kCrate = R"({
  // A crate with a lid its probe points at.
  "name": "Crate",
  "components": [{ "ContentProbe": { "other": "/Crate/Lid", "count": 4 } }],
  "children": [{ "name": "Lid" }]
})";

TEST(ContentLazyTemplates, AReferenceLeavesATemplateUnbuiltUntilACopyIsMade) {
  ContentFolder folder;
  folder.write("templates/Crate.json", kCrate);
  folder.write("templates/Broken.json", R"({"name": "Broken", )");
  // Named after another file: still found, by reading the rest.
  folder.write("templates/Misnamed.json", R"({"name": "Barrel", "children": [{"name": "Hoop"}]})");
  folder.write("scenes/World.json", R"({"objects": [{"name": "Shelf", "components": [{"ContentProbe": {"other": "@Crate"}}]}]})");
  ContentFixture f;
  auto lib = ContentLibrary::open(folder.root(), f.errors, false);
  lib->declareTemplates(f.engine());
  f.engine().scenes().setBuildList(lib->buildEntries());
  f.engine().scenes().loadScene("World");
  f.step();
  ASSERT_TRUE(f.errors.empty()) << f.allErrors();
  ContentProbe* shelf = f.probeAt("Shelf");
  ASSERT_NE(shelf, nullptr);
  GameObject* crate = f.engine().templateRoot("Crate");
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ(shelf->other.get(), crate);
  EXPECT_TRUE(crate->children().empty()) << "referenced, not yet copied: not built";
  EXPECT_FALSE(f.log.contains(LogLevel::Error, "Broken.json")) << "a template no one uses is not even read";

  GameObject* copy = f.engine().instantiate(*crate, Pose{Vec3(2, 0, 0), kIdentity});
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy->find("Lid"), nullptr);
  EXPECT_EQ(copy->getComponent<ContentProbe>()->count, 4);
  EXPECT_EQ(copy->getComponent<ContentProbe>()->other.get(), copy->find("Lid"));
  EXPECT_NE(crate->find("Lid"), nullptr) << "the template itself is built now";

  GameObject* barrel = f.engine().instantiateTemplate("Barrel");
  ASSERT_NE(barrel, nullptr);
  EXPECT_NE(barrel->find("Hoop"), nullptr);
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "Broken.json: line 1")) << "read while looking for Barrel, and named";
  EXPECT_EQ(f.engine().instantiateTemplate("Nowhere"), nullptr);
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "no template named 'Nowhere'"));
}

TEST(ContentLazyTemplates, PickingAComponentOfATemplateBuildsIt) {
  ContentFolder folder;
  folder.write("templates/Crate.json", kCrate);
  folder.write("scenes/World.json", R"({"objects": [{"name": "Shelf", "components": [{"ContentProbe": {"peer": "@Crate"}}]}]})");
  ContentFixture f;
  auto lib = ContentLibrary::open(folder.root(), f.errors, false);
  lib->declareTemplates(f.engine());
  f.engine().scenes().setBuildList(lib->buildEntries());
  f.engine().scenes().loadScene("World");
  f.step();
  ContentProbe* shelf = f.probeAt("Shelf");
  ASSERT_NE(shelf, nullptr);
  ASSERT_NE(shelf->peer.get(), nullptr);
  EXPECT_EQ(shelf->peer.get(), f.engine().findTemplate("Crate")->getComponent<ContentProbe>());
}

// What the fast parser refuses or reads differently goes through the careful
// one; either way the result and the error lines are those of the careful one.
TEST(ContentJsonReading, EdgeCasesReadAsTheCarefulParserReadsThem) {
  struct Case {
    const char* what;
    const char* settings;
    const char* expectedError;  // empty: loads
  };
  const Case cases[] = {
      {"comments anywhere", "/* count */ \"count\": 3 // three\n", ""},
      {"a whole number beyond 64 bits", "\"count\": 123456789012345678901234567890",
       "number 1.2345678901234568e+29 is out of range for int"},
      {"below the signed range", "\"count\": -9223372036854775809", "out of range for int"},
      {"an unterminated comment", "\"count\": 3 /* no end", "line 1"},
      {"a key twice, deep inside", "\"numbers\": [1], \"words\": [\"a\"], \"numbers\": [2]",
       "the key 'numbers' appears twice in one object"},
      {"a key twice in an object among numbers", "\"count\": 3, \"words\": [1, 2, [3, {\"k\": 1, \"k\": 2}]]",
       "the key 'k' appears twice in one object"},
  };
  for (const Case& c : cases) {
    ContentFixture f;
    const std::string text =
        std::string(R"({"objects": [{"name": "A", "components": [{"ContentProbe": {)") + c.settings + "}}]}]}";
    const bool ok = f.load(text, "content/scenes/Case.json");
    if (!*c.expectedError) {
      EXPECT_TRUE(ok) << c.what << ": " << f.allErrors();
      ContentProbe* p = f.probeAt("A");
      ASSERT_NE(p, nullptr) << c.what;
      EXPECT_EQ(p->count, 3) << c.what;
    } else {
      EXPECT_FALSE(ok) << c.what;
      EXPECT_NE(f.allErrors().find(c.expectedError), std::string::npos) << c.what << ": " << f.allErrors();
    }
  }
}

// Comment marks inside strings are text, an escaped quote does not end its
// string, and a comment may follow one: each of these would still be valid
// JSON if blanked wrongly, so only the values tell.
TEST(ContentJsonReading, CommentMarksInsideStringsAreKept) {
  ContentFixture f;
  const std::string text = R"({"objects": [{"name": "A", "components": [{"ContentProbe": {
      "words": ["x/*y*/z", "q\"/*p*/", "a\\", "b//c"], // the words
      /* how many */ "count": 3 }}]}]})";
  ASSERT_TRUE(f.load(text, "content/scenes/Marks.json")) << f.allErrors();
  ContentProbe* p = f.probeAt("A");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->words, (std::vector<std::string>{"x/*y*/z", "q\"/*p*/", "a\\", "b//c"}));
  EXPECT_EQ(p->count, 3);
}

}  // namespace
}  // namespace lh::test
