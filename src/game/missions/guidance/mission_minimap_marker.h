#pragma once

#include "engine/ui/image.h"
#include "game/bus/player_tag.h"
#include "game/missions/career/mission_manager.h"
#include "game/missions/timed_search.h"

namespace busline {

/// Marks the mission's end stop on the minimap: where it lies, or on the rim toward it when it is farther off.
class MissionMinimapMarker : public Component {
public:
    Ref<RectTransform> minimapRect;
    Ref<RectTransform> markerRect;
    bool autoCreateMarker = true;
    SpritePtr defaultMarkerSprite;  ///< Its top is turned toward the stop.
    Vec2 markerSize{28, 28};
    Color markerColor{1, 0, 0, 1};
    bool bringToFront = true;
    float minimapWorldSize = 200;  ///< Metres across the minimap's shorter side.
    float edgePadding = 20;

    Ref<SceneObject> player;
    std::string playerTag = kPlayerTag;
    std::string playerName = "BusModel-5";
    bool useNameAsBackup = true;
    float playerSearchInterval = 1;
    float missionManagerSearchInterval = 1.5f;
    float searchTimeout = 10;  ///< Both searches end this long after the component is enabled.
    Ref<MissionManager> missionManager;

    bool usePlatformDefaults = true;  ///< The phone's pair overwrites `invertX` and `invertY` every frame.
    bool androidInvertX = true;
    bool androidInvertY = true;
    bool invertX = false;
    bool invertY = false;
    bool autoDetectUiFlip = true;  ///< A mirrored minimap turns the inversion round.
    bool debugLogging = false;

    void ApplyPlatformDefaults();
    void ResetToPlatformDefaults();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;

    void PrepareMarker();
    void KeepSearching();
    void FindPlayer();
    void PlaceMarker(Vec3 stop) const;
    Vec2 Signs() const;

    Ref<CanvasGroup> fade;
    TimedSearch managerSearch;
    TimedSearch playerSearch;
};

}  // namespace busline
