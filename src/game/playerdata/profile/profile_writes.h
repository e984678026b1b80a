#pragma once

#include "engine/core/routine.h"
#include "engine/net/http.h"
#include "game/playerdata/profile/profile_data.h"

// Every change to the server's profile goes through here. Requests that are under way together may reach the server
// in either order, so a save counts as confirmed only when no request with other progress has crossed it.
namespace busline {

Task<HttpReply> PostWholeProfile(std::string url, ProfileDataV2 profile);
/// For a few members of the saved profile.
HttpRequest PostProfileChange(std::string url, std::string body);

}  // namespace busline
