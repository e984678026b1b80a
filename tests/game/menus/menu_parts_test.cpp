/*
 * Covers the smaller menu parts: text formats, name rules, the leaderboard, card and tab
 * transitions, and widgets that react to clicks, the keyboard or the screen size. The formatting
 * and name functions are checked directly with tables of input and expected text. The components
 * are spawned on a test engine, changed through their public methods or the device state, and read
 * after a chosen amount of time. Many checks fall in the middle of a transition, so the durations
 * passed to Run are part of what is tested.
 */
#include <gmock/gmock.h>

#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "engine/ui/ui.h"
#include "game/menus/flow/card_focus_controller.h"
#include "game/menus/profile/identity_rules.h"
#include "game/menus/profile/input_field_manager.h"
#include "game/menus/settings/settings_tabs.h"
#include "game/menus/widgets/auto_resize.h"
#include "game/menus/widgets/floating_squares.h"
#include "game/menus/widgets/mode_selector.h"
#include "game/menus/widgets/outline_pulses.h"
#include "game/menus/widgets/press_effects.h"
#include "game/playerdata/leaderboard/bus_leader_board_ui.h"
#include "game/world/quality_toggle_group.h"
#include "support/test_engine.h"

namespace busline {
namespace {

TEST(LeaderboardFormats, FiguresAreShortened) {
    // The unit is chosen before rounding, so 999999 stays in thousands as "1000.0K". Nothing goes
    // above millions, as INT_MAX shows. 1250 is the exact tie 1.25 and must go up to 1.3, whereas
    // plain formatting to one decimal rounds it to 1.2.
    const std::pair<int, const char*> cases[] = {{999, "999"},        {1000, "1.0K"},    {1250, "1.3K"},
                                                 {999999, "1000.0K"}, {2000000, "2.0M"}, {INT_MAX, "2147.5M"}};
    for (const auto& [coins, text] : cases) EXPECT_EQ(FormatCoins(coins), text);
    EXPECT_EQ(FormatDistance(12345), "12.3K KM");
    // A number this short is masked completely, with none of its digits shown.
    EXPECT_EQ(FormatPhoneNumber("123"), "****");
}

TEST(LeaderboardFormats, ANameIsNeverCutInsideACharacter) {
    // Up to eight visible characters stay whole; a ninth cuts the name to eight plus "..". A
    // Sinhala letter counts as one together with its vowel sign or joined letters, so in the last
    // two names the cut falls after a whole cluster, not after eight code points.
    const std::pair<const char*, const char*> cases[] = {{"", "Unknown"},
                                                         {"Chaminda", "Chaminda"},
                                                         {"Chamindas", "Chaminda.."},
                                                         {"1234567කාල", "1234567කා.."},
                                                         {"1234567ශ්‍රීම", "1234567ශ්‍රී.."}};
    for (const auto& [name, text] : cases) EXPECT_EQ(FormatPlayerName(name), text);
}

TEST(Leaderboard, ListsTwentyWithThreeMedalsAndKeepsThemWhenAnEmptyListComes) {
    TestEngine game;
    auto& board = game.Spawn<BusLeaderBoardUI>([](BusLeaderBoardUI& made) { made.SetEnabled(false); });
    board.leaderboardContainer = board.Owner();
    board.rankImages = {std::make_shared<Sprite>(), std::make_shared<Sprite>(), std::make_shared<Sprite>()};
    board.leaderboardEntryPrefab = [](SceneObject& root) {
        auto& entry = root.Add<LeaderboardEntry>();
        entry.rankImage = root.Add<Image>();
        entry.view.rankText = root.AddChild("Rank").Add<Label>();
    };
    PlayerLeaderboardData list;
    for (int rank = 1; rank <= 35; ++rank) list.data.push_back({.rank = rank});
    // The second full list must replace the first rather than add to it, and the empty one must
    // leave the entries alone. The search below includes inactive objects, so hidden leftovers
    // would be counted too.
    for (const PlayerLeaderboardData& reply : {list, list, {}}) board.UpdateLeaderboard(reply);
    game.Step();

    const auto entries = board.Owner().GetAllInChildren<LeaderboardEntry>(Inactive::Include);
    ASSERT_EQ(entries.size(), 20);
    // Index 1 is rank 2: the first three show a medal sprite and no number. Index 6 is rank 7,
    // which shows its number and makes the image transparent.
    EXPECT_EQ(entries[1]->view.rankText->text, "");
    EXPECT_EQ(entries[1]->rankImage->sprite, board.rankImages[1]);
    EXPECT_EQ(entries[6]->view.rankText->text, "7");
    EXPECT_EQ(entries[6]->rankImage->color.a, 0);
}

TEST(PlayerName, IsMeasuredInUtf16Units) {
    EXPECT_FALSE(IsValidPlayerName("ක"));
    // Twenty of these letters take 60 bytes in UTF-8 but 20 UTF-16 units, which is still allowed.
    // The bus emoji below needs two units, so 19 letters plus the emoji make 21 and are refused.
    EXPECT_TRUE(IsValidPlayerName(EncodeUtf8(std::u32string(20, U'ක'))));
    EXPECT_FALSE(IsValidPlayerName(std::string(19, 'a') + "🚌"));
}

TEST(CardFocusController, AChangeOfMindCarriesOnFromWhereTheCardsAreEvenInAPause) {
    TestEngine game;
    auto& row = game.Spawn<CardFocusController>([](CardFocusController& made) {
        for (int i = 0; i < 2; ++i)
            made.cards.push_back({.layout = made.Owner().AddChild("Card").Add<LayoutElement>()});
    });
    // A reference, so each later read sees the current width of card 0.
    const float& width = row.cards[0].layout->preferredWidth;
    Time::SetScale(0);
    // Indices start at 0: focusing card 1 shrinks card 0 from 560 towards 360, which puts it near
    // 460 about halfway through.
    row.Select(1);
    game.Run(0.12f);
    const float halfway = width;
    EXPECT_NEAR(halfway, 460, 50);

    row.Select(0);
    // There are only two cards, so index 2 is ignored and card 0 keeps the focus it has just
    // regained. Its width must go on from where it was instead of jumping to either end.
    row.Select(2);
    EXPECT_NEAR(width, halfway, 5);
    game.Run(0.3f);
    EXPECT_EQ(width, 560);
    EXPECT_EQ(row.cards[1].layout->preferredWidth, 360);
}

TEST(SettingsTabs, ThePageChosenLastEndsAloneAndOpaque) {
    TestEngine game;
    auto& tabs = game.Spawn<SettingsTabs>([](SettingsTabs& made) {
        // The null panel checks that a tab without a page does not disturb the others.
        made.panels = {made.Owner().AddChild("First"), made.Owner().AddChild("Second"), nullptr};
    });
    const auto expectOnly = [&](int index) {
        EXPECT_TRUE(tabs.panels[index]->IsActive());
        EXPECT_EQ(tabs.panels[index]->Get<CanvasGroup>()->alpha, 1);
        EXPECT_FALSE(tabs.panels[1 - index]->IsActive());
    };
    game.Run(0.5f);
    tabs.OpenTab(1);
    game.Run(0.1f);
    // Tab 0 is chosen again while the change to tab 1 is still running, so the earlier transition
    // must not hide page 0 or leave it half transparent when it ends.
    tabs.OpenTab(0);
    game.Run(0.5f);
    expectOnly(0);

    tabs.OpenTab(1);
    tabs.Owner().SetActive(false);
    tabs.Owner().SetActive(true);
    // No time passes between reopening and this check, so the interrupted change must already be
    // complete.
    expectOnly(1);
}

TEST(QualityToggleGroup, RecommendsByTheDevicesScore) {
    TestEngine game;
    using enum QualityToggleGroup_Ostrel::OstrelPreset;
    auto& group = game.Spawn<QualityToggleGroup_Ostrel>();
    group.options = {{.preset = Low}, {.preset = Medium}, {.preset = High}, {.preset = Ultra}};
    // Each number is an index into the options above, so 2 means High. The first two devices
    // differ only in the last two fields, which alone bring the result down from Ultra to High.
    const std::pair<DeviceInfo, int> cases[] = {
        {{6000, 8, 2400, 50, 34, true}, 2}, {{6000, 8, 2400, 50}, 3}, {{3500, 8, 0, 35}, 1},
        {{3501, 6, 1599, 35}, 1},           {{5500, 4, 3000, 45}, 2}, {{2500, 4, 1000, 30}, 0}};
    for (const auto& [device, option] : cases) {
        // The same group is asked each time, so it must read the device information on every call
        // and not keep an earlier answer.
        Device::Get().info = device;
        EXPECT_EQ(group.GetRecommendedOptionIndex(), option) << device.memoryMegabytes;
    }
}

TEST(DelayedButtonClick, TakesOneClickAtATimeAndDropsItWhenHidden) {
    TestEngine game;
    auto& button = game.Spawn<DelayedButtonClick>();
    int clicks = 0;
    button.onDelayedClick.Add(&button, [&] { ++clicks; });
    button.HandleClick();
    // This click arrives while the first is still waiting and is dropped, not queued.
    button.HandleClick();
    game.Run(0.3f);
    EXPECT_EQ(clicks, 1);

    button.HandleClick();
    // Hiding the button cancels the waiting click, and showing it again must not deliver it late,
    // so the count stays at 1.
    button.Owner().SetActive(false);
    button.Owner().SetActive(true);
    game.Run(0.3f);
    EXPECT_EQ(clicks, 1);
}

TEST(FloatingSquares, DoNotPileUp) {
    TestEngine game;
    auto& squares = game.Spawn<UIFloatingSquaresLT>([](UIFloatingSquaresLT& made) {
        made.squarePrefab = [](SceneObject& root) { RectOf(root), root.Add<CanvasGroup>(); };
    });
    squares.SetEnabled(false);
    // Enabling a second time must not add another set of squares to the first; after 13 seconds
    // there are still 20 children.
    squares.SetEnabled(true);
    game.Run(13);
    EXPECT_THAT(squares.Owner().Children(), testing::SizeIs(20));
}

TEST(InputFieldManager, LiftsItsPanelForAsLongAsTheKeyboardShows) {
    TestEngine game;
    auto& input = game.Spawn<InputFieldManager>([](InputFieldManager& made) { made.rectBG = RectOf(made.Owner()); });
    // A keyboard 800 high lifts the panel by 400. One that is visible but reports a height of 0
    // gets a fixed lift of 450.
    for (const auto& [height, lift] : {std::pair{800.0f, 400.0f}, {0, 450}}) {
        Device::Get().keyboard = {.isVisible = true, .area = {{0, 0}, {1280, height}}};
        game.Step();
        EXPECT_EQ(input.rectBG->AnchoredPosition().y, lift);
        Device::Get().keyboard.Close();
        game.Step();
        EXPECT_EQ(input.rectBG->AnchoredPosition().y, 0);
    }
}

TEST(ModeSelector, NightComesBeforeRainAndAButtonWithoutAMeaningOnlyMovesTheBorder) {
    TestEngine game;
    auto& selector = game.Spawn<ModeSelector>();
    for (int i = 0; i < 3; ++i) selector.modeBorders.emplace_back(selector.Owner().AddChild("Border"));
    selector.SelectEnvironment(1);
    selector.SelectMode(1);
    // Button 2 has no game mode of its own, so the mode stays Offroad from the call before while
    // the border still moves to the third place. Both selections are static and therefore belong
    // to no single selector.
    selector.SelectMode(2);
    EXPECT_EQ(*ModeSelector::SelectedEnvironment, ModeSelector::EnvironmentType::Night);
    EXPECT_EQ(*ModeSelector::SelectedMode, ModeSelector::GameMode::Offroad);
    EXPECT_TRUE(selector.modeBorders[2]->IsActive() && !selector.modeBorders[1]->IsActive());
}

TEST(MenuBeautyManager, PulsesEveryOutlinedButtonWhileItIsEnabled) {
    TestEngine game;
    Outline* rim = nullptr;
    auto& beauty = game.Spawn<MenuBeautyManager>([&](MenuBeautyManager& made) {
        made.buttonsRoot = made.Owner();
        made.Owner().AddChild("Bare").Add<Button>();
        rim = &made.Owner().AddChild("Outlined").Add<Button>().Owner().Add<Outline>();
    });
    // The button without an outline is reported once and passed over; it must not keep the other
    // button from pulsing.
    EXPECT_EQ(game.log.Count("Button Bare has no Outline component!"), 1);
    game.Run(1.6f);
    EXPECT_NEAR(rim->color.a, 0.42f, 0.01f);
    beauty.SetEnabled(false);
    game.Run(1);
    // Disabling freezes the outline at the alpha it had reached and does not reset it.
    EXPECT_NEAR(rim->color.a, 0.42f, 0.01f);
}

TEST(AutoResize, PanelsAndBackgroundsFollowTheScreen) {
    TestEngine game;
    const std::pair<IVec2, Vec2> cases[] = {{{2400, 1200}, {2000, 1000}}, {{1200, 2400}, {1000, 2000}}};
    // One panel lives through both screen sizes and must follow the change, while a new background
    // is spawned for each size.
    const auto& panel = game.Spawn<PanelResize>();
    for (const auto& [pixels, backgroundSize] : cases) {
        screen->size = pixels;
        const auto& background = game.Spawn<AutoResizeBackground>([](AutoResizeBackground& made) {
            made.backgroundImage = made.Owner().Add<Image>();
            made.backgroundImage->sprite = MakeSprite(MakeTexture(Bitmap(4, 4)));
            // The background keeps its shorter side of 1000 and grows the other to the screen's
            // proportions: 2400 by 1200 gives 2000 by 1000. The panel ends at half the screen's
            // pixels, here 1200 by 600.
            RectOf(made.Owner()).SetSizeDelta({1000, 1000});
        });
        game.Step(2);
        EXPECT_EQ(RectOf(background.Owner()).SizeDelta(), backgroundSize);
        EXPECT_EQ(RectOf(panel.Owner()).SizeDelta(), Vec2{pixels} / 2.0f);
    }
}

}  // namespace
}  // namespace busline
