#pragma once
// Store links open in the system browser. Only https addresses are opened,
// and the address goes to xdg-open as one argument of its own, with no shell
// between, so nothing in it can run a command.
#include <string>
#include <string_view>

namespace lh::desktop {

// An https URL with a host and nothing that a terminal or a shell would
// treat specially (no spaces or control characters).
bool isOpenableUrl(std::string_view url);

// Starts xdg-open for the URL; false (and a log line) when it is refused or cannot start.
bool openInBrowser(const std::string& url);

}  // namespace lh::desktop
