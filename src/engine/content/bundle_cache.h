#pragma once

#include <filesystem>

#include "engine/content/catalog.h"
#include "engine/content/content_asset.h"

namespace busline {

/// The downloaded bundles on disk. It believes a file only after checking it, so its work belongs off the main
/// thread. Failures throw.
class BundleCache {
public:
    explicit BundleCache(std::filesystem::path folder) : folder(std::move(folder)) {}

    /// Those that are absent, outdated or damaged.
    std::vector<CatalogBundle> Missing(std::vector<CatalogBundle> bundles) const;
    /// Of two files with one path, the earlier bundle's counts.
    BundleFiles Open(const std::vector<CatalogBundle>& bundles) const;
    void Remove(const std::vector<CatalogBundle>& bundles) const;

    /// Where a download goes. Nothing is ever read from there but by `Admit`.
    std::filesystem::path PrepareArrival(const CatalogBundle& bundle) const;
    /// Moves the download into place in one step, or discards it when it is not what the catalog promised.
    void Admit(const CatalogBundle& bundle) const;

private:
    std::filesystem::path PathOf(const CatalogBundle& bundle) const { return folder / bundle.FileName(); }
    std::filesystem::path ArrivalOf(const CatalogBundle& bundle) const { return PathOf(bundle) += ".part"; }

    std::filesystem::path folder;
};

}  // namespace busline
