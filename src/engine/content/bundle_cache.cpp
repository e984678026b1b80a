/*
 * Keeps bundles as files in one folder and compares size and hash with the catalog before using
 * any of them. A download is written to the path from `PrepareArrival`, and `Admit` then checks it
 * and renames it to the path that `Missing` and `Open` read. The object holds only the folder, so
 * copies of it work on the same files.
 */
#include "engine/content/bundle_cache.h"

#include <fmt/format.h>

#include "engine/content/bundle.h"
#include "engine/core/files.h"

namespace busline {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> ReadVerified(const fs::path& path, const CatalogBundle& bundle) {
    std::optional<std::string> bytes = ReadFile(path);
    // The cheap size check comes first and spares hashing a file of the wrong length.
    if (!bytes || std::ssize(*bytes) != bundle.size || Sha256(*bytes) != bundle.sha256) return std::nullopt;
    return bytes;
}

[[noreturn]] void ThrowDamaged(const CatalogBundle& bundle) {
    throw std::runtime_error(fmt::format("The bundle '{}' does not match its checksum", bundle.name));
}

}  // namespace

std::vector<CatalogBundle> BundleCache::Missing(std::vector<CatalogBundle> bundles) const {
    std::erase_if(bundles,
                  [&](const CatalogBundle& bundle) { return ReadVerified(PathOf(bundle), bundle).has_value(); });
    return bundles;
}

BundleFiles BundleCache::Open(const std::vector<CatalogBundle>& bundles) const {
    BundleFiles files;
    for (const CatalogBundle& bundle : bundles) {
        const std::optional<std::string> bytes = ReadVerified(PathOf(bundle), bundle);
        if (!bytes) ThrowDamaged(bundle);
        // `merge` leaves paths that are already present alone, so the order of `bundles` decides
        // which file wins.
        files.merge(UnpackBundle(*bytes));
    }
    return files;
}

void BundleCache::Remove(const std::vector<CatalogBundle>& bundles) const {
    for (const CatalogBundle& bundle : bundles) fs::remove(PathOf(bundle));
}

fs::path BundleCache::PrepareArrival(const CatalogBundle& bundle) const {
    fs::create_directories(folder);
    return ArrivalOf(bundle);
}

void BundleCache::Admit(const CatalogBundle& bundle) const {
    if (!ReadVerified(ArrivalOf(bundle), bundle)) {
        fs::remove(ArrivalOf(bundle));
        ThrowDamaged(bundle);
    }
    // Both paths lie in the same folder, so this is a plain rename that replaces an outdated copy
    // without exposing a half-written one.
    fs::rename(ArrivalOf(bundle), PathOf(bundle));
}

}  // namespace busline
