/*
 * Starts a one-second alpha fade on each canvas group in a list, towards 0 to hide and 1 to show.
 * Both operations go through fadeAll, which passes the groups that still exist to
 * ShowHideCanvasNow.
 */
#include "environment/FadeCanvasOnDrag.h"

#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Ui.h"

namespace lh {

void FadeCanvasOnDrag::HideCanvasesNow() { fadeAll(false); }

void FadeCanvasOnDrag::ShowCanvases() { fadeAll(true); }

void FadeCanvasOnDrag::fadeAll(bool show) {
  for (std::size_t i = 0; i < toFadeOnDrag.size(); ++i) {
    // An entry that is unset or gone is logged with its index, and the loop carries on with the
    // rest.
    if (CanvasGroup* group = toFadeOnDrag[i].get()) {
      ShowHideCanvasNow(show, *group);
    } else {
      Log::error("FadeCanvasOnDrag on '" + gameObject().path() + "': toFadeOnDrag entry " + std::to_string(i) +
                 " does not exist");
    }
  }
}

void FadeCanvasOnDrag::ShowHideCanvasNow(bool show, CanvasGroup& toShowHide) {
  TweenSystem* tweens = engine().module<TweenSystem>();
  if (!tweens) {
    Log::error("FadeCanvasOnDrag on '" + gameObject().path() + "': tweens are not installed");
    return;
  }
  // The fade runs on after this call returns, so its callbacks hold a handle and look the group up
  // each time instead of keeping the reference.
  Handle<CanvasGroup> group(toShowHide);
  TweenOptions options;
  options.target = AnyHandle(&toShowHide);
  tweens->fade([group] { return group ? group->alpha() : 0.0f; },
               [group](float a) {
                 if (CanvasGroup* g = group.get()) g->setAlpha(a);
               },
               show ? 1.0f : 0.0f, kFadeSeconds, options);
}

void FadeCanvasOnDrag::reflect(TypeBuilder<FadeCanvasOnDrag>& t) {
  t.field(LH_FIELD(FadeCanvasOnDrag, toFadeOnDrag))
      .op(LH_OP(FadeCanvasOnDrag, HideCanvasesNow))
      .op(LH_OP(FadeCanvasOnDrag, ShowCanvases));
}

}  // namespace lh
