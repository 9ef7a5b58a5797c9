#pragma once
// On the level-clear dialog: counts the level's reward up, then the balance up
// to what the level clear stored, and stores the counted balance.
#include "platform/Behaviour.h"
#include "platform/Routine.h"
#include "platform/TypeRegistry.h"

namespace lh {

class AudioSource;
class GameplayController;
class Text;

class CoinsCounter : public Behaviour {
  LH_COMPONENT(CoinsCounter)

 public:
  // --- settings
  Handle<Text> coinsText;
  Handle<Text> totalCoinsText;
  Handle<AudioSource> coinsSound;
  int coinsCredit = 0;
  int numberIncrement = 1;
  // Tick length, in frames.
  float delay = 0.1f;

  // --- state
  int coins = 0;
  int totalCoins = 0;
  bool coinsCheck = true;
  bool totalCoinsCheck = false;

  void start() override;

  void IncrementHandler(float seconds);
  Routine CoinsIncrement(float seconds);

  static void reflect(TypeBuilder<CoinsCounter>& t);

 protected:
  // The controller whose level clear lets a count through.
  virtual GameplayController* controller() const;

 private:
  // What the reward phase adds in whole steps, and so what the balance phase counts.
  int countedReward() const;
  void show(const Handle<Text>& text, int value, const char* field);
  void playSound(bool on);
};

}  // namespace lh
