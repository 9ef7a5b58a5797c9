/*
 * Draws placeholder ads over the game and times how long a full-window ad must stay up before the
 * player can close it. The per-frame update reads the visible ad from the SDK and runs the
 * countdown; clicks, Esc and drawing then work from that state. Both ways of closing go through
 * one check of the countdown, and the SDK is told before the overlay hides itself. Update has to
 * run before draw for a new ad to appear.
 */
#include "app/desktop/DesktopAds.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/sdk/AdsSdk.h"

namespace lh::desktop {

void AdOverlay::update(const AdsSdk& ads, float dt, Vec2 displaySize) {
  lastDisplay_ = displaySize;
  const std::optional<AdsSdk::VisibleAd> ad = ads.visibleAd();
  if (!ad) {
    showing_ = false;
    return;
  }
  // The ad's first frame starts the count at zero and fixes its kind, which sets the wait until it
  // goes; that frame's dt is not counted.
  if (!showing_) {
    showing_ = true;
    shownFor_ = 0.0f;
    rewarded_ = ad->kind == AdKind::RewardedInterstitial;
  } else {
    shownFor_ += dt;
  }
}

bool AdOverlay::closable() const {
  return showing_ && shownFor_ >= (rewarded_ ? kRewardedCloseAfter : kInterstitialCloseAfter);
}

// The button's square in the top right corner, used for both drawing and hit testing so the two
// agree. At 1280 x 720 the side is 64.8 and the margin 25.92, so x runs from 1189.28 to 1254.08;
// the side stays at 48 on windows under about 533 high.
AdOverlay::CloseBox AdOverlay::closeBox(Vec2 d) {
  const float s = std::max(48.0f, d.y * 0.09f);
  const float m = s * 0.4f;
  return {{d.x - m - s, m}, {d.x - m, m + s}};
}

bool AdOverlay::close(AdsSdk& ads) {
  if (!closable()) return false;
  // The countdown has run, so a rewarded ad was watched to the end.
  ads.closeVisibleAd(true);
  // Cleared at once instead of at the next update, so an ad that follows directly gets a fresh
  // countdown.
  showing_ = false;
  return true;
}

// True even for a miss or a click during the countdown, so nothing under the ad reacts; close()
// itself refuses while the countdown runs.
bool AdOverlay::click(AdsSdk& ads, Vec2 at) {
  if (!showing_) return false;
  const CloseBox b = closeBox(lastDisplay_);
  if (at.x >= b.min.x && at.x <= b.max.x && at.y >= b.min.y && at.y <= b.max.y) close(ads);
  return true;
}

// Unlike a click, Esc reports true only when it really closed the ad.
bool AdOverlay::escape(AdsSdk& ads) { return showing_ && close(ads); }

namespace {

void centred(ImDrawList& dl, ImFont* font, float size, ImVec2 c, ImU32 col, const std::string& s) {
  if (!font) return;
  // The huge width limit and zero wrap width keep the text on one line.
  const ImVec2 ext = font->CalcTextSizeA(size, 1e9f, 0.0f, s.c_str());
  dl.AddText(font, size, ImVec2(c.x - ext.x * 0.5f, c.y - ext.y * 0.5f), col, s.c_str());
}

}  // namespace

void AdOverlay::draw(const AdsSdk& ads, ImDrawList& dl, const UiFonts& fonts, Vec2 d) const {
  // Banners: 320 x 50 and 300 x 250 points at a phone's density, scaled with the window.
  const float k = std::max(0.6f, d.y / 720.0f);
  for (const AdsSdk::VisibleBanner& b : ads.visibleBanners()) {
    const Vec2 size = b.size == AdSize::Banner ? Vec2(320.0f, 50.0f) * k : Vec2(300.0f, 250.0f) * k;
    Vec2 at{(d.x - size.x) * 0.5f, 0.0f};
    switch (b.position) {
      case AdPosition::Top: at = {(d.x - size.x) * 0.5f, 0.0f}; break;
      case AdPosition::Bottom: at = {(d.x - size.x) * 0.5f, d.y - size.y}; break;
      case AdPosition::TopLeft: at = {0.0f, 0.0f}; break;
      case AdPosition::TopRight: at = {d.x - size.x, 0.0f}; break;
      case AdPosition::BottomLeft: at = {0.0f, d.y - size.y}; break;
      case AdPosition::BottomRight: at = {d.x - size.x, d.y - size.y}; break;
      case AdPosition::Center: at = (d - size) * 0.5f; break;
    }
    dl.AddRectFilled(ImVec2(at.x, at.y), ImVec2(at.x + size.x, at.y + size.y), IM_COL32(236, 236, 228, 235));
    dl.AddRect(ImVec2(at.x, at.y), ImVec2(at.x + size.x, at.y + size.y), IM_COL32(150, 150, 140, 255));
    // The height cap matters for the tall banner: at scale 1 the strip gets 50 * 0.42 = 21, while
    // 250 * 0.42 = 105 is cut to 22.
    centred(dl, fonts.text, std::min(size.y * 0.42f, 22.0f * k), ImVec2(at.x + size.x * 0.5f, at.y + size.y * 0.5f),
            IM_COL32(60, 60, 60, 255), "Advertisement");
  }
  const std::optional<AdsSdk::VisibleAd> ad = ads.visibleAd();
  // Banners come first so the full-window panel covers them; an ad that update has not picked up
  // yet waits.
  if (!ad || !showing_) return;
  dl.AddRectFilled(ImVec2(0, 0), ImVec2(d.x, d.y), IM_COL32(18, 20, 26, 250));
  const ImVec2 c(d.x * 0.5f, d.y * 0.5f);
  const float big = d.y * 0.07f;
  centred(dl, fonts.text, big, ImVec2(c.x, c.y - big), IM_COL32(240, 240, 240, 255),
          rewarded_ ? "Rewarded advertisement" : ad->kind == AdKind::AppOpen ? "Advertisement" : "Advertisement");
  const float wait = rewarded_ ? kRewardedCloseAfter : kInterstitialCloseAfter;
  // Rounded up, so 2.1 s into a 3 s wait still reads 1, and 0 comes on the same frame as the close
  // button.
  const int left = static_cast<int>(std::ceil(std::max(0.0f, wait - shownFor_)));
  std::string line = rewarded_ ? (left > 0 ? "Reward in " + std::to_string(left) + " s" : "Reward earned: close to collect")
                               : (left > 0 ? "You can close this in " + std::to_string(left) + " s" : "");
  centred(dl, fonts.text, big * 0.55f, ImVec2(c.x, c.y + big * 0.4f), IM_COL32(250, 190, 40, 255), line);
  // A bar that fills while the ad plays.
  const float w = d.x * 0.4f, h = std::max(6.0f, d.y * 0.012f), y = c.y + big * 1.3f;
  const float f = std::clamp(shownFor_ / wait, 0.0f, 1.0f);
  dl.AddRectFilled(ImVec2(c.x - w * 0.5f, y), ImVec2(c.x + w * 0.5f, y + h), IM_COL32(60, 64, 74, 255), h * 0.5f);
  dl.AddRectFilled(ImVec2(c.x - w * 0.5f, y), ImVec2(c.x - w * 0.5f + w * f, y + h), IM_COL32(250, 190, 40, 255), h * 0.5f);
  if (closable()) {
    const CloseBox b = closeBox(d);
    const ImVec2 lo(b.min.x, b.min.y), hi(b.max.x, b.max.y);
    dl.AddCircleFilled(ImVec2((lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f), (hi.x - lo.x) * 0.5f, IM_COL32(240, 240, 240, 255), 32);
    const float in = (hi.x - lo.x) * 0.3f;
    dl.AddLine(ImVec2(lo.x + in, lo.y + in), ImVec2(hi.x - in, hi.y - in), IM_COL32(20, 20, 20, 255), 4.0f);
    dl.AddLine(ImVec2(hi.x - in, lo.y + in), ImVec2(lo.x + in, hi.y - in), IM_COL32(20, 20, 20, 255), 4.0f);
  }
}

}  // namespace lh::desktop
