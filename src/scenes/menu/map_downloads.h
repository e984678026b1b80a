#pragma once

#include "scenes/menu/menu.h"

namespace busline {

/// A download button on the card of each downloadable map, and the panel that shows the download.
void AddMapDownloads(const Menu& menu);

}  // namespace busline
