/*
 * Turns id lists into separated text and back. Saving and loading both rely on the default
 * separator, so a list comes back in the same order and with its duplicates.
 */
#include "game/playerdata/progress/id_list.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/strings.h"

namespace busline {

IdList ParseIntArray(std::string_view text, char separator) {
    IdList ids;
    for (const std::string& piece : Split(text, separator)) {
        if (const std::optional<int> id = ParseInt(piece)) ids.push_back(*id);
    }
    return ids;
}

std::string JoinIds(const IdList& ids, char separator) {
    return fmt::format("{}", fmt::join(ids, std::string(1, separator)));
}

IdList LoadArray(const SavedKey<std::string>& key) { return ParseIntArray(key.Get()); }

void SaveArray(const SavedKey<std::string>& key, const IdList& ids) { key.Set(JoinIds(ids)); }

// Compares whole ids, so 1 is not found in "11,101".
bool HoldsId(const SavedKey<std::string>& key, int id) { return std::ranges::count(LoadArray(key), id) > 0; }

}  // namespace busline
