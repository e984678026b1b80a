#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/engine.h"
#include "engine/core/saved_settings.h"

namespace busline {

/// The inside of `SavedSettings`: the values, their file with its spare copy, and the thread that writes both.
class SettingsStore final : public System {
public:
    using Values = std::map<std::string, SavedValue, std::less<>>;

    explicit SettingsStore(const std::filesystem::path& folder);
    ~SettingsStore() override;

    Values values;

    /// Hands the writer a snapshot, in place of any that it has not taken yet.
    void Save();

private:
    static constexpr std::chrono::seconds kRetryPause{2};  ///< Between tries of a snapshot that could not be written.

    void Load();
    void WriteSnapshots(const std::stop_token& stop);
    /// False when it is not on disk.
    bool Write(const Values& snapshot);

    std::filesystem::path file;
    std::filesystem::path spare;

    std::mutex mutex;
    std::condition_variable_any snapshotWaiting;
    std::optional<Values> newest;

    std::string onDisk;      ///< The writer's own.
    bool isFailing = false;  ///< The writer's own.
    std::jthread writer;
};

}  // namespace busline
