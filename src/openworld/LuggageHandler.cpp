#include "openworld/LuggageHandler.h"

#include <array>

#include "game/SaveKeys.h"
#include "game/Shown.h"
#include "gameplay/GameControllerScript.h"
#include "openworld/MissionController.h"
#include "operations/OperationSupport.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace lh {

using L = LuggageHandler;

namespace {
constexpr int kContainerLevel = 4;
constexpr int kVegetableLevel = 5;
constexpr int kWreckedCarLevel = 8;
constexpr int kLogsLevel = 9;
constexpr int kWoodenBoxLevel = 14;

// The mission's cargo flags in the order they are asked, and the one cargo each shows.
struct MissionCargo {
  bool MissionController::*flag;
  const char* field;
  Handle<GameObject> L::*cargo;
};
constexpr std::array<MissionCargo, 4> kMissionCargo{{
    {&MissionController::trailer_Logs, LH_FIELD(L, _logs)},
    {&MissionController::trailer_container, LH_FIELD(L, _container)},
    {&MissionController::trailer_WoodenBoxes, LH_FIELD(L, _woodenBoxes)},
    {&MissionController::trailer_CarsTransportation, LH_FIELD(L, _dummyCars)},
}};
}  // namespace

std::string LuggageHandler::who() const { return ops::who(*this); }

void LuggageHandler::onEnable() {
  _level = engine().save().get(keys::CareerLevel);
  startRoutine(ManageLuggage(kManageDelay));
  if (engine().save().get(keys::Mode) == keys::kOpenWorld) startRoutine(ArrangeLuggage(kArrangeDelay));
}

Routine LuggageHandler::ManageLuggage(float delay) {
  co_await seconds(delay);
  switch (_level) {
    case kContainerLevel: setShown(*this, _container, true, "_container"); co_return;
    case kVegetableLevel: setShown(*this, _vagBoxes, true, "_vagBoxes"); co_return;
    case kWreckedCarLevel: setShown(*this, _wreckedCar, true, "_wreckedCar"); co_return;
    case kLogsLevel: setShown(*this, _logs, true, "_logs"); co_return;
    default: break;
  }
  const GameControllerScript* gc = GameControllerScript::instance.get();
  if (!gc) Log::error(who() + ": there is no gameplay controller to tell a car transporter by");
  if (gc && gc->_carTransporter) setShown(*this, _dummyCars, true, "_dummyCars");
  else if (_level == kWoodenBoxLevel) setShown(*this, _woodenBoxes, true, "_woodenBoxes");
}

Routine LuggageHandler::ArrangeLuggage(float delay) {
  co_await seconds(delay);
  const MissionController* mission = MissionController::instance.get();
  if (!mission) {
    Log::warning(who() + ": there is no mission controller to take the cargo from");
    co_return;
  }
  for (const MissionCargo& chosen : kMissionCargo) {
    if (!(mission->*chosen.flag)) continue;
    for (const MissionCargo& each : kMissionCargo)
      setShown(*this, this->*each.cargo, each.cargo == chosen.cargo, each.field);
    co_return;
  }
}

void LuggageHandler::reflect(TypeBuilder<LuggageHandler>& t) {
  t.field(LH_FIELD(L, _container))
      .field(LH_FIELD(L, _vagBoxes))
      .field(LH_FIELD(L, _wreckedCar))
      .field(LH_FIELD(L, _logs))
      .field(LH_FIELD(L, _woodenBoxes))
      .field(LH_FIELD(L, _dummyCars))
      .field(LH_FIELD(L, _level))
      .op(LH_OP(L, ManageLuggage))
      .op(LH_OP(L, ArrangeLuggage));
}

}  // namespace lh
