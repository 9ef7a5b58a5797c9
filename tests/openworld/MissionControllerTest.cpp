/*
 * Checks what a mission does as soon as its template is instantiated: its controller chooses a
 * vehicle by flag, spawns it at the spawn point and hands it to the gameplay controller as the
 * player's truck. Each test prepares a MissionScene, instantiates a mission template and reads the
 * gameplay controller back. A step is needed only to see the old truck destroyed. The remaining
 * tests cover a bad truck index, the registered names and the carried-over engine state.
 */
#include "openworld/MissionController.h"

#include <gtest/gtest.h>

#include <string>

#include "MissionScene.h"

namespace lh::test {
namespace {

// One row per flag. The two trailer booleans are the values expected on the gameplay controller
// afterwards, and their opposites are its starting values.
struct VehicleCase {
  const char* what;
  bool MissionController::*flag;  // nullptr: none set
  const char* spawned;            // name of the copy made
  bool cargoTrailer;
  bool carTransporter;
};

TEST(MissionController, EachFlagSpawnsItsVehicleAndSetsTheTrailerKind) {
  // A plain truck comes from truckArray and the five trailer kinds from truckTrailerArray, both by
  // currentTruck; the lifter has a template of its own, so its name carries no index.
  const VehicleCase cases[] = {
      {"truck", &MissionController::truck, "Truck1(Clone)", false, false},
      {"trailer", &MissionController::trailer, "TrailerTruck1(Clone)", true, false},
      {"logs", &MissionController::trailer_Logs, "TrailerTruck1(Clone)", true, false},
      {"container", &MissionController::trailer_container, "TrailerTruck1(Clone)", true, false},
      {"wooden boxes", &MissionController::trailer_WoodenBoxes, "TrailerTruck1(Clone)", true, false},
      {"car transporter", &MissionController::trailer_CarsTransportation, "TrailerTruck1(Clone)", false, true},
      {"container lifter", &MissionController::trailer_ContainerLifter, "ContainerLifter(Clone)", false, false},
  };
  for (const VehicleCase& c : cases) {
    MissionScene s;
    // Index 1 rather than 0, so the spawned name proves that the index was used.
    s.gc->currentTruck = 1;
    // Starting from the opposite values makes a controller that leaves them untouched fail.
    s.gc->_cargoTrailer = !c.cargoTrailer;
    s.gc->_carTransporter = !c.carTransporter;
    // A handle, because it turns false once the object is destroyed, where a plain pointer would
    // dangle.
    Handle<GameObject> oldTruck = s.gc->playerRef;
    GameObject* mission = s.f.engine().instantiate(s.missionTemplate("Mission", c.flag, Vec3(3, 0, 4)));
    ASSERT_NE(mission, nullptr) << c.what;
    MissionController* mc = mission->getComponent<MissionController>();
    ASSERT_NE(mc, nullptr) << c.what;
    EXPECT_EQ(MissionController::instance.get(), mc) << c.what;
    ASSERT_TRUE(mc->currentVehicle) << c.what;
    EXPECT_EQ(mc->currentVehicle->name(), c.spawned) << c.what;
    EXPECT_EQ(mc->currentVehicle->transform().position(), Vec3(3, 0, 4)) << c.what;
    EXPECT_EQ(s.gc->playerRef.get(), mc->currentVehicle.get()) << c.what;
    EXPECT_EQ(s.gc->_cargoTrailer, c.cargoTrailer) << c.what;
    EXPECT_EQ(s.gc->_carTransporter, c.carTransporter) << c.what;
    s.f.step();
    EXPECT_FALSE(oldTruck) << c.what;
  }
}

TEST(MissionController, WithNoFlagItSpawnsACopyOfItsOwnVehicleAndLeavesTheTrailerKind) {
  MissionScene s;
  s.gc->_cargoTrailer = true;
  s.gc->_carTransporter = true;
  GameObject& tpl = s.missionTemplate("Mission", nullptr);
  GameObject& ownVehicle = s.truckTemplate("Tractor(Clone)");
  MissionController* own = tpl.getComponent<MissionController>();
  ASSERT_NE(own, nullptr);
  own->currentVehicle = &ownVehicle;
  GameObject* mission = s.f.engine().instantiate(tpl);
  MissionController* mc = mission ? mission->getComponent<MissionController>() : nullptr;
  ASSERT_NE(mc, nullptr);
  ASSERT_TRUE(mc->currentVehicle);
  // rfind from position 0 can match at the very start alone, so this tests the prefix and leaves
  // open how the copy's suffix is formed.
  EXPECT_EQ(mc->currentVehicle->name().rfind("Tractor", 0), 0u) << mc->currentVehicle->name();
  EXPECT_NE(mc->currentVehicle.get(), &ownVehicle) << "a copy, not the template";
  EXPECT_FALSE(s.f.engine().isTemplate(*mc->currentVehicle));
  EXPECT_EQ(s.gc->playerRef.get(), mc->currentVehicle.get());
  EXPECT_TRUE(s.gc->_cargoTrailer);
  EXPECT_TRUE(s.gc->_carTransporter);
}

TEST(MissionController, ATruckIndexBeyondTheListIsReportedAndNothingIsSpawned) {
  MissionScene s;
  // The scene lists two trucks, so 0 and 1 are the valid indices.
  s.gc->currentTruck = 7;
  Handle<GameObject> oldTruck = s.gc->playerRef;
  s.f.engine().instantiate(s.missionTemplate("Mission", &MissionController::truck));
  s.f.step();
  // Checked after a step, so a destruction put off to the end of the frame would show as well.
  EXPECT_EQ(s.gc->playerRef.get(), oldTruck.get());
  EXPECT_GE(s.f.log.count(LogLevel::Error), 1);
}

TEST(MissionController, OtherPackagesReachItsSettingsByName) {
  MissionScene s;
  const TypeInfo* type = s.f.engine().types().find("MissionController");
  ASSERT_NE(type, nullptr);
  for (const char* name : {"_dropPosContainer", "trailer_Logs", "trailer_container", "trailer_WoodenBoxes",
                           "trailer_CarsTransportation", "trailer_ContainerLifter", "_spawnPoint"})
    EXPECT_NE(type->field(name), nullptr) << name;
  const FieldInfo* drop = type->field("_dropPosContainer");
  EXPECT_EQ(drop ? drop->targetType : std::string(), "Transform");
  const TypeInfo* ow = s.f.engine().types().find("OpenWorldController");
  ASSERT_NE(ow, nullptr);
  for (const char* name : {"IncrementMissionCount", "CheckTreasureCount", "MissionCompleteFunction"}) {
    const OpInfo* op = ow->op(name);
    // A missing operation yields Int, which differs from the expected None, so it fails the
    // comparison instead of being dereferenced.
    EXPECT_EQ(op ? op->argKind : ValueKind::Int, ValueKind::None) << name;
  }
}

// The driving controls have no engine button, so a truck handed over while the
// player drives must arrive running; one handed over with the engine off stays off.
TEST(MissionController, TheHandedOverVehicleKeepsTheEngineStateOfTheOldOne) {
  // Both states are tried, since a single one could agree with a new vehicle's default by chance.
  for (const bool running : {true, false}) {
    SCOPED_TRACE(running ? "engine running" : "engine off");
    MissionScene s;
    // Read again below for its address only, to show that another controller took over.
    VehicleController* before = s.gc->playerRef->getComponent<VehicleController>();
    ASSERT_NE(before, nullptr);
    before->engineRunning = running;
    s.f.engine().instantiate(s.missionTemplate("Mission", &MissionController::trailer_Logs));
    ASSERT_TRUE(s.gc->playerRef);
    const VehicleController* after = s.gc->playerRef->getComponent<VehicleController>();
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    EXPECT_EQ(after->engineRunning, running);
  }
}

}  // namespace
}  // namespace lh::test
