#pragma once

#include "engine/core/core.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/playerdata/leaderboard/leaderboard_data.h"

namespace busline {

/// The labels and the picture that show one player. What is empty is skipped.
struct StandingView {
    Ref<Label> rankText, nameText, phoneNumberText, levelText, coinsText, distanceText;
    Ref<Image> profileImage;

    /// The name and the number are shown as they are given, as plain text. Without an avatar the picture stays.
    void Show(const PlayerData& player, const SpritePtr& avatar) const;
};

/// On the root of the leaderboard's entry template.
class LeaderboardEntry : public Component {
public:
    StandingView view;
    Ref<Image> rankImage;
};

/// The leaderboard screen: the server's top list, and two panels about the player.
class BusLeaderBoardUI : public Component {
public:
    Ref<SceneObject> leaderboardContainer;
    ObjectTemplate leaderboardEntryPrefab;
    std::vector<SpritePtr> rankImages;  ///< Three medals and, if wanted, a picture for the other ranks.
    int maxEntriesToShow = 20;
    bool autoFetchOnStart = true;

    StandingView savedPanel;  ///< From the saved progress.
    StandingView myPanel;     ///< From the server's own-rank reply.
    Ref<SceneObject> loadingPanel;
    Ref<Label> statusText;  ///< Outside the loading panel, since it also tells of a failure.
    std::string leaderboardApiUrl;
    std::string playerRankApiUrl;

    /// These three do nothing while the screen is hidden; it fetches by itself when it is shown.
    void FetchAndShowMyDetails();
    void RefreshLeaderboard();
    void GetPlayerRank();

    void UpdatePersonalRankUI() const;
    /// An empty list leaves the old entries.
    void UpdateLeaderboard(const PlayerLeaderboardData& list) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    Routine LoadMyDetails() const;
    Routine LoadTopList() const;
    Routine LoadPlayerRank() const;
    void CreateLeaderboardEntry(const PlayerData& player) const;
    void OnLeaderboardDataUpdated() const;
    void ShowLoading(bool show, std::string_view message) const;

    RoutineHandle detailsFetch;
    RoutineHandle listFetch;
};

}  // namespace busline
