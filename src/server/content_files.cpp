#include "server/content_files.h"

#include <fstream>
#include <optional>

namespace busline::server {
namespace {

namespace fs = std::filesystem;

constexpr size_t kChunkBytes = 64 << 10;

/// Judged once dots and links are resolved.
std::optional<fs::path> FileInside(const fs::path& folder, const std::string& name) {
    if (folder.empty() || name.find('\0') != std::string::npos) return std::nullopt;
    std::error_code error;
    const fs::path root = fs::canonical(folder, error);
    if (error) return std::nullopt;
    const fs::path file = fs::canonical(root / name, error);
    if (error || !fs::is_regular_file(file, error)) return std::nullopt;
    return std::ranges::mismatch(root, file).in1 == root.end() ? std::optional(file) : std::nullopt;
}

const char* TypeOf(const fs::path& file) {
    if (file.extension() == ".json") return "application/json";
    if (file.extension() == ".png") return "image/png";
    return "application/octet-stream";
}

}  // namespace

bool ServeContentFile(const fs::path& folder, const std::string& name, httplib::Response& response) {
    const std::optional<fs::path> path = FileInside(folder, name);
    if (!path) return false;
    const auto file = std::make_shared<std::ifstream>(*path, std::ios::binary);
    if (!*file) throw std::runtime_error("Cannot read " + path->string());
    const size_t size = fs::file_size(*path);
    if (size == 0) return true;

    response.set_content_provider(size, TypeOf(*path), [file](size_t offset, size_t length, httplib::DataSink& sink) {
        std::string chunk(std::min(length, kChunkBytes), '\0');
        file->seekg(static_cast<std::streamoff>(offset)).read(chunk.data(), std::ssize(chunk));
        return file->good() && sink.write(chunk.data(), chunk.size());
    });
    return true;
}

}  // namespace busline::server
