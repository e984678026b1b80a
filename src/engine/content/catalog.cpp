/*
 * Merges the registered catalogs into two maps, entries by key and bundles by name, and answers
 * queries from these. `Register` rebuilds both maps from the ordered list of catalogs, where later
 * ones overwrite earlier ones. `BundlesFor` follows dependencies through `Matching` and fetches
 * each description through `Bundle`, which refuses unusable ones. Registering therefore accepts a
 * bad bundle description, and the error appears when a key needs it.
 */
#include "engine/content/catalog.h"

#include <fmt/format.h>

#include <algorithm>

namespace busline {
namespace {

/// A bundle is read into memory whole.
constexpr int64_t kLargestBundle = int64_t{1} << 30;

/// It becomes part of a path in the cache and of an address.
bool IsPlainName(std::string_view name) {
    // `std::isalnum` is undefined for negative values, hence the unsigned parameter.
    return !name.empty() && std::ranges::all_of(name, [](unsigned char letter) {
        return std::isalnum(letter) || letter == '-' || letter == '_';
    });
}

// "data/catalog.json?v=2" gives "data/". The query is cut first, because it may contain slashes.
// Without a slash, `npos + 1` wraps to 0 and the result is empty.
std::string FolderOf(std::string_view url) {
    url = url.substr(0, url.find_first_of("?#"));
    return std::string(url.substr(0, url.rfind('/') + 1));
}

[[noreturn]] void ThrowUnknown(const std::string& key) {
    throw std::runtime_error(fmt::format("No content has the key '{}'", key));
}

}  // namespace

void CatalogIndex::Register(const std::string& url, Catalog catalog) {
    for (CatalogBundle& bundle : catalog.bundles) bundle.url = FolderOf(url) + bundle.FileName();
    // A catalog registered again moves to the end of the list, so its keys then win over those of
    // all the others.
    std::erase_if(catalogs, [&](const auto& each) { return each.first == url; });
    catalogs.emplace_back(url, std::move(catalog));

    // Rebuilding from nothing drops keys that the replaced catalog had and brings back those it
    // was hiding.
    entries.clear();
    bundles.clear();
    for (const auto& [source, each] : catalogs) {
        for (const CatalogEntry& entry : each.entries) entries[entry.key] = entry;
        for (const CatalogBundle& bundle : each.bundles) bundles[bundle.name] = bundle;
    }
}

std::vector<std::string> CatalogIndex::Urls() const {
    std::vector<std::string> urls;
    for (const auto& [url, catalog] : catalogs) urls.push_back(url);
    return urls;
}

bool CatalogIndex::Holds(const std::string& url, const Catalog& catalog) const {
    // Comparing the JSON leaves out `url`, which `Register` fills in and a freshly fetched catalog
    // lacks.
    return std::ranges::any_of(
        catalogs, [&](const auto& each) { return each.first == url && ToJson(each.second) == ToJson(catalog); });
}

std::set<std::string> CatalogIndex::KeysAndLabels() const {
    std::set<std::string> names;
    for (const auto& [key, entry] : entries) {
        names.insert(key);
        names.insert(entry.labels.begin(), entry.labels.end());
    }
    return names;
}

std::vector<CatalogEntry> CatalogIndex::Matching(const std::string& keyOrLabel) const {
    std::vector<CatalogEntry> matches;
    for (const auto& [key, entry] : entries) {
        if (key == keyOrLabel || std::ranges::count(entry.labels, keyOrLabel) > 0) matches.push_back(entry);
    }
    return matches;
}

CatalogEntry CatalogIndex::Entry(const std::string& key) const {
    if (!entries.contains(key)) ThrowUnknown(key);
    return entries.at(key);
}

std::vector<CatalogBundle> CatalogIndex::BundlesFor(std::vector<std::string> keysOrLabels) const {
    std::vector<CatalogBundle> needed;
    std::set<std::string> seenKeys;
    std::set<std::string> seenBundles;
    // The list doubles as a queue that grows while it is read, so this goes by index; an iterator
    // would dangle after an insertion. If A needs B and B needs A, it becomes A, B, A, and the
    // second A adds nothing because its key has been seen.
    for (size_t next = 0; next < keysOrLabels.size(); ++next) {
        const std::vector<CatalogEntry> matches = Matching(keysOrLabels[next]);
        if (matches.empty()) ThrowUnknown(keysOrLabels[next]);
        for (const CatalogEntry& entry : matches) {
            if (!seenKeys.insert(entry.key).second) continue;
            if (seenBundles.insert(entry.bundle).second) needed.push_back(Bundle(entry.bundle));
            keysOrLabels.insert(keysOrLabels.end(), entry.dependencies.begin(), entry.dependencies.end());
        }
    }
    return needed;
}

const CatalogBundle& CatalogIndex::Bundle(const std::string& name) const {
    const auto found = bundles.find(name);
    // The size must be positive also because downloads divide by the total size of what is
    // missing.
    if (found == bundles.end() || !IsPlainName(name) || found->second.size <= 0 ||
        found->second.size > kLargestBundle) {
        throw std::runtime_error(fmt::format("The catalog's bundle '{}' is refused", name));
    }
    return found->second;
}

}  // namespace busline
