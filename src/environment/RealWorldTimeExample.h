#pragma once
// Follows the device's clock: day, evening and night ambient light at set hours.
#include "platform/Behaviour.h"
#include "platform/TypeRegistry.h"

namespace lh {

class RealWorldTimeExample : public Behaviour {
  LH_COMPONENT(RealWorldTimeExample)

 public:
  enum class GameMode : int { None = 0, Day = 1, Evening = 2, Night = 3 };

  // --- settings
  int dayStartHour = 6;
  int eveningStartHour = 18;
  int nightStartHour = 21;

  // --- state
  GameMode currentGameMode = GameMode::None;

  void update() override;

  static void reflect(TypeBuilder<RealWorldTimeExample>& t) {
    t.field(LH_FIELD(RealWorldTimeExample, dayStartHour))
        .field(LH_FIELD(RealWorldTimeExample, eveningStartHour))
        .field(LH_FIELD(RealWorldTimeExample, nightStartHour))
        .field(LH_FIELD(RealWorldTimeExample, currentGameMode));
  }

 private:
  void apply(GameMode mode);
};

}  // namespace lh
