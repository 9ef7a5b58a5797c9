/*
 * Checks which cargo objects a spawned trailer shows, and when. A LuggageScene saves the mode and
 * level and builds a trailer template with six hidden cargo objects; a test spawns a copy,
 * advances time and compares the names now shown. The career rule acts at about 0.1 s, from the
 * saved level and the transporter flag. In the open world a second step at about 1 s applies the
 * mission's cargo flag, so tests look on both sides of each moment.
 */
#include "openworld/LuggageHandler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/SaveKeys.h"
#include "game/SharedTypes.h"
#include "gameplay/GameControllerScript.h"
#include "openworld/MissionController.h"
#include "openworld/OpenWorldTypes.h"
#include "platform/Math.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

// The order is shared: the index selects the matching handler field in the constructor, and
// shown() lists names in this order. An expected string must follow it, so "vagBoxes logs" can
// match and "logs vagBoxes" cannot.
constexpr const char* kCargo[] = {"container", "vagBoxes", "wreckedCar", "logs", "woodenBoxes", "dummyCars"};

class LuggageScene {
 public:
  // unsetCargo: the index into kCargo of a cargo setting left empty, or -1.
  LuggageScene(const std::string& mode, int careerLevel, bool carTransporter, int unsetCargo = -1) {
    registerOpenWorldTypes(f.engine().types());
    registerSharedTypes(f.engine().types());
    f.registerType<MissionController>();
    // Statics survive from one test to the next; a leftover mission controller would spoil the
    // case that expects none.
    MissionController::instance.reset();
    f.registerType<GameControllerScript>();
    GameControllerScript::instance.reset();
    f.engine().save().set(keys::Mode, mode);
    f.engine().save().set(keys::CareerLevel, careerLevel);

    GameObject& gcObject = f.object("GameController");
    // Made inactive before the component is added, so the controller is not enabled; its static is
    // set by hand below.
    gcObject.setActive(false);
    gc = &gcObject.addComponent<GameControllerScript>();
    gc->_carTransporter = carTransporter;
    GameControllerScript::instance = gc;

    // The trailer template with its cargo hidden, as the garage's templates are authored.
    trailerTemplate = &f.engine().defineTemplate("Trailer");
    auto& luggage = trailerTemplate->addComponent<LuggageHandler>();
    // Pointers to members in the order of kCargo, so one index names both the object and the
    // setting that refers to it.
    Handle<GameObject> LuggageHandler::*fields[] = {&LuggageHandler::_container, &LuggageHandler::_vagBoxes,
                                                    &LuggageHandler::_wreckedCar, &LuggageHandler::_logs,
                                                    &LuggageHandler::_woodenBoxes, &LuggageHandler::_dummyCars};
    for (int i = 0; i < 6; ++i) {
      GameObject& cargo = f.object(kCargo[i], trailerTemplate);
      cargo.setActive(false);
      // A skipped setting leaves the cargo object itself in place, so shown() still finds it by
      // name.
      if (i != unsetCargo) luggage.*fields[i] = cargo;
    }
  }

  // Published without enabling it: enabling a mission controller spawns the
  // mission's vehicle, which these tests do not need.
  MissionController& mission() {
    GameObject& go = f.object("Mission");
    go.setActive(false);
    auto& m = go.addComponent<MissionController>();
    MissionController::instance = m;
    return m;
  }

  // Places a copy of the trailer at the origin. A null result is thrown as an exception, which
  // fails the running test with a clear message instead of a null dereference.
  GameObject& spawn() {
    GameObject* t = f.engine().instantiate(*trailerTemplate, Pose{Vec3(0.0f), kIdentity});
    if (!t) throw std::runtime_error("the trailer template did not instantiate");
    return *t;
  }

  // The shown cargo of a trailer, by name, in the order of kCargo.
  static std::string shown(const GameObject& trailer) {
    std::string out;
    for (const char* name : kCargo) {
      const GameObject* cargo = trailer.find(name);
      // No expected string has this form, so a lost cargo object fails the comparison instead of
      // passing for a hidden one.
      if (!cargo) return std::string("no ") + name;
      // The separator goes before every name but the first: container and wreckedCar give
      // "container wreckedCar".
      if (cargo->activeSelf()) out += (out.empty() ? "" : " ") + std::string(name);
    }
    return out;
  }

  Fixture f;
  GameControllerScript* gc = nullptr;
  GameObject* trailerTemplate = nullptr;
};

TEST(LuggageHandler, CareerCargoFollowsTheSavedLevel) {
  struct Case {
    int level;
    bool carTransporter;
    const char* expected;
  };
  // Levels 1 and 16 have no cargo of their own, so they show nothing without a transporter. Level
  // 14 is the one cargo level whose result the transporter changes, from woodenBoxes to dummyCars.
  const std::vector<Case> cases = {
      {4, false, "container"},    {5, false, "vagBoxes"},   {8, false, "wreckedCar"}, {9, false, "logs"},
      {14, false, "woodenBoxes"}, {1, false, ""},           {16, false, ""},
      // A car transporter keeps the four cargo levels and shows its cars everywhere else.
      {4, true, "container"},     {5, true, "vagBoxes"},    {8, true, "wreckedCar"},  {9, true, "logs"},
      {14, true, "dummyCars"},    {1, true, "dummyCars"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + (c.carTransporter ? " with car transporter" : ""));
    LuggageScene s("Career", c.level, c.carTransporter);
    // Mission flags count only in the open world.
    s.mission().trailer_Logs = true;
    GameObject& trailer = s.spawn();
    auto* luggage = trailer.getComponent<LuggageHandler>();
    ASSERT_NE(luggage, nullptr);
    // Checked before any time passes: the level is read on enabling, not when the cargo is shown.
    EXPECT_EQ(luggage->_level, c.level);
    s.f.advance(0.05);
    EXPECT_EQ(LuggageScene::shown(trailer), "") << "shown before 0.1 s";
    s.f.advance(0.1);
    EXPECT_EQ(LuggageScene::shown(trailer), c.expected);
    // Runs on to 1.65 s, past the moment of the open-world step, to show that career mode has no
    // second change.
    s.f.advance(1.5);
    EXPECT_EQ(LuggageScene::shown(trailer), c.expected);
    EXPECT_EQ(s.f.log.count(LogLevel::Error), 0);
  }
}

TEST(LuggageHandler, OpenWorldMissionCargoReplacesOnlyTheMissionKinds) {
  struct Case {
    int level;
    bool carTransporter;
    std::vector<bool MissionController::*> flags;
    const char* careerRule;
    const char* afterMission;
  };
  using M = MissionController;
  // The mission step hides container, logs, woodenBoxes and dummyCars before showing its own
  // cargo, while vagBoxes and wreckedCar stay. Hence level 5 with the logs flag ends with two
  // kinds and level 4 with the wooden boxes flag with one. Where two flags are set, logs win over
  // container and wooden boxes over cars.
  const std::vector<Case> cases = {
      {5, false, {&M::trailer_Logs}, "vagBoxes", "vagBoxes logs"},
      {8, false, {&M::trailer_container}, "wreckedCar", "container wreckedCar"},
      {4, false, {&M::trailer_WoodenBoxes}, "container", "woodenBoxes"},
      {9, false, {&M::trailer_CarsTransportation}, "logs", "dummyCars"},
      {1, true, {&M::trailer_Logs}, "dummyCars", "logs"},
      // The first flag set decides.
      {14, false, {&M::trailer_container, &M::trailer_Logs}, "woodenBoxes", "logs"},
      {3, false, {&M::trailer_CarsTransportation, &M::trailer_WoodenBoxes}, "", "woodenBoxes"},
      // No cargo flag: what the career rule showed stays.
      {4, false, {}, "container", "container"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + ", expecting " + c.afterMission);
    LuggageScene s("OpenWorld", c.level, c.carTransporter);
    MissionController& mission = s.mission();
    for (bool M::*flag : c.flags) mission.*flag = true;
    GameObject& trailer = s.spawn();
    s.f.advance(0.15);
    EXPECT_EQ(LuggageScene::shown(trailer), c.careerRule);
    // The checks fall at 0.15, 0.95 and 1.05 s, the last two on either side of the 1 s step.
    s.f.advance(0.8);
    EXPECT_EQ(LuggageScene::shown(trailer), c.careerRule) << "arranged before 1 s";
    s.f.advance(0.1);
    EXPECT_EQ(LuggageScene::shown(trailer), c.afterMission);
    EXPECT_EQ(s.f.log.count(LogLevel::Error), 0);
  }
}

TEST(LuggageHandler, ActsOncePerEnablingAndNotAfterTheTrailerIsHidden) {
  LuggageScene s("OpenWorld", 4, false);
  s.mission().trailer_Logs = true;
  GameObject& trailer = s.spawn();
  // Hidden before either step: both sequences end with it.
  s.f.step();
  trailer.setActive(false);
  // Long enough for both steps to have run, so an empty result shows that neither outlived the
  // hiding.
  s.f.advance(1.5);
  EXPECT_EQ(LuggageScene::shown(trailer), "");

  // Enabled again on another saved level: read afresh, and arranged again.
  s.f.engine().save().set(keys::CareerLevel, 5);
  // The same copy had read level 4 before, so vagBoxes in place of container proves the fresh
  // read. Both delays count from this enabling.
  trailer.setActive(true);
  s.f.advance(0.15);
  EXPECT_EQ(LuggageScene::shown(trailer), "vagBoxes");
  s.f.advance(1.0);
  EXPECT_EQ(LuggageScene::shown(trailer), "vagBoxes logs");
}

TEST(LuggageHandler, MissingControllersAreReportedAndTheCareerRuleStillApplies) {
  {
    SCOPED_TRACE("no gameplay controller");
    LuggageScene s("Career", 14, false);
    // The constructor published a controller, so it is withdrawn again before the trailer is
    // spawned.
    GameControllerScript::instance.reset();
    GameObject& trailer = s.spawn();
    s.f.advance(0.15);
    EXPECT_EQ(LuggageScene::shown(trailer), "woodenBoxes");
    EXPECT_TRUE(s.f.log.contains(LogLevel::Error, "no gameplay controller"));
  }
  {
    SCOPED_TRACE("no mission controller in the open world");
    // mission() is not called here, so the static stays empty after the constructor's reset.
    LuggageScene s("OpenWorld", 9, false);
    GameObject& trailer = s.spawn();
    s.f.advance(1.1);
    EXPECT_EQ(LuggageScene::shown(trailer), "logs");
    EXPECT_TRUE(s.f.log.contains(LogLevel::Warning, "no mission controller"));
  }
  {
    SCOPED_TRACE("an unset cargo object");
    // Index 3 is logs, the very cargo that level 9 asks for, so the career rule runs into the
    // empty setting.
    LuggageScene s("Career", 9, false, 3);
    s.spawn();
    s.f.advance(0.15);
    EXPECT_TRUE(s.f.log.contains(LogLevel::Error, "_logs is not set"));
  }
}

// Looks everything up by string, so a renamed or dropped registration fails here even though the
// code still compiles.
TEST(LuggageHandler, EverySettingAndSequenceIsRegistered) {
  LuggageScene s("Career", 4, false);
  const TypeInfo* type = s.f.engine().types().find("LuggageHandler");
  ASSERT_NE(type, nullptr);
  for (const char* field : {"_container", "_vagBoxes", "_wreckedCar", "_logs", "_woodenBoxes", "_dummyCars", "_level"})
    EXPECT_NE(type->field(field), nullptr) << field;
  for (const char* op : {"ManageLuggage", "ArrangeLuggage"}) {
    const OpInfo* info = type->op(op);
    // Records the failure and moves on, so the second operation is still checked and the null is
    // not dereferenced.
    if (!info) {
      ADD_FAILURE() << "no operation " << op;
      continue;
    }
    EXPECT_EQ(info->argKind, ValueKind::Float) << op;
  }
}

}  // namespace
}  // namespace lh::test
