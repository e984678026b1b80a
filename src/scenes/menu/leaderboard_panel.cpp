/*
 * Builds the leaderboard sheet: a scrolling list of drivers on the left, the player's own two
 * standings and a refresh button on the right. Nothing is filled in here. The code lays out empty
 * labels and pictures and gives references to them to `BusLeaderBoardUI`, either directly or
 * through a `StandingView`. The rows do not exist yet either; the board receives `BuildEntry` as
 * the recipe for one.
 */
#include "art/menu/menu_pictures.h"
#include "game/playerdata/leaderboard/bus_leader_board_manager.h"
#include "game/playerdata/leaderboard/bus_leader_board_ui.h"
#include "scenes/menu/menu_panels.h"

namespace busline::menus {
namespace {

constexpr Vec2 kListSize{1240, 872};
constexpr float kSideWidth = 520;
constexpr float kRankWidth = 80;
// Shared by the column heads and the figures in each row, which keeps them in line.
constexpr float kFigureWidth = 200;

// Builds one row on an empty root. The references go into the row's own `LeaderboardEntry`, so
// whoever instantiates it can fill it without searching for children by name.
void BuildEntry(SceneObject& root) {
    root.SetName("LeaderboardEntry");
    ui::Widget(RectOf(root)).Height(104);
    auto& entry = root.Add<LeaderboardEntry>();
    StandingView& view = entry.view;
    auto row = ui::CardRow(root, {.padding = Padding{16, ui::kGap, 0, 0}, .gap = 16}).Fill();

    auto rank = ui::Node(row, "Rank").Size(kRankWidth, kRankWidth);
    entry.rankImage = ui::Picture(rank, SpritePtr(), Vec2{kRankWidth}).Tagged("RankImage");
    // Fills the same square as the rank picture, so number and medal share one place.
    view.rankText = ui::Body(rank, "").Bold().OneLine().Fill();
    view.profileImage = AddPortrait(row, 80);
    auto who = ui::Column(row, {.gap = 0}).Grow();
    view.nameText = ui::Body(who, "").Bold().OneLine().Left().Height(48);
    view.phoneNumberText = ui::Caption(who, "").OneLine().Left();
    view.levelText = ui::Body(row, "").Tint(ui::kBlue).Bold().OneLine().Right().Width(kFigureWidth);
    view.coinsText = ui::Value(row).Right().Width(kFigureWidth);
    view.distanceText = ui::Body(row, "").OneLine().Right().Width(kFigureWidth);
}

void AddColumnHeads(SceneObject& list) {
    // The gap is the same as in `BuildEntry`. Change both together, or the heads drift away from
    // their figures.
    auto heads = ui::Row(list, {.size = {0, 40}, .padding = Padding{ui::kMargin, 0}, .gap = 16});
    ui::Caption(heads, "BOARD_DRIVER").Left().Grow();
    for (const char* text : {"HUD_LEVEL", "BOARD_EARNED", "BOARD_DISTANCE"}) {
        ui::Caption(heads, text).OneLine().Right().Width(kFigureWidth);
    }
}

// `title` serves twice, as the object's name and as the caption's text. Only the coins line
// differs between the two panels, hence `coinsTitle`.
StandingView AddPersonalPanel(SceneObject& parent, const char* title, const char* coinsTitle) {
    StandingView view;
    auto panel = ui::Panel(parent, {.padding = ui::kGap, .gap = 8}).Named(title).Grow();
    ui::Caption(panel, title).Left();
    auto top = ui::Row(panel, {.gap = 16});
    view.profileImage = AddPortrait(top, 104);
    auto who = ui::Column(top, {.gap = 0}).Grow();
    view.nameText = ui::Body(who, "").Bold().OneLine().Left().Height(48);
    view.phoneNumberText = ui::Caption(who, "").OneLine().Left();
    view.levelText = ui::Value(top).Tint(ui::kBlue);

    const auto addLine = [&](const char* text) {
        auto line = ui::Row(panel, {.size = {0, 44}});
        ui::Caption(line, text).Left().Grow();
        // The dash stands until the board writes a figure.
        return ui::Value(line, "–");
    };
    view.rankText = addLine("BOARD_RANK");
    view.coinsText = addLine(coinsTitle);
    view.distanceText = addLine("BOARD_DISTANCE");
    return view;
}

void AddManager(Scene& scene) {
    // An instance that already exists is kept as it is, so building the menu again does not add a
    // second one.
    if (BusLeaderBoardManager::Instance()) return;
    auto& manager = scene.Create("BusLeaderBoardManager").Add<BusLeaderBoardManager>();
    manager.avatars = manager.playerAvatars = art::AvatarPictures();
}

}  // namespace

void AddLeaderboard(const Menu& menu) {
    AddManager(menu.scene);
    const Sheet sheet = AddSideSheet(menu, "LeaderboardPanel", "MENU_LEADERBOARD");
    auto& board = sheet.page.Add<BusLeaderBoardUI>();
    menu.manager.leaderboardPanel = sheet.page;
    menu.manager.busLeaderBoardUI = board;
    // The function itself is handed over, not a finished object.
    board.leaderboardEntryPrefab = BuildEntry;
    board.rankImages = art::MedalPictures();

    auto sides = ui::Row(sheet.page).At(ui::kCenter, kBelowHeader);
    auto list = ui::Panel(sides, {.size = kListSize, .padding = ui::kGap, .gap = 8});
    AddColumnHeads(list);
    const ui::Scrolling entries = ui::ScrollList(list, {.gap = 8});
    // The list takes the height that the heads and the status line leave over.
    entries.view.Grow();
    board.leaderboardContainer = entries.content;
    auto status = ui::Row(list, {.size = {0, 40}, .gap = 8});
    board.loadingPanel = ui::Icon(status, "sync", 32, ui::kGold).Hidden();
    board.statusText = ui::Caption(status, "").Tint(ui::kGold).OneLine();

    // As tall as the list. Both personal panels grow, so they share what the button leaves.
    auto side = ui::Column(sides, {.size = {kSideWidth, kListSize.y}});
    board.myPanel = AddPersonalPanel(side, "BOARD_ON_SERVER", "BOARD_EARNED");
    board.savedPanel = AddPersonalPanel(side, "BOARD_ON_DEVICE", "COINS_TITLE");
    // One press calls all three handlers, because the list, the player's details and the rank are
    // separate requests to the board.
    ui::Button(side, "BOARD_REFRESH", "refresh")
        .OnClick(board, &BusLeaderBoardUI::RefreshLeaderboard)
        .OnClick(board, &BusLeaderBoardUI::FetchAndShowMyDetails)
        .OnClick(board, &BusLeaderBoardUI::GetPlayerRank);
}

}  // namespace busline::menus
