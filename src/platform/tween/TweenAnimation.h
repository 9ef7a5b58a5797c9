#pragma once
#include <string>

#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/TypeRegistry.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenSystem.h"

namespace lh {

enum class TweenAnimationType { Move, LocalMove, AnchorPosition, Scale, Rotate, Fade, Fill, Colour };

// A tween set up in content on the object it animates, found by id. What it
// animates: Move (world position), LocalMove, AnchorPosition (the UI rect's
// anchored position, x and y of endValue), Scale, Rotate (Euler degrees),
// Fade (canvas group alpha, else the image's or text's alpha; endValue.x),
// Fill (the image's fill amount; endValue.x), Colour (the image's or text's
// colour; endColor).
class TweenAnimation final : public Behaviour {
  LH_COMPONENT(TweenAnimation)

 public:
  std::string id;
  TweenAnimationType animationType = TweenAnimationType::Move;
  Vec3 endValue{0.0f};
  Vec4 endColor{1.0f};
  float duration = 1.0f;
  float delay = 0.0f;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool autoPlay = true;
  bool autoKill = false;
  bool ignoreTimeScale = false;

  void start() override;
  void onDestroy() override;

  // Restarts this object's tweens with the given id.
  void restartById(const std::string& tweenId);
  void Restart();
  void Play();

  static void reflect(TypeBuilder<TweenAnimation>& t);

 private:
  void create();
  TweenId tween_ = 0;
};

}  // namespace lh
