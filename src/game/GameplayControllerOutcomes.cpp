// Pause, level clear, game over and the buttons of their dialogs.
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "game/AdsCallerManager.h"
#include "game/GameplayController.h"
#include "game/SaveKeys.h"
#include "game/Shown.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioSource.h"

namespace lh {

namespace {

// Shortest decimal form that reads back as the same float: 3.075, 1.23, 0.
std::string shortestDecimal(float v) {
  // The shortest form of a float needs far fewer than 32 characters, so the conversion cannot run
  // out of room. to_chars writes no terminator, hence the string is built from the pointer range.
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

// "{0:00}": at least two digits, the sign in front.
std::string twoDigits(int v) {
  // Widened to long long before the sign is flipped, because the smallest int has no positive
  // counterpart. 5 gives "05", -5 gives "-05" and 123 stays "123".
  std::string digits = std::to_string(v < 0 ? -static_cast<long long>(v) : v);
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  return v < 0 ? "-" + digits : digits;
}

}  // namespace

// Shows entry number of both lists and hides the others, so a highlighter and its context must
// share an index. A number outside the lists hides all their entries. An unset entry is logged and
// skipped, and the rest are still handled; what only names the group in that message.
void GameplayController::showTab(const std::vector<Handle<GameObject>>& highlighters,
                                 const std::vector<Handle<GameObject>>& contexts, int number, const char* what) {
  for (const auto* list : {&highlighters, &contexts}) {
    for (std::size_t i = 0; i < list->size(); ++i) {
      GameObject* go = (*list)[i].get();
      if (!go) {
        logError(std::string(what) + " tab " + std::to_string(i) + " is not set");
        continue;
      }
      // The chosen entry is also switched off and then on again, even when it was already visible.
      go->setActive(false);
      if (static_cast<int>(i) == number) go->setActive(true);
    }
  }
}

// --- pause

void GameplayController::pauseGame() {
  // The engine-start button is the one moment a pause is refused.
  if (currentState == GameState::isWaitForStart) return;
  // Set before the dialogue work. LevelClear and gameOver both demand isGamePlay, so neither can
  // end the run during a pause.
  currentState = GameState::isPause;
  setShown(*this, pauseDialogue, true, "pauseDialogue");
  ControlsDeActive();
  // The wheel is switched by its own call, and only for the steering choice, since
  // showSteeringWheel logs an error when it finds no wheel. Resuming in pauseElements mirrors
  // this.
  if (steeringChosen()) showSteeringWheel(false);
  PauseTabsHandler(0);
  // Nearly stopped but not zero: one second of game time now takes 1000 real seconds. Each way out
  // of the pause has to set the scale back to 1.
  engine().time().setTimeScale(0.001f);
  IsAlreadyPaused = true;
  // Requested as the pause opens, ahead of the restart and main menu choices that show an ad.
  if (AdsCallerManager* manager = ads()) manager->RequestInterstitial();
}

// Takes 2 to resume, 1 to restart the level and 0 for the main menu; other numbers change nothing.
// Each case restores the time scale itself before it goes on.
void GameplayController::pauseElements(int action) {
  Engine& e = engine();
  switch (action) {
    case 2:
      e.time().setTimeScale(1.0f);
      IsAlreadyPaused = false;
      currentState = GameState::isGamePlay;
      setShown(*this, pauseDialogue, false, "pauseDialogue");
      if (AudioSource* music = gamePlayMusic.get()) music->play();
      ControlsActive();
      if (steeringChosen()) showSteeringWheel(true);
      break;
    case 1:
      e.time().setTimeScale(1.0f);
      IsAlreadyPaused = false;
      setShown(*this, StartLoadingPanel, true, "StartLoadingPanel");
      if (AdsCallerManager* manager = ads()) manager->ShowInterStitialAd();
      // Loading the index of the active scene restarts the current level.
      e.scenes().loadScene(e.scenes().activeSceneBuildIndex());
      break;
    case 0:
      e.time().setTimeScale(1.0f);
      IsAlreadyPaused = false;
      setShown(*this, StartLoadingPanel, true, "StartLoadingPanel");
      if (AdsCallerManager* manager = ads()) manager->ShowInterStitialAd();
      e.scenes().loadScene(kMainMenuScene);
      break;
    default:
      break;
  }
}

void GameplayController::PauseTabsHandler(int number) {
  showTab(pauseTab_Highlighter, pauseTab_Context, number, "pause");
}

// --- level clear

Routine GameplayController::Congratulations_LevelClear() {
  // Two waits, 3 and then 5 seconds, come before LevelClear. The state is still isGamePlay
  // meanwhile, so a gameOver in that gap wins and the later LevelClear returns at its check.
  playCelebration();
  co_await seconds(3.0);
  setShown(*this, congratulationsPanel, true, "congratulationsPanel");
  co_await seconds(5.0);
  LevelClear();
}

void GameplayController::LevelClear() {
  // A fail or a second celebration that got here first already ended the run.
  if (currentState != GameState::isGamePlay) return;
  // Changed before any reward is paid, so a second call cannot add the coins twice. gameOver tests
  // for the same isGamePlay, so whichever of the two comes first decides the run.
  currentState = GameState::isLevelClear;
  isLevelClear = true;
  setShown(*this, levelClearDialogue, true, "levelClearDialogue");

  // stopPlayerEngine logs an error when it finds no controller; the test skips it for a level
  // without a player vehicle.
  if (playerRef) stopPlayerEngine();
  if (AudioSource* music = gamePlayMusic.get()) music->stop();
  ControlsDeActive();

  LevelProceeds();

  // 3 minutes and 7 seconds read "03:07". The text is kept in the member, where gameOver also
  // reads it.
  levelTime = twoDigits(mins) + ":" + twoDigits(secs);
  setText(clearGameTime, levelTime, "clearGameTime");
  setText(clearReward, std::to_string(kLevelClearReward), "clearReward");

  // Halves go to the even neighbour, as the default rounding mode does.
  const float rounded = std::nearbyint(presentLevelTimer / 10.0f * 100.0f);
  // In double, so that 72 steps read 1.8 and not the float product 1.8000001.
  setText(clearDistance, shortestDecimal(static_cast<float>(static_cast<double>(rounded) * 0.025)) + " KM", "clearDistance");

  SaveStore& save = engine().save();
  // addCoins stores the new balance and returns it, so the dialog shows the saved total after the
  // reward, including any limit at the int range.
  setText(clearTotalReward, std::to_string(keys::addCoins(save, kLevelClearReward)), "clearTotalReward");

  if (steeringChosen()) showSteeringWheel(false);
  ClearTabsHandler(0);
  if (AdsCallerManager* manager = ads()) manager->RequestInterstitial();
  onLevelCleared();
}

void GameplayController::ClearTabsHandler(int number) {
  showTab(clearTab_Highlighter, clearTab_Context, number, "level-clear");
}

// Takes 2 for the next level, 1 to replay and 0 for the main menu.
void GameplayController::levelClearMenu(int action) {
  Engine& e = engine();
  SceneManager& scenes = e.scenes();
  e.time().setTimeScale(1.0f);
  setShown(*this, StartLoadingPanel, true, "StartLoadingPanel");
  switch (action) {
    case 2:
      // A scene is loaded only when nextLevelScene has a value; there is no default index.
      if (std::optional<int> next = nextLevelScene()) scenes.loadSceneAsync(*next);
      if (AdsCallerManager* manager = ads()) manager->ShowInterStitialAd();
      break;
    case 1:
      // The clear has already run LevelProceeds, so replaying deals with the progress first and
      // only then asks for the same scene.
      undoLevelProgress();
      if (AdsCallerManager* manager = ads()) manager->ShowInterStitialAd();
      scenes.loadSceneAsync(scenes.activeSceneBuildIndex());
      break;
    case 0:
      if (AdsCallerManager* manager = ads()) manager->ShowInterStitialAd();
      scenes.loadScene(kMainMenuScene);
      break;
    default:
      break;
  }
}

// --- game over

void GameplayController::gameOver() {
  // Lets a fail count only during play: one that arrives after a level clear, during a pause or a
  // second time is ignored.
  if (currentState != GameState::isGamePlay) return;
  currentState = GameState::isGameOver;
  setShown(*this, gameOverDialogue, true, "gameOverDialogue");
  stopPlayerEngine();
  ControlsDeActive();

  // Only a level clear fills levelTime, so a failed run shows it empty.
  setText(failedGameTime, levelTime, "failedGameTime");
  setText(failedReward, "000", "failedReward");
  setText(failedDistance, shortestDecimal(presentLevelTimer / 10.0f) + " KM", "failedDistance");

  SaveStore& save = engine().save();
  const int score = save.get(keys::Score);
  save.set(keys::Score, score);
  setText(failedTotalReward, std::to_string(save.get(keys::Score)), "failedTotalReward");

  if (steeringChosen()) showSteeringWheel(false);
  FailedTabsHandler(0);
  if (AdsCallerManager* manager = ads()) manager->RequestInterstitial();
  onGameOver();
}

void GameplayController::FailedTabsHandler(int number) {
  showTab(failedTab_Highlighter, failedTab_Context, number, "game-over");
}

void GameplayController::gameOverMenu(int action) {
  // Unknown numbers leave before the time scale, the loading panel or an ad is touched.
  if (action != 0 && action != 1) return;
  Engine& e = engine();
  e.time().setTimeScale(1.0f);
  setShown(*this, StartLoadingPanel, true, "StartLoadingPanel");
  if (AdsCallerManager* manager = ads()) manager->ShowInterStitialAd();
  // 1 reloads the active scene and the remaining value, 0, goes to the main menu.
  if (action == 1) e.scenes().loadScene(e.scenes().activeSceneBuildIndex());
  else e.scenes().loadScene(kMainMenuScene);
}

// The ad manager marks a completed view in the saved data; the per-frame loop
// clears the mark again, and no coins are added here.
void GameplayController::DoubleReward() {
  if (AdsCallerManager* manager = ads()) manager->RewardedAdShowMultiple();
}

}  // namespace lh
