#include "engine/core/settings_store.h"

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/math.h"

namespace busline {
namespace {

using nlohmann::json;

/// Members that are neither a number nor a text are dropped.
std::optional<SettingsStore::Values> ReadValues(const std::filesystem::path& path) {
    const json document = json::parse(ReadFile(path).value_or(""), nullptr, false);
    if (!document.is_object()) return std::nullopt;
    SettingsStore::Values values;
    for (const auto& [key, value] : document.items()) {
        if (value.is_number_integer()) {
            values[key] = RoundToInt(value.get<double>());
        } else if (value.is_number_float()) {
            values[key] = static_cast<float>(Clamp(value.get<double>(), -kFloatMax, kFloatMax));
        } else if (value.is_string()) {
            values[key] = value.get<std::string>();
        }
    }
    return values;
}

std::string ToText(const SettingsStore::Values& values) {
    json document = json::object();
    for (const auto& [key, value] : values) {
        std::visit([&](const auto& held) { document[key] = held; }, value);
    }
    return document.dump(2, ' ', false, json::error_handler_t::replace) + '\n';
}

SettingsStore& Store() { return *Engine::Find<SettingsStore>(); }

/// Holds a save back until the frame's work is done, so that what changes together (the coins, and the thing that they
/// paid for) reaches the disk together or not at all.
class PendingSave final : public System {
public:
    PendingSave() { During(Phase::Draw, &PendingSave::Flush); }

    bool isDue = false;

private:
    void Flush() {
        if (std::exchange(isDue, false)) Store().Save();
    }
};

}  // namespace

SettingsStore::SettingsStore(const std::filesystem::path& folder)
    : file(folder / "saved-settings.json"), spare(folder / "saved-settings.spare.json") {
    Load();
    writer = std::jthread([this](const std::stop_token& stop) { WriteSnapshots(stop); });
}

SettingsStore::~SettingsStore() { Save(); }

void SettingsStore::Load() {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return;
    std::optional<Values> read = ReadValues(file);
    if (!read) {
        const std::string aside = file.string() + ".damaged";
        read = ReadValues(spare);
        // A missing file means a new player, so this one stays until the good copy has been written over it.
        if (read) {
            std::filesystem::copy_file(file, aside, std::filesystem::copy_options::overwrite_existing, error);
        } else {
            std::filesystem::rename(file, aside, error);
        }
        Log::Warning("[SavedSettings] {} cannot be read and was set aside as {}. {}", file.string(), aside,
                     read ? "The last good copy is used." : "There is no good copy.");
        newest = read;
    }
    values = std::move(read).value_or(Values{});
}

void SettingsStore::Save() {
    std::optional<Values> snapshot = values;
    {
        const std::scoped_lock lock(mutex);
        std::swap(newest, snapshot);
    }
    snapshotWaiting.notify_one();
}

void SettingsStore::WriteSnapshots(const std::stop_token& stop) {
    // A snapshot that could not be written is tried again until it is, or until a newer one takes its place: nothing
    // else may change for a long while after the disk has room again. A stop ends the loop only once no snapshot is
    // waiting; quitting hands over one, which is the last try.
    std::optional<Values> unwritten;
    std::unique_lock lock(mutex);
    const auto isWaiting = [this] { return newest.has_value(); };
    while (true) {
        const bool hasNewer = unwritten ? snapshotWaiting.wait_for(lock, stop, kRetryPause, isWaiting)
                                        : snapshotWaiting.wait(lock, stop, isWaiting);
        if (!hasNewer && (stop.stop_requested() || !unwritten)) {
            if (stop.stop_requested()) return;
            continue;
        }
        Values snapshot = hasNewer ? *std::exchange(newest, std::nullopt) : *std::move(unwritten);
        lock.unlock();
        const bool isWritten = Write(snapshot);
        unwritten = isWritten ? std::nullopt : std::optional(std::move(snapshot));
        lock.lock();
    }
}

bool SettingsStore::Write(const Values& snapshot) {
    std::string text = ToText(snapshot);
    if (text == onDisk) return true;
    std::error_code error = WriteFileAtomically(file, text);
    if (!error) error = WriteFileAtomically(spare, text);

    if (error && !isFailing) Log::Error("[SavedSettings] {} cannot be written: {}.", file.string(), error.message());
    if (!error && isFailing) Log::Info("[SavedSettings] {} is written again.", file.string());
    isFailing = static_cast<bool>(error);
    onDisk = error ? "" : std::move(text);
    return !error;
}

const SavedValue* SavedSettings::Find(std::string_view key) {
    const SettingsStore::Values& values = Store().values;
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

void SavedSettings::Set(std::string_view key, SavedValue value) {
    Store().values.insert_or_assign(std::string(key), std::move(value));
}

void SavedSettings::Delete(std::string_view key) { Store().values.erase(std::string(key)); }
void SavedSettings::Save() { Engine::Get<PendingSave>().isDue = true; }

}  // namespace busline
