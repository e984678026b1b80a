#pragma once

#include <map>
#include <set>

#include "engine/net/json_record.h"

namespace busline {

/// One thing that can be loaded.
struct CatalogEntry {
    std::string key;
    std::string name;  ///< Of its scene or object. Empty: the key.
    std::string kind;
    std::string bundle;
    std::string file;  ///< Inside the bundle.
    std::vector<std::string> labels;
    std::vector<std::string> dependencies;  ///< Keys or labels.

    JSON_FIELDS(key, name, kind, bundle, file, labels, dependencies)
};

struct CatalogBundle {
    std::string name;
    int64_t size = 0;
    std::string sha256;
    std::string url;  ///< Beside the catalog that names it.

    JSON_FIELDS(name, size, sha256)

    std::string FileName() const { return name + ".bundle"; }
};

struct Catalog {
    std::vector<CatalogEntry> entries;
    std::vector<CatalogBundle> bundles;

    JSON_FIELDS(entries, bundles)
};

/// The registered catalogs as one: a later one's key or bundle hides an earlier one's.
class CatalogIndex {
public:
    /// In place of what that address gave before.
    void Register(const std::string& url, Catalog catalog);

    bool IsEmpty() const { return catalogs.empty(); }
    std::vector<std::string> Urls() const;
    bool Holds(const std::string& url, const Catalog& catalog) const;

    std::set<std::string> KeysAndLabels() const;
    /// The entry with that key, or those with that label.
    std::vector<CatalogEntry> Matching(const std::string& keyOrLabel) const;

    // These throw `std::runtime_error` for an unknown key, and for a bundle whose description cannot be trusted.
    CatalogEntry Entry(const std::string& key) const;
    /// Of the keys and of all they depend on, each once, the keys' own ahead of their dependencies'.
    std::vector<CatalogBundle> BundlesFor(std::vector<std::string> keysOrLabels) const;

private:
    const CatalogBundle& Bundle(const std::string& name) const;

    std::vector<std::pair<std::string, Catalog>> catalogs;
    std::map<std::string, CatalogEntry> entries;
    std::map<std::string, CatalogBundle> bundles;
};

}  // namespace busline
