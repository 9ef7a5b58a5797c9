#pragma once
// Tweens: a value moved from where it is to an end value over a duration,
// after an optional delay, along an easing curve. They run on game time
// (standing still at game speed 0) after all updates of a frame, and land
// exactly on their end value at their end time.
//
// A tween bound to a target object stops silently once that object is gone,
// so callers need not kill the tweens of what they destroy.
//
// Each type has its own header; this one brings in the whole package.
#include "platform/tween/Ease.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/TweenTypes.h"
