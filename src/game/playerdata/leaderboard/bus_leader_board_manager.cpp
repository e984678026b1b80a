/*
 * Keeps the player's standing and the last top list across scene loads, and fetches fresh ones on
 * request. A fetch runs as a routine that replaces its cache on success and raises its event
 * afterwards, so listeners can read the new data from the cache. RefreshUrls must have filled the
 * addresses first, since a fetch with an empty one is not started.
 */
#include "game/playerdata/leaderboard/bus_leader_board_manager.h"

#include "game/playerdata/links/link_manager.h"
#include "game/playerdata/links/online_settings.h"
#include "game/playerdata/progress/progress_keys.h"

namespace busline {
namespace {

SpritePtr PictureAt(const std::vector<SpritePtr>& pictures, int index) {
    return index >= 0 && index < std::ssize(pictures) ? pictures[index] : nullptr;
}

}  // namespace

void BusLeaderBoardManager::OnCreate() {
    if (ClaimAcrossLoads()) RefreshUrls();
}

void BusLeaderBoardManager::RefreshUrls() {
    const bool hasLinks = LinkManager::Instance() != nullptr;
    leaderboardUrl = hasLinks ? *LinkManager::get_leaderboard : onlineSettings->OnServer(ServerPath::kLeaderboard);
    playerRankUrl = hasLinks ? *LinkManager::get_single_rank : onlineSettings->OnServer(ServerPath::kRank);
}

void BusLeaderBoardManager::FetchLeaderboard() {
    if (!leaderboardUrl.empty()) Start(LoadTopList());
}

void BusLeaderBoardManager::FetchPlayerRank(const std::string& phoneNumber) {
    if (!playerRankUrl.empty()) Start(LoadRank(phoneNumber));
}

Routine BusLeaderBoardManager::LoadTopList() {
    std::optional<PlayerLeaderboardData> list = co_await RequestTopList(leaderboardUrl);
    if (!list) co_return;
    cachedLeaderboardData = std::move(list);
    LeaderboardUpdated.Raise();
}

// The number is taken by value because the routine outlives the FetchPlayerRank call, whose
// reference may be gone by the time the routine resumes.
Routine BusLeaderBoardManager::LoadRank(std::string phoneNumber) {
    const PlayerRankResponse reply = co_await RequestRank(playerRankUrl, phoneNumber);
    if (!reply.data) co_return;
    cachedPlayerRank = reply.data;
    TakeStanding(*reply.data);
    PlayerRankUpdated.Raise();
}

void BusLeaderBoardManager::LoadPlayerStats() {
    PlayerProfileRank = kPlayerRank.Get();
    PlayerLevel = kLevel.Get();
    PlayerDistance = kTotalDistance.Get();
}

void BusLeaderBoardManager::TakeStanding(const PlayerData& standing) {
    PlayerProfileRank = standing.rank;
    PlayerLevel = standing.level;
    PlayerDistance = standing.distance;
    // This saves the rank alone. Level and distance change in memory, and the next LoadPlayerStats
    // takes them from the saved progress again: a server level of 7 over a saved 5 then reads 5.
    SavePlayerStats();
}

SpritePtr BusLeaderBoardManager::GetAvatar(int index) const { return PictureAt(avatars, index); }
SpritePtr BusLeaderBoardManager::GetPlayerAvatar(int index) const { return PictureAt(playerAvatars, index); }

}  // namespace busline
