#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string_view>
#include <thread>
#include <vector>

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
    /// The last good copy's values of the keys whose value there is of another type than here, until either is
    /// known to be right. The spare keeps them, so that a value which turns out to be damaged when it is first read,
    /// perhaps in a later run, still has its good copy.
    Values unsettled;

    /// Hands the writer a snapshot, in place of any that it has not taken yet.
    void Save();

    struct Recovery {
        const SavedValue* value;  ///< None when the key fell back to its default.
        bool isChanged;           ///< Something new is to be saved.
    };
    /// See `SavedSettings::Recover`.
    Recovery Recover(std::string_view key, const std::function<bool(const SavedValue&)>& readsWell);
    /// The keys that fell back to their defaults, kept among the values so that they outlive the run.
    std::vector<std::string> FallBacks() const;
    void ClearFallBack(std::string_view key);

private:
    static constexpr std::chrono::seconds kRetryPause{2};  ///< Between tries of a snapshot that could not be written.
    static constexpr std::string_view kFallBackKey = "FellBackToDefault";

    struct Snapshot {
        Values values;
        Values unsettled;
    };

    void Load();
    void WriteSnapshots(const std::stop_token& stop);
    /// False when it is not on disk.
    bool Write(const Snapshot& snapshot);

    std::filesystem::path file;
    std::filesystem::path spare;
    Values spareValues;  ///< As the last good copy held them at the start, for values that cannot be read.
    std::set<std::string, std::less<>> warned;

    std::mutex mutex;
    std::condition_variable_any snapshotWaiting;
    std::optional<Snapshot> newest;

    std::string onDisk;       ///< The writer's own.
    std::string spareOnDisk;  ///< The writer's own.
    bool isFailing = false;   ///< The writer's own.
    std::jthread writer;
};

}  // namespace busline
