#pragma once

#include <string>
#include <string_view>

#include "engine/content/content_asset.h"

// A bundle is a signature line and then, for each file, a line "SIZE PATH" and its bytes. It is only ever unpacked
// into memory.
namespace busline {

std::string PackBundle(const BundleFiles& files);
/// Throws `std::runtime_error` for anything that is not a whole bundle.
BundleFiles UnpackBundle(std::string_view bytes);

/// In lower-case hexadecimal.
std::string Sha256(std::string_view bytes);

}  // namespace busline
