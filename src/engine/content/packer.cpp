/*
 * Builds the downloadable content from a source folder: it reads the manifest, packs each bundle
 * folder, describes the results in a catalog and writes everything to the target. Bundles are made
 * and checked in memory before anything is written, so a faulty manifest leaves the target as it
 * was. Any problem throws and stops the run; files already published by then remain.
 */
#include "engine/content/packer.h"

#include <fmt/format.h>

#include "engine/content/bundle.h"
#include "engine/content/catalog.h"
#include "engine/core/files.h"
#include "engine/render/bitmap.h"

namespace busline {
namespace {

namespace fs = std::filesystem;

constexpr int kPictureWidth = 1024;

struct Manifest {
    std::string catalog;  ///< Its file name.
    std::vector<std::string> pictures;
    std::vector<CatalogEntry> entries;

    JSON_FIELDS(catalog, pictures, entries)
};

template <class... Args>
[[noreturn]] void Refuse(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

std::string Read(const fs::path& path) {
    std::optional<std::string> bytes = ReadFile(path);
    if (!bytes) Refuse("Cannot read {}", path.string());
    return std::move(*bytes);
}

// Adds read permission for the group and others, so that a server under another account can
// deliver the file.
void Publish(const fs::path& path, std::string_view bytes) {
    if (const std::error_code error = WriteFileAtomically(path, bytes))
        Refuse("Cannot write {}: {}", path.string(), error.message());
    fs::permissions(path, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
}

// Paths are relative to the bundle's folder and use forward slashes on every platform, as in
// "maps/town.json". They are the names under which the game looks files up.
BundleFiles FilesIn(const fs::path& folder) {
    BundleFiles files;
    for (const fs::directory_entry& each : fs::recursive_directory_iterator(folder)) {
        if (each.is_regular_file()) files[each.path().lexically_relative(folder).generic_string()] = Read(each.path());
    }
    return files;
}

/// By name.
std::map<std::string, std::string> BundlesOf(const Manifest& manifest, const fs::path& source,
                                             const FileGenerator& generate) {
    std::map<std::string, BundleFiles> contents;
    std::set<std::string> keys;
    for (const CatalogEntry& entry : manifest.entries) {
        // A repeated key would silently hide the earlier entry in the index, so it is refused
        // here.
        if (!keys.insert(entry.key).second) Refuse("The key '{}' is used twice", entry.key);
        const fs::path file = source / entry.bundle / entry.file;
        if (!fs::is_regular_file(file)) Refuse("The file of '{}' is missing: {}", entry.key, file.string());
        // Several entries may share a bundle, so its folder is read just once. All its files go
        // in, including those that no entry names.
        if (!contents.contains(entry.bundle)) contents[entry.bundle] = FilesIn(source / entry.bundle);
        // `merge` keeps what is already there, so a file from the folder wins over a generated one
        // with the same path.
        if (generate) contents[entry.bundle].merge(generate(entry.kind, Read(file)));
    }
    std::map<std::string, std::string> bundles;
    // Both maps are sorted, so the same files give the same bytes and checksum on every run.
    for (const auto& [name, files] : contents) bundles[name] = PackBundle(files);
    return bundles;
}

/// What the game would refuse is better refused by the build.
void CheckEveryKey(const Catalog& catalog) {
    CatalogIndex index;
    index.Register("", catalog);
    // Walking the dependencies finds keys that do not exist, as well as bundles whose name or size
    // the index refuses.
    for (const CatalogEntry& entry : catalog.entries) index.BundlesFor({entry.key});
}

void PublishPicture(const fs::path& drawing, const fs::path& target) {
    const std::optional<Bitmap> picture = Bitmap::FromSvg(Read(drawing), kPictureWidth);
    if (!picture) Refuse("Cannot draw {}", drawing.string());
    // "art/bus.svg" becomes "bus.png" directly in the target. The folder is dropped, so pictures
    // need distinct names or the later one overwrites the earlier.
    Publish(target / drawing.filename().replace_extension(".png"), picture->EncodePng());
}

}  // namespace

void PackContent(const fs::path& source, const fs::path& target, const FileGenerator& generate) {
    std::string error;
    const std::optional<Manifest> manifest = FromJson<Manifest>(Read(source / "manifest.json"), &error);
    if (!manifest) Refuse("manifest.json: {}", error);

    const auto bundles = BundlesOf(*manifest, source, generate);
    Catalog catalog{manifest->entries};
    // Size and checksum are those of the packed bytes, which is what the cache compares. The
    // address stays empty, since the game derives it from the catalog's own.
    for (const auto& [name, bytes] : bundles) catalog.bundles.push_back({name, std::ssize(bytes), Sha256(bytes)});
    CheckEveryKey(catalog);

    fs::create_directories(target);
    for (const std::string& drawing : manifest->pictures) PublishPicture(source / drawing, target);
    for (const CatalogBundle& bundle : catalog.bundles) Publish(target / bundle.FileName(), bundles.at(bundle.name));
    // Last, so that a running server never announces a bundle that it cannot send.
    Publish(target / manifest->catalog, ToJson(catalog));
}

}  // namespace busline
