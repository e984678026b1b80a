#pragma once

#include <filesystem>

namespace busline {

/// Makes of a folder with a `manifest.json` what the server serves: the catalog, a bundle of each subfolder that an
/// entry names, and a PNG of each drawing that it lists. Throws when the manifest promises what is not there.
void PackContent(const std::filesystem::path& source, const std::filesystem::path& target);

}  // namespace busline
