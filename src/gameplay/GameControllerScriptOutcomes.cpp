// The modes' level progress at level clear and the level-clear dialog's
// "next" and "play again".
#include <optional>
#include <string>

#include "game/SaveKeys.h"
#include "gameplay/GameControllerScript.h"
#include "platform/Engine.h"

namespace lh {

void GameControllerScript::LevelProceeds() {
  IntKey levelKey{};
  IntKey unlockKey{};
  std::vector<float>* timers = nullptr;
  int levelNumber = 0;
  int cap = 0;
  if (careerMode) {
    levelKey = keys::CareerLevel;
    unlockKey = keys::LevelsCleared;
    timers = &careerLevelTimer;
    levelNumber = careerlevel;
    cap = keys::kCareerLevelCap;
  } else if (oilTankerMode) {
    levelKey = keys::OilTankerLevel;
    unlockKey = keys::OilTankerLevelsCleared;
    timers = &oilTankerLevelTimer;
    levelNumber = oilTankerLevel;
    cap = keys::kOilTankerLevelCap;
  } else {
    return;
  }

  takeTimeLeft(*timers, levelNumber);

  SaveStore& save = engine().save();
  if (save.get(levelKey) >= cap) return;
  keys::applyLevelClearProgress(save, levelKey, unlockKey, cap);
}

std::optional<int> GameControllerScript::nextLevelScene() {
  SaveStore& save = engine().save();
  const int active = engine().scenes().activeSceneBuildIndex();
  if (careerMode) return save.get(keys::CareerLevel) >= keys::kCareerLevelCap ? kMainMenuScene : active;
  if (oilTankerMode) return save.get(keys::OilTankerLevel) >= keys::kOilTankerLevelCap ? kMainMenuScene : active;
  // Open world and free have no next level.
  return std::nullopt;
}

void GameControllerScript::undoLevelProgress() {
  // Takes back the level clear's increment; at the cap there was none to take.
  SaveStore& save = engine().save();
  if (careerMode) {
    const int level = save.get(keys::CareerLevel);
    if (level < keys::kCareerLevelCap) save.set(keys::CareerLevel, level - 1);
  } else if (oilTankerMode) {
    const int level = save.get(keys::OilTankerLevel);
    if (level <= keys::kOilTankerLevelCap - 1) save.set(keys::OilTankerLevel, level - 1);
  }
}

}  // namespace lh
