/*
 * Holds the parts that the menu's pages share: the hidden page, the header and the wallet of coins
 * and gems.
 */
#include "scenes/menu/menu.h"

namespace busline {
namespace {

Label& AddCounter(SceneObject& parent, const std::string& name, const std::string& picture, Color color) {
    auto pill = ui::Pill(parent).Named(name);
    ui::Picture(pill, picture, {48, 48});
    auto figure = ui::Value(pill, "0").Tint(color);
    // Keeps room for the figure, so a short number does not shrink the pill below 64 units of
    // text.
    figure.Add<LayoutElement>().minSize = {64, 0};
    return figure;
}

}  // namespace

SceneObject& AddPanelPage(const Menu& menu, std::string name) {
    return ui::Page(menu.panelLayer, std::move(name)).Hidden();
}

ui::Widget<Button> AddHeader(const Menu& menu, SceneObject& page, const ui::Text& title) {
    auto left = ui::Row(page).Named("Header").At(ui::kTopLeft, Vec2{ui::kMargin});
    auto back = ui::RoundButton(left, "arrow_back").Named("Back");
    ui::Title(left, title).OneLine().Outlined();
    AddWallet(menu, page).At(ui::kTopRight, Vec2{ui::kMargin});
    return back;
}

ui::Widget<HorizontalLayout> AddWallet(const Menu& menu, SceneObject& parent) {
    auto wallet = ui::Row(parent, {.size = {0, ui::kTouchSize}, .gap = 16}).Named("Wallet");
    // Each call adds another pair of labels to the live data, so every page can have a wallet of
    // its own and all of them show the same amounts.
    menu.liveData.views.coinTexts.push_back(AddCounter(wallet, "Coins", "coin", ui::kGold));
    menu.liveData.views.gemTexts.push_back(AddCounter(wallet, "Gems", "gem", kWhite));
    return wallet;
}

}  // namespace busline
