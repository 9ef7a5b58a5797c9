#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/EngineModule.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/tween/Ease.h"

namespace lh {

class Engine;
class Transform;

enum class LoopType { Restart, Yoyo };

struct TweenOptions {
  float delay = 0.0f;
  Ease ease = Ease::OutQuad;
  // Restart and kill find tweens by this id; several tweens may share one.
  std::string id{};
  // The object the tween works on; once it is destroyed the tween stops.
  AnyHandle target{};
  std::function<void()> onComplete{};
  // False keeps a finished tween so that it can be restarted.
  bool autoKill = true;
  // Plays on unscaled time (menus that animate while the game is paused).
  bool ignoreTimeScale = false;
  // Number of plays; -1 repeats for ever.
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  // Created paused: nothing moves until it is played or restarted.
  bool paused = false;
};

using TweenId = std::uint64_t;

class TweenSystem final : public EngineModule {
 public:
  explicit TweenSystem(Engine& engine) : engine_(engine) {}

  // By getter and setter; the start value is read when the tween begins
  // (after its delay). A tween with no delay and no duration lands at once.
  TweenId to(std::function<float()> get, std::function<void(float)> set, float end, float duration,
             TweenOptions options = {});
  TweenId to(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration,
             TweenOptions options = {});
  TweenId to(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration,
             TweenOptions options = {});
  TweenId to(std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 end, float duration,
             TweenOptions options = {});
  // Audio volume, light intensity or any other level: a float tween by name.
  TweenId fade(std::function<float()> get, std::function<void(float)> set, float end, float duration,
               TweenOptions options = {}) {
    return to(std::move(get), std::move(set), end, duration, std::move(options));
  }

  // Transforms (the target defaults to the transform).
  TweenId move(Transform& t, Vec3 end, float duration, TweenOptions options = {});
  TweenId localMove(Transform& t, Vec3 end, float duration, TweenOptions options = {});
  // To a world rotation, the shortest way round.
  TweenId rotate(Transform& t, Quat end, float duration, TweenOptions options = {});
  TweenId rotate(Transform& t, Vec3 endEulerDegrees, float duration, TweenOptions options = {}) {
    return rotate(t, quatFromEuler(endEulerDegrees), duration, std::move(options));
  }
  TweenId scale(Transform& t, Vec3 end, float duration, TweenOptions options = {});

  // By id: rewinds every tween with that id to its start value and plays it
  // again from the beginning of its delay. Returns how many there were.
  int restart(std::string_view id);
  int restart(TweenId tween);
  int play(std::string_view id);
  int pause(std::string_view id);
  // Stops tweens; with complete they first jump to their end value (and
  // run their completion actions).
  int kill(std::string_view id, bool complete = false);
  int kill(TweenId tween, bool complete = false);
  int killTarget(const Object& target, bool complete = false);
  void killAll();

  bool isActive(TweenId tween) const;
  // Still moving (started or waiting on its delay), not paused or finished.
  bool isPlaying(std::string_view id) const;
  std::size_t count() const;

  void afterUpdate() override;

 private:
  struct Tween {
    TweenId number = 0;
    TweenOptions options;
    float duration = 0.0f;
    double elapsed = 0.0;  // including the delay
    bool started = false;  // start value captured
    bool finished = false;
    bool killed = false;
    int played = 0;        // loops done
    std::int64_t bornFrame = -1;
    std::function<void()> capture;       // reads the start value
    std::function<void()> rewind;        // writes the start value back
    std::function<void(float)> apply;    // eased fraction, 1 means the exact end value
  };
  template <class T, class Mix>
  TweenId add(std::function<T()> get, std::function<void(T)> set, T end, float duration, TweenOptions options,
              Mix mix);
  TweenId add(std::unique_ptr<Tween> t);
  // False when the tween must go (its target died or a callback failed).
  bool advance(Tween& t, double dt);
  bool finish(Tween& t);
  bool runApply(Tween& t, float eased);
  void completeNow(Tween& t);
  template <class Pred>
  int restartWhere(Pred pred);
  template <class Pred>
  int killWhere(Pred pred, bool complete);
  void sweep();

  Engine& engine_;
  std::vector<std::unique_ptr<Tween>> tweens_;
  TweenId next_ = 1;
  int stepping_ = 0;
};

TweenSystem& installTweens(Engine& engine);

}  // namespace lh
