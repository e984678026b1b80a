#pragma once

#include "game/playerdata/profile/profile_data.h"

// The profile as the saved settings hold it.
namespace busline {

ProfileDataV2 BuildProfileFromPrefs();
/// Writes and saves everything but the distance. A missing group leaves its keys as they are.
void SaveProfileToPrefs(const ProfileDataV2& profile);
ProfileDataV2 NewPlayerProfile(std::string phoneNumber, std::string name);

}  // namespace busline
