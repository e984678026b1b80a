/*
 * Reads and writes the saved list of owned server ids, and checks the saved choice against it.
 */
#include "game/garage/store/owned_buses.h"

#include <algorithm>

#include "game/playerdata/progress/progress_keys.h"

namespace busline {

IdList ParseCsvInts(std::string_view csv) {
    IdList ids = ParseIntArray(csv);
    std::erase_if(ids, [](int id) { return id <= 0; });
    return ids;
}

IdList GetOwnedServerIds() { return ParseCsvInts(kOwnedBuses.Get()); }

void SaveOwnedServerIds(const IdList& ids) { SaveArray(kOwnedBuses, ids); }

bool IsOwnedServerId(int serverId) { return std::ranges::count(GetOwnedServerIds(), serverId) > 0; }

int SelectedBusIndex(int busCount) {
    const int saved = kActiveBusIndex.Get();
    // A saved 2 needs at least three buses and id 3 in the list; otherwise index 0 is returned
    // without an ownership check.
    return saved >= 0 && saved < busCount && IsOwnedServerId(ToServerId(saved)) ? saved : 0;
}

}  // namespace busline
