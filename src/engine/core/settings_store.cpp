/*
 * Keeps the saved settings in maps and writes them as JSON to a main file and a spare. A save
 * asked for through SavedSettings only sets a flag; the Draw phase then copies the maps into a
 * snapshot, which the writer thread takes under the mutex. The maps themselves are used without a
 * lock, so they belong to the game's side alone. Loading falls back to the spare, for the whole
 * file or for single keys.
 */
#include "engine/core/settings_store.h"

#include <fmt/ranges.h>

#include <nlohmann/json.hpp>
#include <ranges>

#include "engine/core/files.h"
#include "engine/core/math.h"

namespace busline {
namespace {

using nlohmann::json;

struct FileValues {
    SettingsStore::Values values;
    /// Members that no setting can hold: neither a number nor a text, or a number beyond the range of its kind.
    std::vector<std::string> damaged;
};

// The unsigned test comes first because the library counts unsigned numbers as integers too, and
// 18446744073709551615 read as int64_t would wrap to -1 and pass. 2147483648, a boolean, null, an
// array or an object falls through to nothing.
std::optional<SavedValue> Held(const json& value) {
    if (value.is_number_unsigned()) {
        const uint64_t number = value.get<uint64_t>();
        if (number <= std::numeric_limits<int>::max()) return static_cast<int>(number);
    } else if (value.is_number_integer()) {
        const int64_t number = value.get<int64_t>();
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
            return static_cast<int>(number);
        }
    } else if (value.is_number_float()) {
        const double number = value.get<double>();
        if (std::abs(number) <= kFloatMax) return static_cast<float>(number);
    } else if (value.is_string()) {
        return value.get<std::string>();
    }
    return std::nullopt;
}

std::optional<FileValues> ReadValues(const std::filesystem::path& path) {
    // With exceptions off, broken JSON becomes a discarded value, which is no object, so it gives
    // nothing just as a top-level array does. A single bad member is merely listed as damaged and
    // the others still count.
    const json document = json::parse(ReadFile(path).value_or(""), nullptr, false);
    if (!document.is_object()) return std::nullopt;
    FileValues read;
    for (const auto& [key, value] : document.items()) {
        if (std::optional<SavedValue> held = Held(value)) {
            read.values[key] = *std::move(held);
        } else {
            read.damaged.push_back(key);
        }
    }
    return read;
}

std::string ToText(const SettingsStore::Values& values) {
    json document = json::object();
    for (const auto& [key, value] : values) {
        // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): the analyser loses the variant's index inside visit.
        std::visit([&](const auto& held) { document[key] = held; }, value);
    }
    // Replacing invalid UTF-8 keeps dump from throwing on the writer thread. Keys come out sorted,
    // so equal values give equal text, which Write needs for its comparison.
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
        // The flag is cleared as it is read, so ten requests in a frame give one snapshot, with
        // the values as they stand now.
        if (std::exchange(isDue, false)) Store().Save();
    }
};

}  // namespace

SettingsStore::SettingsStore(const std::filesystem::path& folder)
    : file(folder / "saved-settings.json"), spare(folder / "saved-settings.spare.json") {
    // Must come before the thread starts: it fills newest without the lock, and the writer finds
    // that snapshot at its first wait.
    Load();
    writer = std::jthread([this](const std::stop_token& stop) { WriteSnapshots(stop); });
}

// Hands over the final snapshot before any member goes. The writer is declared last and so
// destroyed first: it is told to stop and joined while the mutex and the snapshot still exist.
SettingsStore::~SettingsStore() { Save(); }

void SettingsStore::Load() {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return;
    std::optional<FileValues> read = ReadValues(file);
    std::optional<FileValues> good = ReadValues(spare);
    const bool isDamaged = !read;
    if (isDamaged) {
        const std::string aside = file.string() + ".damaged";
        // A missing file means a new player, so this one stays until the good copy has been written over it.
        if (good) {
            std::filesystem::copy_file(file, aside, std::filesystem::copy_options::overwrite_existing, error);
        } else {
            std::filesystem::rename(file, aside, error);
        }
        Log::Warning("[SavedSettings] {} cannot be read and was set aside as {}. {}", file.string(), aside,
                     good ? "The last good copy is used." : "There is no good copy.");
        // Has to be a copy, as the good values are moved into spareValues next.
        read = good;
    }
    if (good) spareValues = std::move(good->values);
    if (!read) return;
    values = std::move(read->values);
    for (const auto& [key, value] : values) {
        const auto copy = spareValues.find(key);
        // The index tells the type held: an int 1 here against a float 0.5 in the spare makes the
        // key unsettled, while 0.7 against 0.5 is an ordinary change.
        if (copy != spareValues.end() && copy->second.index() != value.index()) unsettled.insert(*copy);
    }
    for (const std::string& key : read->damaged) Recover(key, [](const SavedValue&) { return true; });
    if (isDamaged || !read->damaged.empty()) newest = Snapshot{values, unsettled};
}

// Takes the spare's value if readsWell accepts it, and puts it among the values. Otherwise the
// key's name is added to the list under kFallBackKey and no value comes back. A key that is
// already listed reports no change, so asking again causes no further save.
SettingsStore::Recovery SettingsStore::Recover(std::string_view key,
                                               const std::function<bool(const SavedValue&)>& readsWell) {
    const bool isNamed = warned.emplace(key).second;
    const auto copy = spareValues.find(key);
    if (copy != spareValues.end() && readsWell(copy->second)) {
        if (isNamed) Log::Warning("[SavedSettings] \"{}\" cannot be read. The last good copy's value is used.", key);
        unsettled.erase(std::string(key));
        return {&values.insert_or_assign(std::string(key), copy->second).first->second, true};
    }
    if (isNamed)
        Log::Warning("[SavedSettings] \"{}\" cannot be read and has no good copy. It reads as its default.", key);
    std::vector<std::string> names = FallBacks();
    if (std::ranges::find(names, key) != names.end()) return {nullptr, false};
    names.emplace_back(key);
    values.insert_or_assign(std::string(kFallBackKey), fmt::to_string(fmt::join(names, ",")));
    return {nullptr, true};
}

std::vector<std::string> SettingsStore::FallBacks() const {
    const auto found = values.find(kFallBackKey);
    const std::string* text = found == values.end() ? nullptr : std::get_if<std::string>(&found->second);
    std::vector<std::string> names;
    if (!text) return names;
    for (const auto name : std::views::split(*text, ',')) {
        if (!name.empty()) names.emplace_back(name.begin(), name.end());
    }
    return names;
}

void SettingsStore::ClearFallBack(std::string_view key) {
    std::vector<std::string> names = FallBacks();
    if (std::erase(names, key) == 0) return;
    if (names.empty()) {
        values.erase(std::string(kFallBackKey));
    } else {
        values.insert_or_assign(std::string(kFallBackKey), fmt::to_string(fmt::join(names, ",")));
    }
}

void SettingsStore::Save() {
    // The copying is done before the lock is taken, and the swap leaves a replaced snapshot in
    // this outer variable, to be freed after the lock is gone. The writer is held up for the swap
    // alone.
    std::optional<Snapshot> snapshot = Snapshot{values, unsettled};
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
    std::optional<Snapshot> unwritten;
    std::unique_lock lock(mutex);
    const auto isWaiting = [this] { return newest.has_value(); };
    while (true) {
        // A failed snapshot limits the wait to kRetryPause, which a newer one or a stop cuts
        // short. Both waits return the predicate's result, so a snapshot still waiting at a stop
        // gets written.
        const bool hasNewer = unwritten ? snapshotWaiting.wait_for(lock, stop, kRetryPause, isWaiting)
                                        : snapshotWaiting.wait(lock, stop, isWaiting);
        if (!hasNewer && (stop.stop_requested() || !unwritten)) {
            if (stop.stop_requested()) return;
            continue;
        }
        Snapshot snapshot = hasNewer ? *std::exchange(newest, std::nullopt) : *std::move(unwritten);
        // Writing happens without the lock, so Save never waits for the disk.
        lock.unlock();
        const bool isWritten = Write(snapshot);
        unwritten = isWritten ? std::nullopt : std::optional(std::move(snapshot));
        lock.lock();
    }
}

bool SettingsStore::Write(const Snapshot& snapshot) {
    std::string text = ToText(snapshot.values);
    std::string spareText = text;
    if (!snapshot.unsettled.empty()) {
        Values kept = snapshot.values;
        // With an int 1 in values and 0.5 in unsettled for one key, the main file gets 1 and the
        // spare keeps 0.5.
        for (const auto& [key, value] : snapshot.unsettled) kept.insert_or_assign(key, value);
        spareText = ToText(kept);
    }
    if (text == onDisk && spareText == spareOnDisk) return true;
    // The spare follows only once the main file is written, so a failure here leaves the last good
    // copy as it was.
    std::error_code error = WriteFileAtomically(file, text);
    if (!error) error = WriteFileAtomically(spare, spareText);

    if (error && !isFailing) Log::Error("[SavedSettings] {} cannot be written: {}.", file.string(), error.message());
    if (!error && isFailing) Log::Info("[SavedSettings] {} is written again.", file.string());
    isFailing = static_cast<bool>(error);
    // After an error it is unsure which text each file holds, so both are forgotten and the next
    // try writes them again.
    onDisk = error ? "" : std::move(text);
    spareOnDisk = error ? "" : std::move(spareText);
    return !error;
}

const SavedValue* SavedSettings::Find(std::string_view key) {
    const SettingsStore::Values& values = Store().values;
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

void SavedSettings::Set(std::string_view key, SavedValue value) {
    SettingsStore& store = Store();
    store.values.insert_or_assign(std::string(key), std::move(value));
    // A newly set value counts as right, so the spare stops keeping the old one and takes this one
    // at the next write.
    if (!store.unsettled.empty()) store.unsettled.erase(std::string(key));
}

void SavedSettings::Delete(std::string_view key) {
    SettingsStore& store = Store();
    store.values.erase(std::string(key));
    if (!store.unsettled.empty()) store.unsettled.erase(std::string(key));
}

void SavedSettings::Save() { Engine::Get<PendingSave>().isDue = true; }

const SavedValue* SavedSettings::Recover(std::string_view key,
                                         const std::function<bool(const SavedValue&)>& readsWell) {
    const SettingsStore::Recovery recovery = Store().Recover(key, readsWell);
    if (recovery.isChanged) Save();  // The good copy's value, or the mark.
    return recovery.value;
}

bool SavedSettings::FellBack(std::string_view key) {
    const std::vector<std::string> names = Store().FallBacks();
    return std::ranges::find(names, key) != names.end();
}

void SavedSettings::ClearFallBack(std::string_view key) {
    Store().ClearFallBack(key);
    Save();
}

}  // namespace busline
