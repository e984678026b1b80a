/*
 * Places a marker on the minimap from the flat offset between the bus and the mission's end stop.
 * The marker is prepared once on creation, and the missing references are searched for from late
 * frames until they are found or time runs out. Each late frame settles the axis signs first, then
 * the references, then whether the marker shows and where. It is hidden through its group's alpha,
 * so its object stays active.
 */
#include "game/missions/guidance/mission_minimap_marker.h"

#include "engine/core/core.h"
#include "game/bus/player_bus.h"
#include "game/missions/guidance/polyline.h"

namespace busline {
namespace {

constexpr const char* kPlatform = "Desktop";
constexpr const char* kNoManager = "[MissionMinimapMarker] MissionManager not found after timeout";
constexpr const char* kNoPlayer = "[MissionMinimapMarker] Player not found after timeout";
constexpr float kUnderTheBus = 1e-3f;
constexpr float kLeastWorldSize = 1e-4f;
constexpr int kFramesBetweenLogs = 120;

}  // namespace

void MissionMinimapMarker::OnCreate() {
    if (!minimapRect) return Log::Error("[MissionMinimapMarker] minimapRect is NOT assigned in Inspector!");
    if (!markerRect && autoCreateMarker) {
        markerRect = RectOf(minimapRect->Owner().AddChild("MissionMarker"));
        markerRect->SetSizeDelta(markerSize);
        auto& image = markerRect->Owner().Add<Image>();
        image.sprite = defaultMarkerSprite;
        image.color = markerColor;
        image.isTouchTarget = false;
    }
    // The only call that sets `fade`. Without a marker by now, whether assigned or created, late
    // frames stop before they place anything.
    if (markerRect) PrepareMarker();
}

void MissionMinimapMarker::PrepareMarker() {
    SceneObject& marker = markerRect->Owner();
    if (!marker.Get<Image>()) marker.Add<Image>().color = markerColor;
    marker.Get<Image>()->SetEnabled(true);
    if (bringToFront) marker.SetAsLastSibling();
    fade = marker.GetOrAdd<CanvasGroup>();
    // The marker must not catch touches meant for the minimap beneath it.
    fade->interactable = fade->blocksRaycasts = false;
    // Starts hidden, until a late frame finds an active mission with an end stop.
    fade->alpha = 0;
    marker.SetActive(true);
}

void MissionMinimapMarker::OnEnable() {
    // Begun anew on each enabling, so a search that had run out gets its full time again.
    managerSearch.Begin();
    playerSearch.Begin();
    if (!missionManager) missionManager = FindAnyMissionManager();
    if (!player) FindPlayer();
}

void MissionMinimapMarker::KeepSearching() {
    // The reference is tested first, so the timer is no longer asked once the manager is found.
    if (!missionManager && managerSearch.IsDue(missionManagerSearchInterval, searchTimeout, kNoManager))
        missionManager = FindAnyMissionManager();
    if (!player && playerSearch.IsDue(playerSearchInterval, searchTimeout, kNoPlayer)) FindPlayer();
}

void MissionMinimapMarker::FindPlayer() {
    if (!playerTag.empty()) player = FindPlayerBus(playerTag);
    if (!player && useNameAsBackup && !playerName.empty()) player = FindNamed(playerName);
}

void MissionMinimapMarker::OnLateFrame() {
    ApplyPlatformDefaults();
    KeepSearching();
    if (!fade) return;

    const bool isGuiding = minimapRect && markerRect && player && missionManager && missionManager->IsMissionActive();
    // An active mission may still have no end stop, in which case the marker is hidden.
    const SceneObject* stop = isGuiding ? missionManager->GetCurrentEndPoint() : nullptr;
    fade->alpha = stop ? 1 : 0;
    if (stop) PlaceMarker(stop->Position());
}

void MissionMinimapMarker::PlaceMarker(Vec3 stop) const {
    const Vec3 offset = Flat(stop - player->Position());
    // An offset this short has no usable direction to normalise, so the marker sits upright at the
    // centre.
    if (Length(offset) < kUnderTheBus) {
        markerRect->SetAnchoredPosition({0, 0});
        return markerRect->Owner().SetLocalRotation(kNoRotation);
    }
    const Vec2 toward = Normalized(ToPlan(player->InverseTransformDirection(Normalized(offset))));
    const float side = std::min(minimapRect->Size().x, minimapRect->Size().y);
    // On a minimap 200 units wide that spans 200 m, with a padding of 20, a stop 50 m away lies 50
    // units out, while one 300 m away is held at 100 - 20 = 80. The lower bound on the world size
    // prevents a division by zero.
    const float radius =
        std::min(Length(offset) * side / std::max(minimapWorldSize, kLeastWorldSize), side / 2 - edgePadding);
    const Vec2 signs = Signs();
    markerRect->SetAnchoredPosition(toward * signs * radius);
    // The signs are multiplied, so flipping one axis reverses the turn and flipping both leaves it
    // unchanged.
    markerRect->Owner().SetLocalEuler({0, 0, -Heading(FromPlan(toward)) * signs.x * signs.y});

    if (debugLogging && Time::Frame() % kFramesBetweenLogs == 0) {
        Log::Info("[Minimap] Platform: {} | InvertX: {}, InvertY: {} | FX: {}, FY: {} | Pos: {}", kPlatform,
                  BoolText(invertX), BoolText(invertY), signs.x, signs.y, PointText(markerRect->AnchoredPosition()));
    }
}

Vec2 MissionMinimapMarker::Signs() const {
    // With detection off a scale of 1 stands in, so the inversion flags alone decide. With it on,
    // a minimap whose x scale is -1 gives -1, or 1 when invertX is set as well.
    const Vec3 scale = autoDetectUiFlip ? minimapRect->Owner().WorldScale() : Vec3{1};
    return {invertX ? -Sign(scale.x) : Sign(scale.x), invertY ? -Sign(scale.y) : Sign(scale.y)};
}

void MissionMinimapMarker::ApplyPlatformDefaults() {
    if (!usePlatformDefaults) return;
    invertX = androidInvertX;
    invertY = androidInvertY;
}

void MissionMinimapMarker::ResetToPlatformDefaults() {
    // Does nothing while usePlatformDefaults is off, so the log then shows the pair as it was.
    ApplyPlatformDefaults();
    Log::Info("[MinimapMarker] Platform: {} | Reset to defaults - X:{}, Y:{}", kPlatform, BoolText(invertX),
              BoolText(invertY));
}

}  // namespace busline
