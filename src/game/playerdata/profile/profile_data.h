#pragma once

#include <optional>
#include <string>

#include "game/playerdata/progress/id_list.h"

// The records that travel between the game and the profile service. Field names are the JSON members' names.
namespace busline {

struct AccessoriesData {
    IdList bumpers, frontgrill, mirrors, namebanners, mudflaps, rearwindow, windshield, stickers;

    bool operator==(const AccessoriesData&) const = default;
};

struct InteriorData {
    IdList steering, hubcaps, curtains, nameplates;

    bool operator==(const InteriorData&) const = default;
};

struct ProfileDataV2 {
    std::string phone_number;
    std::string name;
    int xp = 0;
    int level = 0;
    int lastmission = 0;
    int avatarindex = 0;
    IdList buses, horns, paints;
    int coins = 0;
    int gems = 0;
    std::optional<AccessoriesData> accessories;
    std::optional<InteriorData> interior;
    int totaldistance = 0;

    bool operator==(const ProfileDataV2&) const = default;
};

}  // namespace busline
