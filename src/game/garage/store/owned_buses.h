#pragma once

#include "game/playerdata/progress/id_list.h"

// Which buses the player has. An index is a place in the catalogue; an id is the server's name for the same bus.
namespace busline {

inline constexpr int kStarterBusId = 1;
inline const SavedKey<int> kActiveBusIndex{"active_bus_index", 0};

constexpr int ToServerId(int clientIndex) { return clientIndex + 1; }

/// The pieces that are numbers above 0, duplicates included.
IdList ParseCsvInts(std::string_view csv);
IdList GetOwnedServerIds();
void SaveOwnedServerIds(const IdList& ids);
bool IsOwnedServerId(int serverId);

/// The bus to show and to drive: the saved choice, or the starter when the profile does not own that one.
int SelectedBusIndex(int busCount);

}  // namespace busline
