/*
 * Animates the level reward and then the balance, one numberIncrement at a time. IncrementHandler
 * starts the CoinsIncrement routine once the controller reports a level clear. The reward phase
 * fills coins and then flips coinsCheck and totalCoinsCheck, which opens the balance phase; that
 * phase adds the same amount to totalCoins and saves it. start must run first to arm these flags.
 */
#include "objectives/CoinsCounter.h"

#include <string>

#include "game/SaveKeys.h"
#include "gameplay/GameControllerScript.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Ui.h"

namespace lh {

void CoinsCounter::start() {
  coins = 0;
  coinsCheck = true;
  totalCoinsCheck = false;
  show(coinsText, 0, "coinsText");
  // Only a first display value: CoinsIncrement works the balance out again from the save when the
  // reward phase is due.
  totalCoins = engine().save().get(keys::coins);
  show(totalCoinsText, totalCoins, "totalCoinsText");
}

void CoinsCounter::show(const Handle<Text>& text, int value, const char* field) {
  // A missing label is logged by its field name and the count carries on without it.
  if (Text* t = text.get()) t->text = std::to_string(value);
  else Log::error("CoinsCounter on '" + gameObject().path() + "': " + field + " is not set");
}

void CoinsCounter::playSound(bool on) {
  AudioSource* sound = coinsSound.get();
  if (!sound) return;
  if (on) sound->play();
  else sound->stop();
}

GameplayController* CoinsCounter::controller() const { return GameControllerScript::instance.get(); }

void CoinsCounter::IncrementHandler(float seconds) {
  // The dialog may ask more than once; the controller's flag lets one count through per clear.
  GameplayController* gc = controller();
  if (!gc) {
    Log::error(typeName() + " on '" + gameObject().path() + "': there is no gameplay controller, nothing is counted");
    return;
  }
  if (!gc->isLevelClear) return;
  startRoutine(CoinsIncrement(seconds));
  // Clearing the flag makes later requests return at the check above until another level clear
  // sets it.
  gc->isLevelClear = false;
}

int CoinsCounter::countedReward() const {
  // Dividing first drops the remainder: a credit of 250 in steps of 100 gives 200. A step of zero
  // or less gives 0 and avoids the division.
  return numberIncrement > 0 ? coinsCredit / numberIncrement * numberIncrement : 0;
}

// The parameter is not named seconds as in the header, because that would hide the seconds() call
// awaited in the body.
Routine CoinsCounter::CoinsIncrement(float startDelay) {
  coins = 0;
  show(coinsText, 0, "coinsText");
  if (coinsCheck) {
    // The level clear pays the reward into "coins" before it lets the count run, so the
    // balance is counted up to what it stored rather than paid a second time on top of the
    // start snapshot, which holds the reward or not depending on when this object started.
    totalCoins = keys::saturatingAdd(engine().save().get(keys::coins), -countedReward());
    show(totalCoinsText, totalCoins, "totalCoinsText");
  }
  co_await seconds(startDelay);
  // Both phases divide by numberIncrement, so this check has to stay ahead of them.
  if (numberIncrement <= 0) {
    Log::error("CoinsCounter on '" + gameObject().path() + "': numberIncrement must be positive, nothing is counted");
    co_return;
  }

  if (coinsCheck) {
    playSound(true);
    const int steps = coinsCredit / numberIncrement;
    for (int i = 0; i < steps; ++i) {
      coins = keys::saturatingAdd(coins, numberIncrement);
      show(coinsText, coins, "coinsText");
      // The delay is scaled by the frame time: 0.1 with a frame of 0.02 s asks for 0.002 s.
      co_await seconds(delay * engine().time().deltaTime());
      if (i == steps - 1) {
        playSound(false);
        coinsCheck = false;
        totalCoinsCheck = true;
      }
    }
  }
  if (!totalCoinsCheck) co_return;

  co_await seconds(engine().time().deltaTime() * 0.25f);
  playSound(true);
  // Here coins holds what the reward phase reached, so 200 in steps of 100 gives two balance
  // steps.
  const int steps = coins / numberIncrement;
  for (int j = 0; j < steps; ++j) {
    totalCoins = keys::saturatingAdd(totalCoins, numberIncrement);
    show(totalCoinsText, totalCoins, "totalCoinsText");
    co_await seconds(delay * engine().time().deltaTime());
    if (j == steps - 1) {
      playSound(false);
      // Saved on the last step only, so a count cut short leaves the stored balance untouched.
      engine().save().set(keys::coins, totalCoins);
    }
  }
}

void CoinsCounter::reflect(TypeBuilder<CoinsCounter>& t) {
  t.field(LH_FIELD(CoinsCounter, coinsText))
      .field(LH_FIELD(CoinsCounter, totalCoinsText))
      .field(LH_FIELD(CoinsCounter, coinsSound))
      .field(LH_FIELD(CoinsCounter, coinsCredit))
      .field(LH_FIELD(CoinsCounter, numberIncrement))
      .field(LH_FIELD(CoinsCounter, delay))
      .field(LH_FIELD(CoinsCounter, coins))
      .field(LH_FIELD(CoinsCounter, totalCoins))
      .field(LH_FIELD(CoinsCounter, coinsCheck))
      .field(LH_FIELD(CoinsCounter, totalCoinsCheck))
      .op(LH_OP(CoinsCounter, IncrementHandler))
      .op(LH_OP(CoinsCounter, CoinsIncrement));
}

}  // namespace lh
