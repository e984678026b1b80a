#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>

// The desktop's folders, by the XDG conventions. Inline, because the server program links none of this layer.
namespace busline {

inline std::filesystem::path FolderFromEnvironment(const char* variable, const std::filesystem::path& fallback) {
    const char* value = std::getenv(variable);
    return value && *value ? value : fallback;
}

inline std::filesystem::path HomeFolder() { return FolderFromEnvironment("HOME", "."); }
inline std::filesystem::path DataHome() {
    return FolderFromEnvironment("XDG_DATA_HOME", HomeFolder() / ".local/share");
}

/// Named in the user's own language, in a line such as `XDG_MUSIC_DIR="$HOME/Musik"`.
inline std::filesystem::path MusicFolder() {
    constexpr std::string_view kSetting = "XDG_MUSIC_DIR=\"";
    constexpr std::string_view kHome = "$HOME/";
    std::ifstream settings(FolderFromEnvironment("XDG_CONFIG_HOME", HomeFolder() / ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(settings, line);) {
        if (!line.starts_with(kSetting)) continue;
        const std::string folder = line.substr(kSetting.size(), line.rfind('"') - kSetting.size());
        // The home folder itself stands for "none", and is too much to search.
        if (folder.starts_with(kHome) && folder != kHome) return HomeFolder() / folder.substr(kHome.size());
        if (folder.starts_with('/')) return folder;
    }
    return HomeFolder() / "Music";
}

}  // namespace busline
