/*
 * Builds the side sheet that shows the player's coins and, under them, a card for each way to earn
 * more, then hands its page to the menu's manager.
 */
#include "game/playerdata/profile/profile_labels.h"
#include "scenes/menu/menu_panels.h"

namespace busline::menus {
namespace {

/// `id` is the way's name; its explanation is `id`_HINT.
void AddWayToEarn(SceneObject& grid, const std::string& id, const char* icon, Color color) {
    auto card = ui::CardRow(grid);
    ui::Icon(ui::Shape(card, color, {112, 112}, kFullyRound), icon, 64, ui::kNavy);
    auto words = ui::Column(card, {.gap = 0}).Grow();
    ui::Body(words, id).Bold().Left();
    ui::Caption(words, id + "_HINT").Left();
}

}  // namespace

void AddCoinPanel(const Menu& menu) {
    const Sheet sheet = AddSideSheet(menu, "CoinPanel", "COINS_TITLE");
    menu.manager.coinPanel = sheet.page;
    auto panel = AddSheetPanel(sheet.page, {0, 0});
    auto balance = ui::Row(panel);
    ui::Picture(balance, "coin", {144, 144});
    // Unlike the counters in the header's wallet, this figure is not added to `menu.liveData`; it
    // carries a `CoinTextBinder` and a tag of its own.
    ui::Value(balance).Named("Balance").Tagged(kPlayerCoinsTag).TextSize(96).Add<CoinTextBinder>();
    ui::Body(panel, "COINS_HOW");

    // Two columns, so the four cards below fill two rows.
    auto ways = ui::Grid(panel, {680, 184}, 2);
    AddWayToEarn(ways, "COINS_ROUTES", "directions_bus", ui::kGold);
    AddWayToEarn(ways, "COINS_OFFROAD", "terrain", ui::kGreen);
    AddWayToEarn(ways, "COINS_LEVELS", "military_tech", ui::kBlue);
    AddWayToEarn(ways, "COINS_ADS", "ondemand_video", Hex(0xFF8FA8));
    ui::Caption(panel, "COINS_SPEND");
}

}  // namespace busline::menus
