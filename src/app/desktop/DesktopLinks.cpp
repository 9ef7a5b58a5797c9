/*
 * Hands web addresses to the desktop's xdg-open, after isOpenableUrl has checked their form.
 * openInBrowser runs that check itself, so callers need not do it first.
 */
#include "app/desktop/DesktopLinks.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>

#include "platform/Log.h"

extern char** environ;

namespace lh::desktop {

bool isOpenableUrl(std::string_view url) {
  constexpr std::string_view scheme = "https://";
  if (url.size() <= scheme.size() || url.substr(0, scheme.size()) != scheme) return false;
  if (url.size() > 2048) return false;
  // Read as unsigned, bytes from 0x80 up don't turn negative and fall under the 0x20 limit.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7F || c == '"' || c == '\'' || c == '\\' || c == '`') return false;
  const std::string_view host = url.substr(scheme.size(), url.find('/', scheme.size()) - scheme.size());
  return !host.empty() && host.front() != '-' && host.find('@') == std::string_view::npos;
}

bool openInBrowser(const std::string& url) {
  if (!isOpenableUrl(url)) {
    Log::warning("Desktop: not opening \"" + url + "\": only https links open in the browser");
    return false;
  }
  // Children are reaped by the system: the game never waits for the browser.
  signal(SIGCHLD, SIG_IGN);
  char prog[] = "xdg-open";
  // argv needs writable characters, hence the copy.
  std::string arg = url;
  char* argv[] = {prog, arg.data(), nullptr};
  pid_t pid = 0;
  // Returns an error number rather than -1. Zero means that the child was started, not that a page
  // opened.
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
    Log::warning("Desktop: cannot start xdg-open for " + url);
    return false;
  }
  Log::info("Desktop: opening " + url);
  return true;
}

}  // namespace lh::desktop
