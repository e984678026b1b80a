#pragma once

#include "engine/core/core.h"
#include "engine/ui/image.h"
#include "game/playerdata/leaderboard/leaderboard_data.h"

namespace busline {

/// 0 while the player has none.
inline const SavedKey<int> kPlayerRank{"PlayerRank", 0};

/// The leaderboard screen's lasting companion: the avatar pictures and the player's last known standing.
class BusLeaderBoardManager : public Singleton<BusLeaderBoardManager> {
public:
    std::vector<SpritePtr> avatars;
    std::vector<SpritePtr> playerAvatars;

    int PlayerProfileRank = 0;
    int PlayerLevel = 1;
    int PlayerDistance = 0;  ///< Kilometres.
    std::string leaderboardUrl;
    std::string playerRankUrl;
    std::optional<PlayerLeaderboardData> cachedLeaderboardData;
    std::optional<PlayerData> cachedPlayerRank;

    /// After the manager's own fetches only.
    Event<> LeaderboardUpdated;
    Event<> PlayerRankUpdated;

    static BusLeaderBoardManager* getInstance() { return Instance(); }

    /// A failed fetch changes nothing.
    void FetchLeaderboard();
    void FetchPlayerRank(const std::string& phoneNumber);
    void RefreshUrls();

    void LoadPlayerStats();
    void SavePlayerStats() const { kPlayerRank.SetAndSave(PlayerProfileRank); }
    void TakeStanding(const PlayerData& standing);

    /// Nothing for an index without a picture.
    SpritePtr GetAvatar(int index) const;
    SpritePtr GetPlayerAvatar(int index) const;

private:
    void OnCreate() override;
    void OnStart() override { LoadPlayerStats(); }
    Routine LoadTopList();
    Routine LoadRank(std::string phoneNumber);
};

}  // namespace busline
