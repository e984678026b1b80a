/*
 * Turns a requested name into a file response: the name is resolved to a real path inside the
 * folder, then checked for reading and given a type. The response carries the path, not the bytes.
 */
#include "server/content_files.h"

#include <unistd.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace busline::server {
namespace {

namespace fs = std::filesystem;

/// Judged once dots and links are resolved.
std::optional<fs::path> FileInside(const fs::path& folder, const std::string& name) {
    // A zero byte would cut the path short once it is used as a C string.
    if (folder.empty() || name.find('\0') != std::string::npos) return std::nullopt;
    std::error_code error;
    const fs::path root = fs::canonical(folder, error);
    if (error) return std::nullopt;
    const fs::path file = fs::canonical(root / name, error);
    if (error || !fs::is_regular_file(file, error)) return std::nullopt;
    // Whole components are compared, so "/a/content2/x" fails against the root "/a/content". An
    // absolute name replaces the root in the join and is caught here too.
    return std::ranges::mismatch(root, file).in1 == root.end() ? std::optional(file) : std::nullopt;
}

const char* TypeOf(const fs::path& file) {
    if (file.extension() == ".json") return "application/json";
    if (file.extension() == ".png") return "image/png";
    return "application/octet-stream";
}

}  // namespace

std::optional<HttpResponse> ContentFile(const fs::path& folder, const std::string& name) {
    const std::optional<fs::path> path = FileInside(folder, name);
    if (!path) return std::nullopt;
    if (access(path->c_str(), R_OK) != 0) throw std::runtime_error("Cannot read " + path->string());
    return HttpResponse{.contentType = TypeOf(*path), .file = *path};
}

}  // namespace busline::server
