#pragma once

#include <filesystem>
#include <functional>

#include "engine/content/content_asset.h"

namespace busline {

/// Makes further files for an entry's bundle out of the entry's kind and its own file.
using FileGenerator = std::function<BundleFiles(std::string_view kind, std::string_view data)>;

/// Makes of a folder with a `manifest.json` what the server serves: the catalog, a bundle of each subfolder that an
/// entry names, and a PNG of each drawing that it lists. Throws when the manifest promises what is not there.
void PackContent(const std::filesystem::path& source, const std::filesystem::path& target,
                 const FileGenerator& generate = {});

}  // namespace busline
