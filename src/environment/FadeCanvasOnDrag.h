#pragma once
// Fades a set of interface groups out and back in, for example while the
// player drags on the screen.
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Object.h"
#include "platform/TypeRegistry.h"

namespace lh {

class CanvasGroup;

class FadeCanvasOnDrag : public Behaviour {
  LH_COMPONENT(FadeCanvasOnDrag)

 public:
  // --- settings
  std::vector<Handle<CanvasGroup>> toFadeOnDrag;

  static constexpr float kFadeSeconds = 1.0f;

  void HideCanvasesNow();
  void ShowCanvases();
  // A fade still running is left alone: the newer one simply runs alongside.
  void ShowHideCanvasNow(bool show, CanvasGroup& toShowHide);

  static void reflect(TypeBuilder<FadeCanvasOnDrag>& t);

 private:
  void fadeAll(bool show);
};

}  // namespace lh
