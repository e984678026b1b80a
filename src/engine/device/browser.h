#pragma once

#include <string>

#include "engine/core/operation.h"

namespace busline {

/// Hands an address to the desktop's opener ("xdg-open"), as an argument of its own with no shell between. It fails
/// when the opener cannot be started or reports an error. The opener is waited for on a worker, so that it leaves no
/// dead process behind and the frame never waits for it.
Operation<> OpenInBrowser(const std::string& url);

}  // namespace busline
