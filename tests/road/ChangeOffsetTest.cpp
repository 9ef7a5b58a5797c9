// The arrow texture scrolls along u with game time.
#include <gtest/gtest.h>

#include <string>

#include "gameplay/GameplayTypes.h"
#include "platform/render/MeshRenderer.h"
#include "road/ChangeOffset.h"
#include "road/RoadTypes.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

// Steps the engine with a scroller pointed at a MeshRenderer and compares the renderer's texture
// offset with the fixture's clock, first running and then at time scale zero. The other test
// leaves the renderer unset and counts what is logged.
TEST(ChangeOffsetTest, TheOffsetFollowsGameTimeTimesSpeed) {
  Fixture f(Time::kFixedDeltaTime);
  registerRenderTypes(f.engine().types());
  registerRoadTypes(f.engine().types());
  registerGameplayTypes(f.engine().types());
  GameObject& arrow = f.object("Arrow");
  auto& mr = arrow.addComponent<MeshRenderer>();
  // A starting offset that must be overwritten, not added to: x ends at speed times time and y at
  // 0.
  mr.setTextureOffset(Vec2(7.0f, 3.0f));
  auto& scroller = arrow.addComponent<ChangeOffset>();
  scroller._arrow = &mr;
  scroller._speed = 2.0f;
  f.step(50);
  EXPECT_NEAR(mr.textureOffset().x, 2.0f * static_cast<float>(f.now()), 1e-3f);
  // Guards against a clock that never moved, where 0 would equal 2 * 0 above.
  EXPECT_GT(mr.textureOffset().x, 1.9f);
  EXPECT_FLOAT_EQ(mr.textureOffset().y, 0.0f);

  f.engine().time().setTimeScale(0.0f);
  const float held = mr.textureOffset().x;
  f.step(30);
  EXPECT_FLOAT_EQ(mr.textureOffset().x, held) << "paused game, still arrow";
}

TEST(ChangeOffsetTest, AMissingMaterialIsReported) {
  Fixture f(Time::kFixedDeltaTime);
  registerRoadTypes(f.engine().types());
  registerGameplayTypes(f.engine().types());
  f.object("Arrow").addComponent<ChangeOffset>();
  f.step(10);
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "Arrow (ChangeOffset): _arrow has no material"));
  int lines = 0;
  // An entry counts once however often it holds the name, so the sum is the number of entries over
  // ten steps.
  for (const auto& e : f.log.lines()) lines += e.text.find("ChangeOffset") != std::string::npos ? 1 : 0;
  EXPECT_EQ(lines, 1) << "reported once, not every step";
}

}  // namespace
}  // namespace lh::test
