#pragma once

#include <map>
#include <string>

#include "engine/core/component.h"

namespace busline {

/// Fetches the downloadable maps when the player asks for them.
class MapDownloader : public Component {
public:
    /// By content key.
    std::map<std::string, bool> downloadedScenes;
};

}  // namespace busline
