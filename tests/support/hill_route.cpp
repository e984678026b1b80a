/*
 * Finds the off-road bundle among the installed content, parses the layout in it and cuts the
 * road's centre line down to the part that the bus drives.
 */
#include "support/hill_route.h"

#include <stdexcept>

#include "engine/content/bundle.h"
#include "engine/core/files.h"
#include "engine/core/resources.h"
#include "game/shell/scene_names.h"

namespace busline {

art::HillLayout OffroadLayout() {
    for (const auto& file : std::filesystem::directory_iterator(Resources::InstallFolder() / "content")) {
        // Only the start of the file name is compared, so whatever follows the key may differ
        // between builds. The first match is taken, in whatever order the folder lists them.
        if (file.path().filename().string().starts_with(kOffroadContentKey))
            return art::HillLayout::Parse(UnpackBundle(ReadFile(file.path()).value()).at("layout.json"));
    }
    throw std::runtime_error("the off-road bundle has not been packed");
}

art::Path OffroadRoute() {
    const art::HillRoad road(OffroadLayout());
    return road.center.Slice(art::HillRoad::kSpawn, road.center.Length());
}

}  // namespace busline
