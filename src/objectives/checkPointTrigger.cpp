#include "objectives/checkPointTrigger.h"

#include "game/LiveLookup.h"
#include "objectives/EndingHooks.h"
#include "objectives/checkPointsManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"

namespace lh {

void checkPointTrigger::onTriggerEnter(Collider& other) {
  GameObject& pickup = other.gameObject();
  if (lastPickup_.get() == &pickup) return;
  if (pickup.compareTag("CheckPoint")) HandleCheckPointCollision(other);
  else if (pickup.compareTag("Treasure")) HandleTreasureCollision(other);
}

void checkPointTrigger::HandleCheckPointCollision(Collider& other) {
  checkPointsManager::checkPointTriggered = true;
  pickUp(other.gameObject());
}

void checkPointTrigger::HandleTreasureCollision(Collider& other) {
  pickUp(other.gameObject());
  OpenWorldMissions* world = game::findLive<OpenWorldMissions>(engine());
  if (!world) {
    Log::error("checkPointTrigger on '" + gameObject().path() + "': there is no open-world controller to count the treasure");
    return;
  }
  world->IncrementMissionCount();
  world->CheckTreasureCount();
}

void checkPointTrigger::CoinsSplashManager() {
  if (coinsSplash.empty()) {
    currentSplash.reset();
    Log::error("checkPointTrigger on '" + gameObject().path() + "': coinsSplash is empty, so no splash shows");
    return;
  }
  const int pick = engine().random().range(0, static_cast<int>(coinsSplash.size()));
  currentSplash = at(coinsSplash, pick, "coinsSplash");
}

void checkPointTrigger::pickUp(GameObject& pickup) {
  lastPickup_ = pickup;
  CoinsSplashManager();
  if (AudioSource* sound = splashSound.get()) sound->play();
  if (const GameObject* splash = currentSplash.get()) {
    const Pose at{transform().position() + Vec3(0.0f, kSplashHeight, 0.0f), pickup.transform().rotation()};
    engine().instantiate(*splash, at);
  }
  engine().destroy(pickup);
}

void checkPointTrigger::reflect(TypeBuilder<checkPointTrigger>& t) {
  t.field(LH_FIELD(checkPointTrigger, coinsSplash))
      .field(LH_FIELD(checkPointTrigger, splashSound))
      .field(LH_FIELD(checkPointTrigger, currentSplash))
      .op(LH_OP(checkPointTrigger, CoinsSplashManager));
}

}  // namespace lh
