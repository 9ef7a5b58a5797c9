#pragma once
// The ads the ad stand-in shows, as a player on the desktop sees them: a
// banner as a strip at its anchor, an interstitial or rewarded ad as a
// placeholder over the whole window with a close button that comes after a
// few seconds. Closing a rewarded ad once its countdown has run is watching
// it to the end, which pays the reward through the SDK's own callbacks.
#include <imgui.h>

#include <optional>

#include "app/desktop/DesktopUi.h"
#include "platform/Math.h"

namespace lh {
class AdsSdk;
}

namespace lh::desktop {

// Seconds before the close button shows: an interstitial can be closed
// soon, a rewarded ad pays only once watched this long.
inline constexpr float kInterstitialCloseAfter = 3.0f;
inline constexpr float kRewardedCloseAfter = 5.0f;

class AdOverlay {
 public:
  // Follows what is on screen; `dt` is this frame's real time.
  void update(const AdsSdk& ads, float dt, Vec2 displaySize);
  bool showing() const { return showing_; }
  // Whether the close button is up.
  bool closable() const;
  // A click at a display position: closes the ad when it lands on the close
  // button. True when an ad is showing (the click goes no further).
  bool click(AdsSdk& ads, Vec2 at);
  // Esc closes the ad once it can be closed.
  bool escape(AdsSdk& ads);

  void draw(const AdsSdk& ads, ImDrawList& dl, const UiFonts& fonts, Vec2 displaySize) const;

 private:
  struct CloseBox {
    Vec2 min, max;
  };
  static CloseBox closeBox(Vec2 displaySize);
  bool close(AdsSdk& ads);
  bool showing_ = false;
  bool rewarded_ = false;
  float shownFor_ = 0.0f;
  Vec2 lastDisplay_{1280.0f, 720.0f};
};

}  // namespace lh::desktop
