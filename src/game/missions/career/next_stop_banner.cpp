#include "game/missions/career/next_stop_banner.h"

#include "engine/ui/canvas.h"
#include "game/shell/localization.h"

namespace busline {
namespace {

/// A figure that changed with every metre would only flicker.
constexpr int kDistanceStep = 5;

}  // namespace

void NextStopBanner::OnLateFrame() {
    const SceneObject* stop = Destination();
    panel->SetActive(stop && IsHudShown());
    if (!panel->IsActiveSelf()) return;

    const float distance = Distance(missionManager->playerBus->Position(), stop->Position());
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

bool NextStopBanner::IsHudShown() const {
    const SceneObject* hud = missionManager->playerHUD;
    const Canvas* canvas = hud ? hud->GetInParents<Canvas>() : nullptr;
    return canvas && canvas->IsEnabled() && hud->IsActive() && GroupAlpha(*hud) > 0;
}

}  // namespace busline
