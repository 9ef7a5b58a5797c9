#pragma once
// Plays a scenario script before the window's first frame when
// LH_DESKTOP_PRELUDE names one, so a screenshot or a play session can start
// mid-level (driving with traffic, an operation's panel open) without
// driving there by hand.
namespace lh {
class HeadlessHost;
}

namespace lh::desktop {

// False, with the script's failure logged, when the script does not pass.
bool playPrelude(HeadlessHost& host);

}  // namespace lh::desktop
