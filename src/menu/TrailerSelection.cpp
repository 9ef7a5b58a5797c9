/*
 * Shows one trailer when a gameplay scene starts. start() runs ChooseTrailer() as a routine, which
 * checks two flags of the GameControllerScript instance first and reads the saved SelectedTrailer
 * only when neither is set. The pick is kept in currentTrailer and switched on at the end.
 */
#include "menu/TrailerSelection.h"

#include <string>

#include "game/SaveKeys.h"
#include "gameplay/GameControllerScript.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace lh {

void TrailerSelection::awake() { instance = this; }

void TrailerSelection::start() { startRoutine(ChooseTrailer()); }

Routine TrailerSelection::ChooseTrailer() {
  const GameControllerScript& controller = *GameControllerScript::instance;
  if (controller._cargoTrailer) {
    // The prepared trailers are left as they are.
    currentTrailer = cargoTrailer;
  } else if (controller._carTransporter) {
    currentTrailer = carTransporter;
  } else {
    const int chosen = engine().save().get(keys::SelectedTrailer);
    for (std::size_t i = 0; i < Trailers.size(); ++i) {
      if (static_cast<int>(i) == chosen) currentTrailer = Trailers[i];
      else Trailers[i]->setActive(false);
    }
    // With four trailers and a saved 4, the loop has hidden all four and picked none, so the
    // routine ends before it would activate a currentTrailer that was not chosen here.
    if (chosen < 0 || chosen >= static_cast<int>(Trailers.size())) {
      Log::error(gameObject().path() + ": TrailerSelection.Trailers has no entry " + std::to_string(chosen) +
                 " for the chosen trailer");
      co_return;
    }
  }
  currentTrailer->setActive(true);
  co_await nextFrame();
}

void TrailerSelection::reflect(TypeBuilder<TrailerSelection>& t) {
  t.field(LH_FIELD(TrailerSelection, Trailers))
      .field(LH_FIELD(TrailerSelection, cargoTrailer))
      .field(LH_FIELD(TrailerSelection, carTransporter))
      .field(LH_FIELD(TrailerSelection, currentTrailer))
      .op(LH_OP(TrailerSelection, ChooseTrailer));
}

}  // namespace lh
