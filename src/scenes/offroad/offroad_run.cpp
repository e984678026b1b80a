/*
 * Puts a timed off-road run into a scene in two calls. AddOffroadRun creates the timer, the
 * summary with its ad offer and the finish trigger, and AddOffroadClock then draws the time and
 * the stars on the HUD. The clock needs the trigger that the first call returns, which fixes their
 * order. The ad offer and the finish both point at one summary object.
 */
#include "scenes/offroad/offroad_run.h"

#include "game/missions/offroad/offroad_ads.h"
#include "game/missions/offroad/offroad_clock.h"
#include "game/missions/offroad/offroad_mission_summary_ui.h"
#include "game/missions/offroad/offroad_mission_timer.h"
#include "game/shell/localization.h"
#include "scenes/driving/hud.h"
#include "scenes/rewards/result_screen.h"
#include "scenes/widgets/widgets.h"
#include "scenes/world/volumes.h"

namespace busline {

OffroadEndTrigger& AddOffroadRun(Scene& scene, const Pose& finishLine, Vec3 gateSize) {
    scene.Create("OffroadTimer").Add<OffroadMissionTimer>();
    auto& summary = scene.Create("OffroadSummary").Add<OffroadMissionSummaryUI>();
    auto& offer = scene.Create("OffroadAds").Add<offroadads>();
    offer.btnWatchAd = BuildResultScreen(summary).watchAd;
    offer.summaryUI = summary;

    SceneObject& line = scene.Create("FinishLine", finishLine.position, finishLine.rotation);
    // The offset lifts the box by half its height and pushes it forward by half its depth. A gate
    // of {12, 6, 4} is shifted by {0, 3, 2}, so it stands on the ground and begins at the line.
    AddTriggerAround(line, gateSize, {0, gateSize.y / 2, gateSize.z / 2});
    auto& finish = line.Add<OffroadEndTrigger>();
    finish.summaryUI = summary;
    finish.startPoint = Localized("OFFROAD_FROM");
    finish.endPoint = Localized("OFFROAD_TO");
    return finish;
}

void AddOffroadClock(Scene& scene, OffroadEndTrigger& finish) {
    constexpr float kStarSize = 40;
    auto canvas = ui::Canvas(scene, "OffroadHud", kHudSortOrder);
    auto pill = ui::Pill(canvas).Named("RunClock").At(ui::kTop, {0, ui::kMargin});
    ui::Icon(pill, "timer", 48);

    auto& clock = pill.Add<OffroadClock>();
    clock.finish = finish;
    clock.timeText = ui::Value(pill, "0:00").Named("RunTime").TextSize(ui::kTitleText).Size(136, 64);
    clock.starOn = art::SvgSprite("star_on", kStarSize);
    clock.starOff = art::SvgSprite("star_off", kStarSize);
    auto stars = ui::Row(pill, {.gap = 0});
    // The row gets as many stars as the result panel can show at most, and each starts with the
    // lit sprite.
    for (int i = 0; i < ResultPanel::kMostStars; ++i)
        clock.stars.push_back(ui::Picture(stars, clock.starOn, Vec2{kStarSize}));
}

}  // namespace busline
