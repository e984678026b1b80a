/*
 * Builds the menu's main page: the player card at the top left, the wallet and the quit button at
 * the top right, the action buttons along the bottom and a disclaimer between them. Presses go
 * straight to methods of `MenuManager`. Labels that change later are handed on, the name to the
 * live data and the level, experience and portrait to `Menu`, where later building steps can pick
 * them up.
 */
#include "game/menus/widgets/outline_pulses.h"
#include "game/playerdata/links/disclaimer_link_toggle.h"
#include "game/playerdata/profile/profile_labels.h"
#include "scenes/menu/menu_panels.h"

namespace busline::menus {
namespace {

constexpr float kColumnWidth = 440;
constexpr float kPortraitSize = 112;

// Takes `menu` as non-const because it stores the level's labels and bar in it; code that reads
// those references must run after the main panel is built.
void AddLevelLine(Menu& menu, SceneObject& parent) {
    auto line = ui::Row(parent, {.size = {0, 36}, .gap = 8});
    ui::Caption(line, "HUD_LEVEL").OneLine();
    menu.levelText = ui::Value(line, "1").Named("Level").TextSize(ui::kSmallText);
    menu.xpText = ui::Caption(line, "").Named("XP").OneLine().TextSize(22).Right().Grow();

    menu.xpBar = ui::LoadingBar(parent, {0, 12}, ui::kBlue);
}

void AddPlayerCard(Menu& menu, SceneObject& page) {
    auto card = ui::CardRow(page, {.size = {kColumnWidth + 80, 0}, .padding = Padding{16, 28, 16, 16}, .gap = 16})
                    .Named("Profile")
                    .Tint(ui::kPanelColor)
                    .At(ui::kTopLeft, Vec2{ui::kMargin});
    // The whole card is the button, not just the portrait.
    ui::Clickable(card).OnClick(menu.manager, &MenuManager::ProfileBtnClicked);
    menu.portrait = AddPortrait(card, kPortraitSize);
    auto details = ui::Column(card, {.gap = 4}).Grow();
    // Starts empty; being in this list is what gets the name filled in and kept up to date.
    menu.liveData.nameTexts.push_back(ui::Body(details, "").Tagged(kPlayerNameTag).Bold().OneLine().Left().Height(48));
    AddLevelLine(menu, details);
}

void AddTopRight(const Menu& menu, SceneObject& page) {
    auto row = ui::Row(page, {.gap = 16}).At(ui::kTopRight, Vec2{ui::kMargin});
    // Makes the whole wallet, coins and gems alike, one button.
    ui::Clickable(AddWallet(menu, row)).OnClick(menu.manager, &MenuManager::CoinBuyBtnClicked);
    ui::RoundButton(row, "power_settings_new", ui::Glass)
        .Named("Quit")
        .OnClick(menu.manager, &MenuManager::OpenQuitPopup);
}

// For buttons made with an icon only: the child and its label are dereferenced without a test. The
// icon is a label, so its size on screen is set as a text size.
Label& IconOf(SceneObject& button) { return *button.FindChild("Icon")->Get<Label>(); }

void AddActions(const Menu& menu, SceneObject& page) {
    auto column = ui::Column(page, {.size = {kColumnWidth, 0}, .gap = 16}).At(ui::kBottomLeft, Vec2{ui::kMargin});
    // Gives the three buttons one look, so that they differ only in text, icon and the manager's
    // method they call.
    const auto action = [&](const char* text, const char* icon, void (MenuManager::*open)()) {
        auto button = ui::Button(column, text, icon, ui::Glass).Height(104).Left().Tint(ui::kPanelColor);
        button.OnClick(menu.manager, open).Add<Outline>().distance = {3, 3};
        ui::Widget(IconOf(button)).Size(72, 56).TextSize(56).Tint(ui::kGold);
    };
    // Refers to the column, which is still empty here; the buttons are added under it next. The
    // play button stands on the page itself and is not part of this root.
    column.Add<MenuBeautyManager>().buttonsRoot = column;
    action("MENU_GARAGE", "garage", &MenuManager::GarageBtnClicked);
    action("MENU_LEADERBOARD", "emoji_events", &MenuManager::LeaderBoardClicked);
    action("MENU_SETTINGS", "settings", &MenuManager::SettingBtnClicked);

    auto play = ui::Button(page, "MENU_PLAY", "play_arrow", ui::Main)
                    .Size(480, 152)
                    .TextSize(ui::kHugeText)
                    .At(ui::kBottomRight, Vec2{ui::kMargin})
                    .Keys({Key::Enter})
                    .OnClick(menu.manager, &MenuManager::OnPlayClicked);
    ui::Widget(IconOf(play)).Size(96, 96).TextSize(96);
    auto& glow = play.Add<Outline>();
    glow.color = ui::kGold;
    glow.distance = {12, 12};
    play.Add<OutlineGlowPulse>();
}

void AddDisclaimer(const Menu& menu, SceneObject& page) {
    auto card = ui::CardRow(page, {.size = {800, 0}, .padding = Padding{ui::kGap, 12}, .gap = 16})
                    .Named("Disclaimer")
                    .Tint(ui::kNavy.WithAlpha(0.72f))
                    .At(ui::kBottom, {-20, ui::kMargin});
    ui::Icon(card, "info", 40, ui::kMuted);
    ui::Caption(card, "MENU_DISCLAIMER").Tint(kWhite).TextSize(24).Left().Grow();
    // The toggle sits on the manager's object and only points at the card, so switching the card
    // off leaves the toggle's own object on.
    menu.manager.Owner().Add<DisclaimerLinkToggle>().targetObject = card;
}

}  // namespace

void AddMainPanel(Menu& menu) {
    SceneObject& page = AddPanelPage(menu, "MainPanel");
    // The page starts hidden, so the manager needs this reference to show it.
    menu.manager.menuPanel = page;
    AddPlayerCard(menu, page);
    AddTopRight(menu, page);
    AddActions(menu, page);
    AddDisclaimer(menu, page);
}

}  // namespace busline::menus
