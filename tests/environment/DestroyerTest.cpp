/*
 * Checks that Destroyer removes its object once the set game time has passed, and that time spent
 * at scale zero adds nothing: 1.9 seconds, a pause of 5, then 0.2 more cross the limit of 2.
 */
#include <gtest/gtest.h>

#include "environment/Destroyer.h"
#include "environment/EnvironmentTypes.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

TEST(DestroyerTest, RemovesItsObjectAfterTheGameTimeSet) {
  Fixture f;
  registerEnvironmentTypes(f.engine().types());
  GameObject& debris = f.object("Debris");
  f.object("Piece", &debris);
  debris.addComponent<Destroyer>().destroyAfter = 2.0f;
  // A handle turns false once its object is gone, where the plain reference would dangle.
  Handle<GameObject> h = &debris;
  f.advance(1.9);
  EXPECT_TRUE(h);
  f.engine().time().setTimeScale(0.0f);
  f.advance(5.0);
  EXPECT_TRUE(h) << "paused time does not count";
  f.engine().time().setTimeScale(1.0f);
  f.advance(0.2);
  EXPECT_FALSE(h);
}

}  // namespace
}  // namespace lh::test
