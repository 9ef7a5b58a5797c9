// Memory trimming: objects go off only below the threshold; gaps in the list are skipped.
#include <gtest/gtest.h>

#include "environment/EnvHandler.h"
#include "environment/EnvironmentTypes.h"
#include "environment/Optimization.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

// A device with a given memory size, two live objects and a handle to a destroyed one. Memory is
// set in the constructor, before a test adds the component that reads it.
struct Scene {
  explicit Scene(int memoryMB) {
    registerEnvironmentTypes(f.engine().types());
    f.engine().device().overrideSystemMemoryMB(memoryMB);
    trees = &f.object("Trees");
    grass = &f.object("Grass");
    GameObject& gone = f.object("Gone");
    goneHandle = &gone;
    f.engine().destroy(gone);
    f.step();
  }
  // The two gaps, an empty handle and a handle to a destroyed object, sit between the live
  // entries. A loop that stopped at the first gap would switch off trees but leave grass on.
  std::vector<Handle<GameObject>> objs() const { return {trees, Handle<GameObject>(), goneHandle, grass}; }
  Fixture f;
  GameObject* trees = nullptr;
  GameObject* grass = nullptr;
  Handle<GameObject> goneHandle;
};

TEST(OptimizationTest, ObjectsGoOffOnlyBelowTheThreshold) {
  struct Case {
    int memory;
    bool kept;
  };
  // minRAM is left at its default here. 3072 keeps the objects and 3071 does not, so the
  // comparison is strictly below.
  for (Case c : {Case{3072, true}, Case{3071, false}, Case{8192, true}, Case{1024, false}}) {
    Scene s(c.memory);
    auto& o = s.f.object("Optimizer").addComponent<Optimization>();
    o.objs = s.objs();
    s.f.step();
    EXPECT_EQ(o._deviceMemory, c.memory);
    EXPECT_EQ(s.trees->activeSelf(), c.kept) << c.memory;
    EXPECT_EQ(s.grass->activeSelf(), c.kept) << c.memory << ": entries after a gap are still handled";
  }
}

// 4000 would pass the default threshold, so the trees can only go off because 6144 was used.
TEST(OptimizationTest, MinRamIsASetting) {
  Scene s(4000);
  auto& o = s.f.object("Optimizer").addComponent<Optimization>();
  o.minRAM = 6144;
  o.objs = s.objs();
  s.f.step();
  EXPECT_FALSE(s.trees->activeSelf());
}

// Same boundary as the default above, but this type registers no minRAM field to change it.
TEST(EnvHandlerTest, UsesAFixedThresholdOf3072) {
  struct Case {
    int memory;
    bool kept;
  };
  for (Case c : {Case{3072, true}, Case{3071, false}}) {
    Scene s(c.memory);
    auto& h = s.f.object("Env").addComponent<EnvHandler>();
    h.objs = s.objs();
    s.f.step();
    EXPECT_EQ(h._deviceMemory, c.memory);
    EXPECT_EQ(s.trees->activeSelf(), c.kept) << c.memory;
    EXPECT_EQ(s.grass->activeSelf(), c.kept) << c.memory;
  }
}

}  // namespace
}  // namespace lh::test
