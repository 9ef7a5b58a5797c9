/*
 * Holds a list of tweens and moves each along once a frame. Creating one wraps its getter and
 * setter in the closures capture, rewind and apply, so the rest of the code need not know the
 * value's type. afterUpdate() hands the frame time to advance(), which waits out the delay,
 * captures the start value and applies the eased fraction, leaving the end of a pass to finish().
 * Callbacks may create or kill tweens during a step, so killed ones are only marked, and sweep()
 * erases them once stepping_ is back at 0.
 */
#include "platform/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/ScriptError.h"
#include "platform/Transform.h"

namespace lh {

namespace {
// Frame times are summed in double; this absorbs what is left of the
// rounding so that a tween of 1 s ends in the frame that reaches 1 s.
constexpr double kTimeSlack = 1e-5;
}  // namespace

// --- creating ----------------------------------------------------------------

template <class T, class Mix>
TweenId TweenSystem::add(std::function<T()> get, std::function<void(T)> set, T end, float duration,
                         TweenOptions options, Mix mix) {
  auto t = std::make_unique<Tween>();
  t->options = std::move(options);
  // A negative duration counts as zero.
  t->duration = std::max(0.0f, duration);
  // Shared because the three closures must see the same start value: capture writes it, rewind and
  // apply read it.
  auto start = std::make_shared<T>();
  t->capture = [start, get] { *start = get(); };
  t->rewind = [start, set] { set(*start); };
  t->apply = [start, set, end, mix](float e) {
    // The exact ends skip the mix, since a + (b - a) can miss b by rounding. Fractions below 0 or
    // above 1 from the back curves do go through it.
    if (e == 1.0f) {
      set(end);
    } else if (e == 0.0f) {
      set(*start);
    } else {
      set(mix(*start, end, e));
    }
  };
  return add(std::move(t));
}

namespace {
template <class T>
T lerpOf(const T& a, const T& b, float e) {
  // Not clamped, so back curves can overshoot: from 0 to 10, e = 1.1 gives 11.
  return a + (b - a) * e;
}
}  // namespace

TweenId TweenSystem::to(std::function<float()> get, std::function<void(float)> set, float end, float duration,
                        TweenOptions options) {
  return add<float>(std::move(get), std::move(set), end, duration, std::move(options), &lerpOf<float>);
}
TweenId TweenSystem::to(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration,
                        TweenOptions options) {
  return add<Vec2>(std::move(get), std::move(set), end, duration, std::move(options), &lerpOf<Vec2>);
}
TweenId TweenSystem::to(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration,
                        TweenOptions options) {
  return add<Vec3>(std::move(get), std::move(set), end, duration, std::move(options), &lerpOf<Vec3>);
}
TweenId TweenSystem::to(std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 end, float duration,
                        TweenOptions options) {
  return add<Vec4>(std::move(get), std::move(set), end, duration, std::move(options), &lerpOf<Vec4>);
}

namespace {
// The transform, through a handle: the setter of a tween whose transform
// was destroyed between two steps must not reach freed memory.
TweenOptions withTarget(TweenOptions o, const Transform& t) {
  // A target chosen by the caller wins over the transform.
  if (o.target.isUnset()) o.target = AnyHandle(&t);
  return o;
}
}  // namespace

TweenId TweenSystem::move(Transform& t, Vec3 end, float duration, TweenOptions options) {
  Handle<Transform> h(t);
  return to([h] { return h->position(); }, [h](Vec3 p) { h->setPosition(p); }, end, duration,
            withTarget(std::move(options), t));
}

TweenId TweenSystem::localMove(Transform& t, Vec3 end, float duration, TweenOptions options) {
  Handle<Transform> h(t);
  return to([h] { return h->localPosition(); }, [h](Vec3 p) { h->setLocalPosition(p); }, end, duration,
            withTarget(std::move(options), t));
}

TweenId TweenSystem::scale(Transform& t, Vec3 end, float duration, TweenOptions options) {
  Handle<Transform> h(t);
  return to([h] { return h->localScale(); }, [h](Vec3 s) { h->setLocalScale(s); }, end, duration,
            withTarget(std::move(options), t));
}

TweenId TweenSystem::rotate(Transform& t, Quat end, float duration, TweenOptions options) {
  Handle<Transform> h(t);
  // slerp expects unit quaternions, and this end value is also set as it stands on landing.
  end = glm::normalize(end);
  auto mix = [](const Quat& a, const Quat& b, float e) {
    // glm's slerp goes the short way round; back curves extrapolate past the ends.
    return glm::normalize(glm::slerp(a, b, e));
  };
  return add<Quat>([h] { return h->rotation(); }, [h](Quat q) { h->setRotation(q); }, end, duration,
                   withTarget(std::move(options), t), mix);
}

TweenId TweenSystem::add(std::unique_ptr<Tween> t) {
  // Numbers begin at 1 and are not reused, so 0 can mean no tween and an old number never finds a
  // newer one.
  t->number = next_++;
  t->bornFrame = engine_.time().frameCount();
  // Zero plays count as one; a negative number repeats for ever in finish().
  if (t->options.loops == 0) t->options.loops = 1;
  // Stays valid when push_back reallocates the list, because the list holds pointers and the tween
  // itself does not move.
  Tween& ref = *t;
  const TweenId number = ref.number;  // ref may be swept away below
  tweens_.push_back(std::move(t));
  // "At once" means at once, not at the next frame.
  if (!ref.options.paused && ref.duration <= 0.0f && ref.options.delay <= 0.0f) {
    // Keeps a callback that kills tweens from having ref erased while advance() is still using it.
    ++stepping_;
    if (!advance(ref, 0.0)) ref.killed = true;
    --stepping_;
    sweep();
  }
  return number;
}

// --- running -----------------------------------------------------------------

bool TweenSystem::runApply(Tween& t, float eased) {
  Object* context = t.options.target.get();
  return guarded(context, "tween", [&] { t.apply(eased); });
}

bool TweenSystem::finish(Tween& t) {
  // played counts the passes done before this one, so an odd count means a yoyo on its way back,
  // which lands on the start value.
  const bool backwards = t.options.loopType == LoopType::Yoyo && t.played % 2 == 1;
  if (!runApply(t, backwards ? 0.0f : 1.0f)) return false;
  ++t.played;
  if (t.options.loops < 0 || t.played < t.options.loops) {
    // The time past the end carries into the next pass; delays are not repeated.
    const double over = t.elapsed - t.options.delay - t.duration;
    // With delay 1, duration 2 and elapsed 3.5, over is 0.5 and elapsed becomes 1.5, half a second
    // into the next pass. The lower bound catches a pass that kTimeSlack ended slightly early,
    // where over is negative.
    t.elapsed = t.options.delay + std::clamp(over, 0.0, static_cast<double>(t.duration));
    return true;
  }
  // Must be set before the completion action runs, so that a restart from inside it can clear the
  // flag again.
  t.finished = true;
  if (t.options.onComplete) {
    auto done = t.options.onComplete;  // the callback may restart or kill this tween
    Object* context = t.options.target.get();
    guarded(context, "tween complete", done);
  }
  // Reads finished afresh: a tween restarted by its own completion action stays alive even with
  // autoKill.
  return !t.options.autoKill || !t.finished;
}

bool TweenSystem::advance(Tween& t, double dt) {
  if (t.options.paused || t.finished) return true;
  // An unset target means the tween was bound to nothing and runs on; an empty one belonged to an
  // object that is now gone.
  if (!t.options.target.isUnset() && t.options.target.isEmpty()) return false;
  t.elapsed += dt;
  if (t.elapsed + kTimeSlack < t.options.delay) return true;
  // Reading the value only after the delay lets a delayed tween carry on from where an earlier one
  // left it.
  if (!t.started) {
    Object* context = t.options.target.get();
    if (!guarded(context, "tween", t.capture)) return false;
    // Stays set through restarts, so the start value is captured once in a tween's life and
    // rewinding returns to that same value.
    t.started = true;
  }
  for (;;) {
    const double local = t.elapsed - t.options.delay;
    if (t.duration <= 0.0f || local + kTimeSlack >= t.duration) {
      // A completion action that restarts the tween puts played back to 0. For a single play that
      // equals before, and the call ends here instead of stepping into the new run.
      const int before = t.played;
      if (!finish(t)) return false;
      // A loop that starts over may already be past its own end (a frame
      // longer than the tween); zero-length loops end here.
      if (t.finished || t.played == before || t.duration <= 0.0f) return true;
      // Time left over within the next pass is shown in this same frame. If a full duration was
      // carried over, that pass ends in the next call, so one very long frame cannot run through
      // many passes here.
      if (t.elapsed - t.options.delay + kTimeSlack < t.duration) continue;
      return true;
    }
    const float f = static_cast<float>(local / t.duration);
    // The way back mirrors the fraction before easing, so it retraces the curve: 0.25 into the
    // return shows the value from 0.75 of the way out.
    const bool backwards = t.options.loopType == LoopType::Yoyo && t.played % 2 == 1;
    return runApply(t, easeValue(t.options.ease, backwards ? 1.0f - f : f));
  }
}

void TweenSystem::afterUpdate() {
  const double scaled = engine_.time().deltaTime();
  const double unscaled = engine_.time().unscaledDeltaTime();
  const std::int64_t frame = engine_.time().frameCount();
  ++stepping_;
  // The count is fixed before the walk, so tweens appended by callbacks wait for the next frame.
  // Indexing, unlike iterators, survives the list growing.
  const std::size_t n = tweens_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Tween& t = *tweens_[i];
    // A tween made or restarted during this frame's updates starts counting next frame.
    if (t.killed || t.bornFrame == frame) continue;
    if (!advance(t, t.options.ignoreTimeScale ? unscaled : scaled)) t.killed = true;
  }
  --stepping_;
  sweep();
}

void TweenSystem::sweep() {
  // Walks can nest, as when a setter kills another tween. Only the outermost one may erase, since
  // the outer ones still hold references and indices into the list.
  if (stepping_ > 0) return;
  std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return t->killed; });
}

// --- control -----------------------------------------------------------------

template <class Pred>
int TweenSystem::restartWhere(Pred pred) {
  int n = 0;
  const std::int64_t frame = engine_.time().frameCount();
  // Landing runs completion actions, which may add tweens and so invalidate the range loop below;
  // these tweens therefore wait until it is over.
  std::vector<Tween*> landing;
  for (auto& p : tweens_) {
    Tween& t = *p;
    if (t.killed || !pred(t)) continue;
    // A tween still waiting on its first delay has captured nothing to write back.
    if (t.started) {
      if (!guarded(t.options.target.get(), "tween", t.rewind)) {
        t.killed = true;
        continue;
      }
    }
    t.elapsed = 0.0;
    t.played = 0;
    t.finished = false;
    t.options.paused = false;
    t.bornFrame = frame;
    ++n;
    if (t.duration <= 0.0f && t.options.delay <= 0.0f) landing.push_back(&t);
  }
  // Zero-length tweens land at once here too.
  ++stepping_;
  // These plain pointers hold because stepping_ keeps sweep() from erasing; a completion action
  // may still have marked a later one as killed.
  for (Tween* t : landing) {
    if (!t->killed && !advance(*t, 0.0)) t->killed = true;
  }
  --stepping_;
  sweep();
  return n;
}

int TweenSystem::restart(std::string_view id) {
  return restartWhere([id](const Tween& t) { return t.options.id == id; });
}

int TweenSystem::restart(TweenId tween) {
  return restartWhere([tween](const Tween& t) { return t.number == tween; });
}

// Lifts the pause and keeps the elapsed time, so tweens go on where they stood. A finished tween
// stays finished; only restart() rewinds it.
int TweenSystem::play(std::string_view id) {
  int n = 0;
  for (auto& p : tweens_) {
    if (!p->killed && p->options.id == id && p->options.paused) {
      p->options.paused = false;
      ++n;
    }
  }
  return n;
}

// The delay stands still too, as advance() returns before adding any time.
int TweenSystem::pause(std::string_view id) {
  int n = 0;
  for (auto& p : tweens_) {
    if (!p->killed && p->options.id == id && !p->options.paused) {
      p->options.paused = true;
      ++n;
    }
  }
  return n;
}

// Skips the remaining delay and passes and goes straight to the final value. A tween that has
// already finished does not run its completion action again.
void TweenSystem::completeNow(Tween& t) {
  if (t.finished) return;
  // A tween killed during its delay still needs its start value, which a yoyo may have to land on.
  if (!t.started && !guarded(t.options.target.get(), "tween", t.capture)) return;
  t.started = true;
  // A yoyo with an even number of passes ends where it began.
  const bool endsAtStart = t.options.loopType == LoopType::Yoyo && t.options.loops > 0 && t.options.loops % 2 == 0;
  // A yoyo of 2 plays goes out and back and lands on the start; one that repeats for ever has no
  // last pass and takes the end value.
  if (!runApply(t, endsAtStart ? 0.0f : 1.0f)) return;
  t.finished = true;
  if (t.options.onComplete) {
    auto done = t.options.onComplete;
    guarded(t.options.target.get(), "tween complete", done);
  }
}

template <class Pred>
int TweenSystem::killWhere(Pred pred, bool complete) {
  int n = 0;
  ++stepping_;
  // The size is read afresh on each turn, so a matching tween created by a completion action is
  // killed as well.
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    Tween& t = *tweens_[i];
    if (t.killed || !pred(t)) continue;
    t.killed = true;  // first, so that a completion action cannot restart it
    if (complete) completeNow(t);
    ++n;
  }
  --stepping_;
  sweep();
  return n;
}

int TweenSystem::kill(std::string_view id, bool complete) {
  return killWhere([id](const Tween& t) { return t.options.id == id; }, complete);
}

int TweenSystem::kill(TweenId tween, bool complete) {
  return killWhere([tween](const Tween& t) { return t.number == tween; }, complete);
}

int TweenSystem::killTarget(const Object& target, bool complete) {
  // Compares the target object itself: a tween that defaulted to its transform is found by that
  // transform, not by the game object.
  return killWhere([&target](const Tween& t) { return t.options.target.get() == &target; }, complete);
}

// Sets no end values and runs no completion actions.
void TweenSystem::killAll() {
  for (auto& p : tweens_) p->killed = true;
  sweep();
}

bool TweenSystem::isActive(TweenId tween) const {
  for (const auto& p : tweens_) {
    // Paused tweens and finished ones that were kept count as active.
    if (p->number == tween) return !p->killed;
  }
  return false;
}

bool TweenSystem::isPlaying(std::string_view id) const {
  for (const auto& p : tweens_) {
    if (!p->killed && p->options.id == id && !p->options.paused && !p->finished) return true;
  }
  return false;
}

std::size_t TweenSystem::count() const {
  // Killed tweens can still be in the list during a step, so the list's size would be too high.
  return static_cast<std::size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const std::unique_ptr<Tween>& t) { return !t->killed; }));
}

TweenSystem& installTweens(Engine& engine) {
  // A second call returns the same system, keeping its running tweens and their numbers.
  if (TweenSystem* existing = engine.module<TweenSystem>()) return *existing;
  return engine.addModule(std::make_unique<TweenSystem>(engine));
}

}  // namespace lh
