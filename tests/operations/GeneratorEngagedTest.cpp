/*
 * Checks that enabling GeneratorEngaged shows its generator when the saved mode is "OilTanker" and
 * hides it otherwise. The tests save a mode first and then enable the host, since that is when the
 * mode is read.
 */
#include <gtest/gtest.h>

#include "game/SaveKeys.h"
#include "operations/GeneratorEngaged.h"
#include "operations/OperationsTypes.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

TEST(GeneratorEngagedTest, TheGeneratorShowsOnlyInTheOilTankerMode) {
  // The mode must match exactly: "oiltanker" in lower case hides the generator, as an empty mode
  // does.
  for (auto [mode, shown] : {std::pair{"OilTanker", true}, {"Career", false}, {"", false}, {"oiltanker", false},
                             {"OpenWorld", false}}) {
    Fixture f;
    registerOperationsTypes(f.engine().types());
    f.engine().save().set(keys::Mode, mode);
    GameObject& generator = f.object("Generator");
    // Starts opposite to the expected state, so the check proves that enabling switched it.
    generator.setActive(!shown);
    GameObject& host = f.object("GeneratorSwitch");
    host.setActive(false);
    host.addComponent<GeneratorEngaged>()._generator = &generator;
    host.setActive(true);
    EXPECT_EQ(generator.activeSelf(), shown) << mode;
  }
}

TEST(GeneratorEngagedTest, EachEnablingReadsTheModeAgain) {
  Fixture f;
  f.engine().save().set(keys::Mode, "OilTanker");
  GameObject& generator = f.object("Generator");
  GameObject& host = f.object("GeneratorSwitch");
  host.addComponent<GeneratorEngaged>()._generator = &generator;
  EXPECT_TRUE(generator.activeSelf());
  host.setActive(false);
  f.engine().save().set(keys::Mode, "Free");
  host.setActive(true);
  EXPECT_FALSE(generator.activeSelf());
}

TEST(GeneratorEngagedTest, AMissingGeneratorIsReported) {
  Fixture f;
  // The host is active, so adding the component is enough for the report, with no step.
  f.object("GeneratorSwitch").addComponent<GeneratorEngaged>();
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "_generator is not set"));
}

}  // namespace
}  // namespace lh::test
