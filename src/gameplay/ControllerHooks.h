#pragma once
// What the career's controller asks of behaviours that live in folders above
// gameplay (docs/architecture.md): each implements its interface here, and
// the controller finds the live one with game::findLive.
#include "platform/GameObject.h"
#include "platform/Object.h"

namespace lh {

// The sky (environment): the level's rain starts when the controller's counter says so.
class RainMaker {
 public:
  virtual void startRain() = 0;

 protected:
  ~RainMaker() = default;
};

// The fairground (operations): its ferris picture shows once the starting cut-scene is skipped.
class FerrisPictures {
 public:
  virtual void FerrisImageStatus(bool val) = 0;

 protected:
  ~FerrisPictures() = default;
};

// The obstacle mini-game (operations): the camera it switched to, switched off on the way back.
class ObstacleCamera {
 public:
  virtual const Handle<GameObject>& obstacleCamera() const = 0;

 protected:
  ~ObstacleCamera() = default;
};

}  // namespace lh
