/*
 * Builds the mission panels, all hidden, and stores them with their texts and buttons in the
 * fields of the components that use them. The banner and the loading panel share a canvas one step
 * above the HUD. The panel for the end of the last route has a canvas of its own, higher up,
 * because its buttons need touches.
 */
#include "scenes/missions/mission_screens.h"

#include "game/missions/career/next_stop_banner.h"
#include "scenes/driving/hud.h"
#include "scenes/widgets/widgets.h"

namespace busline {
namespace {

/// Over the pause button, under the pause panel.
constexpr int kAllCompleteSortOrder = 50;
// The loading panel takes its width from here and has the same place at the top, so one would
// cover the other if both were shown.
constexpr Vec2 kBannerSize{700, 112};

void AddBanner(SceneObject& canvas, MissionManager& manager) {
    auto panel = ui::CardRow(canvas, {.size = kBannerSize, .padding = Padding{24, 8}, .gap = 20})
                     .Named("NextStopBanner")
                     .At(ui::kTop, {0, ui::kMargin})
                     .Tint(ui::kPanelColor)
                     .Hidden();
    ui::Icon(ui::Shape(panel, ui::kGold, {72, 72}, kFullyRound), "directions_bus", 44, ui::kNavy);
    auto words = ui::Column(panel, {.gap = 0}).Grow();

    // Sits on the canvas and not on the panel, so it is not switched off along with what it shows
    // and hides.
    auto& banner = canvas.Add<NextStopBanner>();
    banner.missionManager = manager;
    banner.panel = panel;
    banner.headingText = ui::Caption(words, "").Left().OneLine();
    banner.stopText = ui::Body(words, "").TextSize(40).Bold().Left().OneLine();
    // The width is fixed, so the words beside it do not shift as the number of digits changes.
    banner.distanceText = ui::Value(panel).TextSize(40).Width(140).Right();
}

void AddLoadingPanel(SceneObject& canvas, MissionManager& manager) {
    auto panel = ui::Panel(canvas, {.size = {kBannerSize.x, 0}, .padding = Padding{32, 24}, .gap = 16})
                     .Named("MissionLoadingPanel")
                     .At(ui::kTop, {0, ui::kMargin})
                     .Hidden();
    manager.missionLoadingPanel = panel;
    manager.loadingStatusText = ui::Body(panel, "").Bold().OneLine();
    manager.loadingProgressBar = ui::LoadingBar(panel, {0, 16});
}

void AddAllCompletePanel(SceneObject& canvas, MissionManager& manager) {
    auto modal = ui::Modal(canvas, "AllMissionsComplete").Hidden();
    auto panel = ui::Panel(modal, {.size = {1000, 0}});
    auto trophy = ui::Node(panel, "Trophy").Height(220);
    // Mirrors the pair of stars: at -1 they are centred on x = -190 and -305. Their edges are 22
    // apart, as 305 - 38 is 267 and 190 + 55 is 245.
    for (const float side : {-1.0f, 1.0f}) {
        ui::Picture(trophy, "star_on", {110, 110}).At(ui::kCenter, {side * 190, 0});
        ui::Picture(trophy, "star_on", {76, 76}).At(ui::kCenter, {side * 305, -24});
    }
    ui::Icon(ui::Shape(trophy, ui::kGold, {208, 208}, kFullyRound), "emoji_events", 144, ui::kNavy);
    ui::Heading(panel, "MISSION_ALL_DONE").Tint(ui::kGold).OneLine();
    ui::Body(panel, "MISSION_ALL_DONE_BODY");

    auto buttons = ui::Row(panel);
    manager.btnMainMenu = ui::Button(buttons, "MISSION_MAIN_MENU", "home").Grow();
    manager.btnRestartMissions = ui::Button(buttons, "MISSION_DRIVE_AGAIN", "replay", ui::Main).Grow();
    // The backdrop is stored, not the panel inside it, so showing it brings up both.
    manager.allMissionsCompletePanel = modal;
}

}  // namespace

void AddMissionScreens(MissionManager& manager) {
    auto canvas = ui::Canvas(manager.Owner(), "Mission Canvas", kHudSortOrder + 1);
    // This canvas lies over the HUD, so it must let touches through to the controls below.
    canvas->receivesTouches = false;
    AddBanner(canvas, manager);
    AddLoadingPanel(canvas, manager);
    AddAllCompletePanel(ui::Canvas(manager.Owner(), "All Complete Canvas", kAllCompleteSortOrder), manager);
}

}  // namespace busline
