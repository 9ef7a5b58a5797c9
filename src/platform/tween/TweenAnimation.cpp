/*
 * Turns a component's settings into one tween in the TweenSystem and keeps its number in tween_ to
 * restart or kill it later. start(), Restart() and Play() go through create() when there is no
 * live tween; create() picks the getter and setter for the animation type, and the tween system
 * does the stepping. With autoKill the system drops a finished tween while tween_ still holds its
 * number, so a non-zero tween_ proves nothing until isActive() confirms it.
 */
#include "platform/tween/TweenAnimation.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace lh {

void TweenAnimation::start() {
  // A restart asked for before the first frame has already made the tween.
  TweenSystem* sys = engine().module<TweenSystem>();
  // isActive() is also true for a paused tween and for a finished one that was kept, so those are
  // left as they are.
  if (!tween_ || !sys || !sys->isActive(tween_)) create();
}

void TweenAnimation::onDestroy() {
  // Killed without completing, so the object does not jump to its end value while it is being
  // destroyed.
  if (TweenSystem* sys = engine().module<TweenSystem>(); sys && tween_) sys->kill(tween_);
  tween_ = 0;
}

void TweenAnimation::create() {
  TweenSystem* sys = engine().module<TweenSystem>();
  if (!sys) {
    Log::error("TweenAnimation on '" + gameObject().path() + "': tweens are not installed");
    return;
  }
  // The old tween must go first, or both would write the same value every frame.
  if (tween_) sys->kill(tween_);
  TweenOptions o;
  o.delay = delay;
  o.ease = ease;
  o.id = id;
  // Set here, so the transform helpers keep the game object as target instead of falling back to
  // the transform.
  o.target = AnyHandle(&gameObject());
  o.autoKill = autoKill;
  o.ignoreTimeScale = ignoreTimeScale;
  o.loops = loops;
  o.loopType = loopType;
  // Without autoPlay the tween exists but stands still; Restart() and Play() both lift the pause.
  o.paused = !autoPlay;
  Transform& tr = transform();
  switch (animationType) {
    case TweenAnimationType::Move: tween_ = sys->move(tr, endValue, duration, o); break;
    case TweenAnimationType::LocalMove: tween_ = sys->localMove(tr, endValue, duration, o); break;
    case TweenAnimationType::Scale: tween_ = sys->scale(tr, endValue, duration, o); break;
    // endValue is a Vec3, which selects the rotate() overload that takes Euler degrees.
    case TweenAnimationType::Rotate: tween_ = sys->rotate(tr, endValue, duration, o); break;
    case TweenAnimationType::AnchorPosition: {
      Handle<RectTransform> rt(gameObject().getComponent<RectTransform>());
      if (!rt) break;
      tween_ = sys->to([rt] { return rt->anchoredPosition; }, [rt](Vec2 p) { rt->anchoredPosition = p; },
                       Vec2(endValue.x, endValue.y), duration, o);
      break;
    }
    case TweenAnimationType::Fade: {
      if (Handle<CanvasGroup> cg(gameObject().getComponent<CanvasGroup>()); cg) {
        tween_ = sys->fade([cg] { return cg->alpha(); }, [cg](float a) { cg->setAlpha(a); }, endValue.x, duration, o);
      } else if (Handle<Image> im(gameObject().getComponent<Image>()); im) {
        tween_ = sys->fade([im] { return im->color.a; }, [im](float a) { im->color.a = a; }, endValue.x, duration, o);
      } else if (Handle<Text> tx(gameObject().getComponent<Text>()); tx) {
        tween_ = sys->fade([tx] { return tx->color.a; }, [tx](float a) { tx->color.a = a; }, endValue.x, duration, o);
      } else {
        Log::error("TweenAnimation on '" + gameObject().path() + "': nothing to fade (no canvas group, image or text)");
      }
      break;
    }
    case TweenAnimationType::Fill: {
      Handle<Image> im(gameObject().getComponent<Image>());
      if (!im) {
        Log::error("TweenAnimation on '" + gameObject().path() + "': no image to fill");
        break;
      }
      tween_ = sys->to([im] { return im->fillAmount(); }, [im](float f) { im->setFillAmount(f); }, endValue.x,
                       duration, o);
      break;
    }
    case TweenAnimationType::Colour: {
      if (Handle<Image> im(gameObject().getComponent<Image>()); im) {
        tween_ = sys->to([im] { return im->color; }, [im](Vec4 c) { im->color = c; }, endColor, duration, o);
      } else if (Handle<Text> tx(gameObject().getComponent<Text>()); tx) {
        tween_ = sys->to([tx] { return tx->color; }, [tx](Vec4 c) { tx->color = c; }, endColor, duration, o);
      } else {
        Log::error("TweenAnimation on '" + gameObject().path() + "': nothing to colour (no image or text)");
      }
      break;
    }
  }
  if (animationType == TweenAnimationType::AnchorPosition && !tween_) {
    Log::error("TweenAnimation on '" + gameObject().path() + "': no RectTransform to move");
  }
}

// A tween that is still held goes back to the start value it captured: a move from 0 to 5 stopped
// at 3 runs again from 0. One already dropped through autoKill is made anew and reads the current
// value as its start, so after ending at 5 it runs from 5 to 5.
void TweenAnimation::Restart() {
  TweenSystem* sys = engine().module<TweenSystem>();
  if (!sys) return;
  if (!tween_ || !sys->isActive(tween_)) {
    // Killed after finishing, or asked for before this object started.
    create();
  }
  // Needed after create() too, because with autoPlay off the new tween is paused.
  if (tween_) sys->restart(tween_);
}

// Begins from the start just as Restart() does, even for a tween paused halfway; resuming in place
// is what TweenSystem::play() does.
void TweenAnimation::Play() {
  TweenSystem* sys = engine().module<TweenSystem>();
  if (!sys) return;
  if (!tween_ || !sys->isActive(tween_)) create();
  if (tween_) sys->restart(tween_);
}

// Several components on the object may share an id, and each match is restarted, whichever
// component received the call.
void TweenAnimation::restartById(const std::string& tweenId) {
  bool any = false;
  for (TweenAnimation* a : gameObject().getComponents<TweenAnimation>()) {
    if (a->id == tweenId) {
      a->Restart();
      any = true;
    }
  }
  if (!any) Log::warning("'" + gameObject().path() + "' has no tween with id '" + tweenId + "'");
}

void TweenAnimation::reflect(TypeBuilder<TweenAnimation>& t) {
  t.field("id", &TweenAnimation::id)
      .field("animationType", &TweenAnimation::animationType)
      .field("endValue", &TweenAnimation::endValue)
      .field("endColor", &TweenAnimation::endColor)
      .field("duration", &TweenAnimation::duration)
      .field("delay", &TweenAnimation::delay)
      .field("ease", &TweenAnimation::ease)
      .field("loops", &TweenAnimation::loops)
      .field("loopType", &TweenAnimation::loopType)
      .field("autoPlay", &TweenAnimation::autoPlay)
      .field("autoKill", &TweenAnimation::autoKill)
      .field("ignoreTimeScale", &TweenAnimation::ignoreTimeScale)
      .op("Restart", &TweenAnimation::Restart)
      .op("Play", &TweenAnimation::Play)
      .op("RestartById", &TweenAnimation::restartById);
}

}  // namespace lh
