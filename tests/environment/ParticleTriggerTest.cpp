/*
 * Calls the operation by name and looks for the object's name in the error log.
 */
#include <gtest/gtest.h>

#include "environment/EnvironmentTypes.h"
#include "environment/ParticleTrigger.h"
#include "platform/fx/OperationCall.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

TEST(ParticleTriggerTest, LogsItsOwnObjectsName) {
  Fixture f;
  registerEnvironmentTypes(f.engine().types());
  GameObject& water = f.object("WaterJet");
  water.addComponent<ParticleTrigger>();
  f.step();
  // Checked before the call as well, so the later match can only come from the operation and not
  // from start-up.
  EXPECT_FALSE(f.log.contains(LogLevel::Error, "WaterJet"));
  ASSERT_TRUE(callOperation(water, "OnParticleTrigger", "", "test"));
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "WaterJet"));
}

}  // namespace
}  // namespace lh::test
