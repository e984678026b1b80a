/*
 * Each late frame this takes the current target from the mission state, shows or hides the panel,
 * and fills three labels. A target farther than parkingDistance gets a heading with the route
 * count and a coarse distance; nearer than that, the driver gets a parking hint and whole metres.
 * While the panel is off the labels keep their last text.
 */
#include "game/missions/career/next_stop_banner.h"

#include "game/bus/controls/shown_with_hud.h"
#include "game/shell/localization.h"
#include "kits/minimap/route_display.h"

namespace busline {
namespace {

/// A figure that changed with every metre would only flicker.
constexpr int kDistanceStep = 5;

}  // namespace

void NextStopBanner::OnLateFrame() {
    const SceneObject* stop = Destination();
    panel->SetActive(stop && IsHudShown(missionManager->playerHUD));
    // A null stop has just switched the panel off, so past this line stop can be dereferenced.
    if (!panel->IsActiveSelf()) return;

    stopText->text = BusStop::DisplayName(*stop);
    const float distance = Distance(missionManager->playerBus->Position(), stop->Position());
    if (distance > parkingDistance) return ShowWayAhead(distance);
    headingText->text = Localized(ParkingAdvice(*stop));
    distanceText->text = fmt::format("{} m", RoundToInt(distance));
}

void NextStopBanner::ShowWayAhead(float straightDistance) const {
    const RouteDisplay* route = missionManager->minimapRoutes;
    // Without a route display, or while it has no distance to give, the straight line stands in.
    const float distance = route ? route->DistanceLeft().value_or(straightDistance) : straightDistance;
    const char* heading = missionManager->IsMissionActive() ? "MISSION_NEXT_STOP" : "MISSION_PULL_IN";
    // This tests the route's length, not the straight line: a stop 30 m away but 60 m by road does
    // not yet get this heading.
    if (distance < arrivalDistance) heading = "MISSION_STOP_IN_BAY";
    headingText->text = fmt::format("{}  ·  {} {}/{}", Localized(heading), Localized("MISSION_ROUTE"),
                                    missionManager->CurrentRouteIndex() + 1, missionManager->RouteCount());
    distanceText->text = fmt::format("{} m", RoundToInt(distance / kDistanceStep) * kDistanceStep);
}

/// A bus can stand wholly in the bay and still miss the spot, so the driver is told which way it lies.
const char* NextStopBanner::ParkingAdvice(const SceneObject& stop) const {
    // In the bus's own frame z runs ahead and x sideways, so the larger of the two picks the hint:
    // (3, -1) says pull over, (0.5, -4) says back up.
    const Vec3 spot = missionManager->playerBus->InverseTransformPoint(stop.Position());
    if (Length(spot) <= missionManager->centerTolerance) return "MISSION_STOP_HERE";
    if (std::abs(spot.x) > std::abs(spot.z)) return "MISSION_PULL_OVER";
    return spot.z > 0 ? "MISSION_GO_FORWARD" : "MISSION_BACK_UP";
}

SceneObject* NextStopBanner::Destination() const {
    if (!missionManager || !missionManager->playerBus) return nullptr;
    switch (missionManager->State()) {
        case MissionManager::MissionState::Armed: return missionManager->GetCurrentStartPoint();
        case MissionManager::MissionState::DrivingToEnd: return missionManager->GetCurrentEndPoint();
        default: return nullptr;
    }
}

}  // namespace busline
