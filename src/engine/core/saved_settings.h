#pragma once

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

}  // namespace SavedSettings

/// A saved setting, named once with its type and default. A stored value of another type reads as the default.
///
///     inline const SavedKey<int> kControlMode{"control_mode", 0};
template <class T>
class SavedKey {
public:
    explicit SavedKey(std::string name, T fallback = {}) : name(std::move(name)), fallback(std::move(fallback)) {}

    const std::string& Name() const { return name; }
    const T& Default() const { return fallback; }
    bool Exists() const { return SavedSettings::Find(name) != nullptr; }
    T Get() const { return GetOr(fallback); }

    std::optional<T> Find() const { return Exists() ? std::optional(Get()) : std::nullopt; }

    T GetOr(T whenAbsent) const {
        const T* stored = std::get_if<T>(SavedSettings::Find(name));
        return stored ? *stored : whenAbsent;
    }

    void Set(T value) const { SavedSettings::Set(name, std::move(value)); }

    void SetAndSave(T value) const {
        Set(std::move(value));
        SavedSettings::Save();
    }

    void Delete() const { SavedSettings::Delete(name); }

private:
    std::string name;
    T fallback;
};

}  // namespace busline
