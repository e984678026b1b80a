#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace busline {

/// A bundle's files, by their path inside it.
using BundleFiles = std::map<std::string, std::string, std::less<>>;

/// What a content key loads: verified data, in memory for as long as somebody holds it. Any thread may read it.
struct ContentAsset {
    std::string key;
    std::string name;   ///< Of the scene or object that it becomes.
    std::string kind;   ///< Chooses the loader.
    std::string file;   ///< Its own file among `files`.
    BundleFiles files;  ///< Of its bundle and of its dependencies' bundles.

    const std::string& Data() const { return Read(file); }
    /// Throws for a file that is not there, which fails the load.
    const std::string& Read(std::string_view path) const;
};

using ContentAssetPtr = std::shared_ptr<const ContentAsset>;

}  // namespace busline
