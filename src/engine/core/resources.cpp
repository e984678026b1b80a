#include "engine/core/resources.h"

#include <map>
#include <mutex>

#include "engine/core/files.h"

namespace busline {

const std::filesystem::path& Resources::InstallFolder() {
    static const std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    return folder;
}

std::filesystem::path Resources::Path(std::string_view name) { return InstallFolder() / "resources" / name; }
std::optional<std::string> Resources::Read(std::string_view name) { return ReadFile(Path(name)); }

std::shared_ptr<const void> detail::Cached(std::type_index type, std::string_view key,
                                           const std::function<std::shared_ptr<const void>()>& make) {
    // A lock for each entry, so that one asset may be made from others and a slow one holds up no other.
    struct Entry {
        std::mutex making;
        std::shared_ptr<const void> asset;
    };
    static std::mutex lookingUp;
    static std::map<std::pair<std::type_index, std::string>, Entry> entries;

    std::unique_lock lookUp(lookingUp);
    Entry& entry = entries[{type, std::string(key)}];
    lookUp.unlock();

    const std::scoped_lock lock(entry.making);
    if (!entry.asset) entry.asset = make();
    return entry.asset;
}

}  // namespace busline
