#pragma once

#include <optional>
#include <string>

#include "engine/net/json_record.h"
#include "game/playerdata/progress/id_list.h"

// The records that travel between the game and the profile service. Field names are the JSON members' names.
namespace busline {

struct AccessoriesData {
    IdList bumpers, frontgrill, mirrors, namebanners, mudflaps, rearwindow, windshield, stickers;

    JSON_FIELDS(bumpers, frontgrill, mirrors, namebanners, mudflaps, rearwindow, windshield, stickers)
};

struct InteriorData {
    IdList steering, hubcaps, curtains, nameplates;

    JSON_FIELDS(steering, hubcaps, curtains, nameplates)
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

    JSON_FIELDS(phone_number, name, xp, level, lastmission, avatarindex, buses, horns, paints, coins, gems, accessories,
                interior, totaldistance)
};

struct GetProfileRequest {
    std::string phone_number;

    JSON_FIELDS(phone_number)
};

struct APIResponseV2 {
    std::string status;  ///< "success" when the profile exists.
    std::optional<ProfileDataV2> data;

    JSON_FIELDS(status, data)
};

/// The start of a request that is put together member by member.
inline Json RequestFor(const std::string& phoneNumber) { return ToJsonValue(GetProfileRequest{phoneNumber}); }

}  // namespace busline
