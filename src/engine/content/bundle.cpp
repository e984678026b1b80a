/*
 * Turns a set of files into one string of bytes and back, hashes bytes, and looks up files of
 * loaded content. Unpacking works on a shrinking view: each piece is cut off the front, so pieces
 * must be taken in exactly the order in which packing wrote them. A piece that does not fit
 * throws, and no partial result gets out.
 */
#include "engine/content/bundle.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>

#include "engine/core/strings.h"

namespace busline {
namespace {

constexpr std::string_view kSignature = "Busline bundle 1\n";

void Require(bool holds) {
    if (!holds) throw std::runtime_error("The bundle is malformed");
}

/// Cuts off so many bytes, and the separator after them.
std::string_view Take(std::string_view& bytes, size_t count, size_t separator) {
    Require(count <= bytes.size());
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count + separator);
    return taken;
}

// Without the end character `find` gives `npos`, which exceeds the view's size, so `Take` throws.
std::string_view TakeUpTo(std::string_view& bytes, char end) { return Take(bytes, bytes.find(end), 1); }

}  // namespace

std::string PackBundle(const BundleFiles& files) {
    std::string bytes(kSignature);
    for (const auto& [path, data] : files) {
        // A newline would end the header line early. A space in a path does no harm, since the
        // size ends at the first one.
        Require(!Contains(path, "\n"));
        bytes += fmt::format("{} {}\n", data.size(), path) + data;
    }
    return bytes;
}

BundleFiles UnpackBundle(std::string_view bytes) {
    Require(Take(bytes, kSignature.size(), 0) == kSignature);
    BundleFiles files;
    while (!bytes.empty()) {
        // From "5 a.txt", a newline and "hello" this takes 5, then the path, then exactly five
        // bytes, which may hold newlines themselves.
        const int size = ParseInt(TakeUpTo(bytes, ' ')).value_or(-1);
        Require(size >= 0);
        const std::string path(TakeUpTo(bytes, '\n'));
        files[path] = Take(bytes, size, 0);
    }
    return files;
}

std::string Sha256(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

const std::string& ContentAsset::Read(std::string_view path) const {
    const auto found = files.find(path);
    if (found == files.end()) throw std::runtime_error(fmt::format("The content of '{}' has no file '{}'", key, path));
    return found->second;
}

}  // namespace busline
