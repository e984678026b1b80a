/*
 * Fills the leaderboard screen from two sources: the saved progress at once, and the server's
 * replies as they arrive. OnEnable draws the saved panel, then starts separate requests for the
 * player's rank, the player's own panel and the top list, which may finish in any order. Standings
 * taken from the server go through BusLeaderBoardManager, which the saved panel reads back, while
 * the top list is requested here directly. Events from the manager's own fetches redraw the same
 * parts.
 */
#include "game/playerdata/leaderboard/bus_leader_board_ui.h"

#include "game/playerdata/leaderboard/bus_leader_board_manager.h"
#include "game/playerdata/links/link_manager.h"
#include "game/playerdata/links/online_settings.h"
#include "game/playerdata/live/live_data_views.h"
#include "game/playerdata/progress/progress_keys.h"
#include "game/shell/localization.h"

namespace busline {
namespace {

constexpr int kMedalCount = 3;

std::string LinkOr(const std::string& link, std::string_view path) {
    return link.empty() ? onlineSettings->OnServer(path) : link;
}

}  // namespace

void StandingView::Show(const PlayerData& player, const SpritePtr& avatar) const {
    // Rank 0 means that the player has none, so a translated text takes the place of the number.
    ShowInAll({rankText}, player.rank > 0 ? std::to_string(player.rank) : Localized("BOARD_NO_RANK"));
    ShowInAll({nameText}, player.name);
    ShowInAll({phoneNumberText}, player.phone_number);
    // The pattern is a translation known only at run time, so a broken placeholder in it shows up
    // as a fmt::format_error while running and not when compiling.
    ShowInAll({levelText}, fmt::format(fmt::runtime(Localized("BOARD_LEVEL")), player.level));
    ShowInAll({coinsText}, FormatCoins(player.coins));
    ShowInAll({distanceText}, FormatDistance(player.distance));
    if (profileImage && avatar) profileImage->sprite = avatar;
}

void BusLeaderBoardUI::OnCreate() {
    leaderboardApiUrl = LinkOr(*LinkManager::get_leaderboard, ServerPath::kLeaderboard);
    playerRankApiUrl = LinkOr(*LinkManager::get_single_rank, ServerPath::kRank);
}

void BusLeaderBoardUI::OnEnable() {
    // Must come before the panel is drawn, because UpdatePersonalRankUI reads the manager's fields
    // and not the saved keys for rank, level and distance.
    if (auto* manager = BusLeaderBoardManager::Instance()) manager->LoadPlayerStats();
    UpdatePersonalRankUI();
    GetPlayerRank();
    FetchAndShowMyDetails();
    RefreshLeaderboard();
}

void BusLeaderBoardUI::OnStart() {
    // OnEnable may have a fetch under way already; restarting it would only repeat the request.
    if (!detailsFetch.IsRunning()) FetchAndShowMyDetails();
    // Without an entry template there is no list to build, so neither the automatic fetch nor the
    // subscriptions below are set up.
    if (!leaderboardEntryPrefab) return;
    if (autoFetchOnStart && !listFetch.IsRunning()) RefreshLeaderboard();
    if (auto* manager = BusLeaderBoardManager::Instance()) {
        manager->LeaderboardUpdated.Add(this, &BusLeaderBoardUI::OnLeaderboardDataUpdated);
        manager->PlayerRankUpdated.Add(this, &BusLeaderBoardUI::UpdatePersonalRankUI);
    }
}

void BusLeaderBoardUI::FetchAndShowMyDetails() {
    if (IsActiveAndEnabled() && !kPhoneNumber.Get().empty()) Restart(detailsFetch, LoadMyDetails());
}

void BusLeaderBoardUI::RefreshLeaderboard() {
    // Restarting through the handle leaves one list request at a time, so an older reply cannot
    // overwrite a newer one.
    if (IsActiveAndEnabled()) Restart(listFetch, LoadTopList());
}

void BusLeaderBoardUI::GetPlayerRank() {
    if (IsActiveAndEnabled() && !kPhoneNumber.Get().empty()) Start(LoadPlayerRank());
}

Routine BusLeaderBoardUI::LoadMyDetails() const {
    const PlayerRankResponse reply = co_await RequestRank(playerRankApiUrl, kPhoneNumber.Get());
    if (reply.status != "success" || !reply.data) co_return;
    PlayerData me = *reply.data;
    me.name = FormatPlayerName(me.name);
    // The panel shows the player's own number in full, taken from the saved profile and not from
    // the reply.
    me.phone_number = kPhoneNumber.Get();
    const auto* manager = BusLeaderBoardManager::Instance();
    myPanel.Show(me, manager ? manager->GetPlayerAvatar(me.avatarindex) : nullptr);
}

Routine BusLeaderBoardUI::LoadPlayerRank() const {
    const PlayerRankResponse reply = co_await RequestRank(playerRankApiUrl, kPhoneNumber.Get());
    // Looked up after the wait, since the manager may have come or gone while the request was
    // running.
    auto* manager = BusLeaderBoardManager::Instance();
    if (!reply.data || !manager) co_return;
    manager->TakeStanding(*reply.data);
    // TakeStanding raises no event, so the panel has to be redrawn here.
    UpdatePersonalRankUI();
}

Routine BusLeaderBoardUI::LoadTopList() const {
    ShowLoading(true, Localized("BOARD_LOADING"));
    const std::optional<PlayerLeaderboardData> list = co_await RequestTopList(leaderboardApiUrl);
    if (list) UpdateLeaderboard(*list);
    // The loading panel goes away on failure too, and the status label then carries the message.
    ShowLoading(false, list ? "" : Localized("BOARD_FAILED"));
}

void BusLeaderBoardUI::ShowLoading(bool show, std::string_view message) const {
    SetActive(loadingPanel, show);
    ShowInAll({statusText}, message);
}

void BusLeaderBoardUI::OnLeaderboardDataUpdated() const {
    const auto& list = BusLeaderBoardManager::Instance()->cachedLeaderboardData;
    if (list) UpdateLeaderboard(*list);
}

void BusLeaderBoardUI::UpdateLeaderboard(const PlayerLeaderboardData& list) const {
    if (list.data.empty() || !leaderboardContainer || !leaderboardEntryPrefab) return;
    for (SceneObject* entry : leaderboardContainer->Children()) {
        // It lasts to the end of the frame, and would be laid out above the new ones.
        entry->SetActive(false);
        Destroy(entry);
    }
    // The smaller count wins: 50 players with a limit of 20 give 20 entries, and 5 players give 5.
    for (int i = 0; i < std::min<int>(list.data.size(), maxEntriesToShow); ++i) CreateLeaderboardEntry(list.data[i]);
}

void BusLeaderBoardUI::CreateLeaderboardEntry(const PlayerData& player) const {
    const auto* entry = Instantiate(leaderboardEntryPrefab, leaderboardContainer).Get<LeaderboardEntry>();
    if (!entry) return;
    PlayerData shown = player;
    // StandingView::Show prints name and number as given, so shortening and masking happen on this
    // copy. The caller's list, which may be the manager's cache, stays unchanged.
    shown.name = FormatPlayerName(player.name);
    shown.phone_number = FormatPhoneNumber(player.phone_number);
    const auto* manager = BusLeaderBoardManager::Instance();
    entry->view.Show(shown, manager ? manager->GetAvatar(player.avatarindex) : nullptr);

    // Medals need all three pictures. With just two, even rank 1 is shown as a number.
    const bool hasMedal = player.rank >= 1 && player.rank <= kMedalCount && rankImages.size() >= kMedalCount;
    // Replaces the rank text that Show has just written, so this must follow it. A medal stands in
    // for the number.
    ShowInAll({entry->view.rankText}, hasMedal ? "" : std::to_string(player.rank));
    if (!entry->rankImage) return;
    // Rank 2 uses picture 1. A rank without a medal uses picture 3, the optional fourth, and gets
    // none if the list is shorter.
    const size_t picture = hasMedal ? player.rank - 1 : kMedalCount;
    entry->rankImage->sprite = picture < rankImages.size() ? rankImages[picture] : nullptr;
    // Full transparency hides an image that has no picture; white leaves the others untinted.
    entry->rankImage->color = kWhite.WithAlpha(entry->rankImage->sprite ? 1 : 0);
}

void BusLeaderBoardUI::UpdatePersonalRankUI() const {
    const auto* manager = BusLeaderBoardManager::Instance();
    if (!manager) return;
    // The avatar index is left at its default here because Show ignores it and takes the picture
    // as a separate argument.
    savedPanel.Show({.rank = manager->PlayerProfileRank,
                     .phone_number = kPhoneNumber.Get(),
                     .name = kPlayerName.GetOr(kDefaultPlayerName),
                     .coins = kCoins.Get(),
                     .level = manager->PlayerLevel,
                     .distance = manager->PlayerDistance},
                    manager->GetPlayerAvatar(kAvatarIndex.Get()));
}

}  // namespace busline
