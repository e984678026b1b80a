/*
 * Assembles the end of a mission from a result screen, a next-stop notice and a rewarded ad offer.
 * `MissionSummaryUI` serves as the panel that `BuildResultScreen` fills. The returned plates go to
 * the summary and the returned button to the `RewardAdManager`, which also gets the summary
 * itself.
 */
#include "scenes/rewards/summary_screen.h"

#include "art/sounds/sounds.h"
#include "game/playerdata/ads/reward_ad_manager.h"
#include "scenes/rewards/celebration.h"
#include "scenes/rewards/result_screen.h"

namespace busline {
namespace {

constexpr int kNoticeSortOrder = 20;  ///< Over the HUD, but under its pause panel.

void AddNextStopNotice(MissionSummaryUI& summary) {
    // A canvas of its own, since the notice has a different sort order from the result screen.
    auto canvas = ui::Canvas(summary.Owner().GetScene(), "NextStopCanvas", kNoticeSortOrder);
    // The text brings its own sizes, which would hide the road ahead.
    auto place = ui::Node(canvas, "Place").At(ui::kTop, {0, 256});
    // Scaling the parent shrinks text, icon and plaque together: 920 by 232 shows as 644 by 162.4.
    place.Object().SetLocalScale(0.7f);
    auto notice = celebration::Plaque(place, {920, 232}).Named("NextStopNotice");
    ui::Icon(notice, "directions_bus", 96, ui::kBlue).At(ui::kLeft, {48, 0});
    summary.txtNextLevelInfo = ui::Body(notice, "").OneLine().Fill({168, ui::kMargin, 8, 8});
    summary.nextLevelPanel = notice;
    summary.nextLevelSound = art::sounds::StepComplete();
}

}  // namespace

MissionSummaryUI& AddSummaryScreen(Scene& scene) {
    auto& summary = scene.Create("MissionSummary").Add<MissionSummaryUI>();
    const ResultScreen screen = BuildResultScreen(summary);
    summary.routeInfoLines = screen.plates;
    AddNextStopNotice(summary);

    auto& offer = scene.Create("RewardAdManager").Add<RewardAdManager>();
    offer.btnWatchAd = screen.watchAd;
    offer.summaryUI = summary;
    return summary;
}

}  // namespace busline
