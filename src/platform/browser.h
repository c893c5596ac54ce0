// The system's browser.
#pragma once

#include <string>

namespace platform {

/// Hands the address to the system's browser, and waits until the opener says whether it took it: false
/// when there is no opener, or it failed. May be called on any thread.
bool openInBrowser(const std::string& address);

}  // namespace platform
