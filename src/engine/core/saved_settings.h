#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace busline {

using SavedValue = std::variant<int, float, std::string>;

/// The flat store of numbers and texts that survives restarts. Read and write it through a `SavedKey`.
namespace SavedSettings {

/// Valid until the next change.
const SavedValue* Find(std::string_view key);
void Set(std::string_view key, SavedValue value);
void Delete(std::string_view key);
/// Has everything written to disk shortly, without stalling the frame. Quitting saves too.
void Save();

/// For a stored value that does not read as its key's type and range: the last good copy's value takes its place when
/// `readsWell` takes that one. Otherwise there is none, and the key is marked as fallen back to its default. Either way
/// a warning names the key, once a run.
const SavedValue* Recover(std::string_view key, const std::function<bool(const SavedValue&)>& readsWell);
/// The key fell back to its default, in this run or an earlier one, and has not been cleared since. Whatever has been
/// written over it since then grew from that default, so it is never the player's newer progress.
bool FellBack(std::string_view key);
void ClearFallBack(std::string_view key);

}  // namespace SavedSettings

/// The values that a saved number may take. One outside them reads as damage.
template <class T>
struct SavedRange {
    T least = std::numeric_limits<T>::lowest();
    T most = std::numeric_limits<T>::max();
};

/// A saved setting, named once with its type, default and, for a number, its range. A stored value of another type
/// or out of range is damage: it reads as the last good copy's value, or as the default. A number written out of
/// range is stored as the nearest one in range.
///
///     inline const SavedKey<int> kControlMode{"control_mode", 0};
///     inline const SavedKey<int> kCoins{"coins", 0, {.least = 0}};
template <class T>
class SavedKey {
    struct NoRange {};
    using Range = std::conditional_t<std::is_arithmetic_v<T>, SavedRange<T>, NoRange>;

public:
    explicit SavedKey(std::string name, T fallback = {}, Range range = {})
        : name(std::move(name)), fallback(std::move(fallback)), range(range) {}

    const std::string& Name() const { return name; }
    const T& Default() const { return fallback; }
    bool Exists() const { return SavedSettings::Find(name) != nullptr; }
    T Get() const { return GetOr(fallback); }

    std::optional<T> Find() const { return Exists() ? std::optional(Get()) : std::nullopt; }

    T GetOr(T whenAbsent) const {
        const SavedValue* stored = SavedSettings::Find(name);
        if (stored && !ReadsWell(*stored)) {
            stored = SavedSettings::Recover(name, [this](const SavedValue& value) { return ReadsWell(value); });
        }
        return stored ? std::get<T>(*stored) : whenAbsent;
    }

    void Set(T value) const { SavedSettings::Set(name, InRange(std::move(value))); }

    void SetAndSave(T value) const {
        Set(std::move(value));
        SavedSettings::Save();
    }

    void Delete() const { SavedSettings::Delete(name); }

    bool FellBack() const { return SavedSettings::FellBack(name); }
    void ClearFallBack() const { SavedSettings::ClearFallBack(name); }

private:
    bool ReadsWell(const SavedValue& value) const {
        const T* held = std::get_if<T>(&value);
        if constexpr (std::is_arithmetic_v<T>) {
            return held && *held >= range.least && *held <= range.most;
        } else {
            return held != nullptr;
        }
    }

    T InRange(T value) const {
        if constexpr (std::is_arithmetic_v<T>) {
            return std::clamp(value, range.least, range.most);
        } else {
            return value;
        }
    }

    std::string name;
    T fallback;
    [[no_unique_address]] Range range;
};

}  // namespace busline
