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
    if (!panel->IsActiveSelf()) return;

    const RouteDisplay* route = missionManager->minimapRoutes;
    const float straight = Distance(missionManager->playerBus->Position(), stop->Position());
    const float distance = route ? route->DistanceLeft().value_or(straight) : straight;
    const char* heading = missionManager->IsMissionActive() ? "MISSION_NEXT_STOP" : "MISSION_PULL_IN";
    if (distance < arrivalDistance) heading = "MISSION_STOP_IN_BAY";
    headingText->text = fmt::format("{}  ·  {} {}/{}", Localized(heading), Localized("MISSION_ROUTE"),
                                    missionManager->CurrentRouteIndex() + 1, missionManager->RouteCount());
    stopText->text = BusStop::DisplayName(*stop);
    distanceText->text = fmt::format("{} m", RoundToInt(distance / kDistanceStep) * kDistanceStep);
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
