#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/hold.h"
#include "engine/core/singleton.h"
#include "engine/ui/slider.h"

namespace busline {

/// Brings pieces of a map in and takes them out by content key, with the game frozen behind a loading panel.
class MapManager : public Singleton<MapManager> {
public:
    std::string initialMapKey = "01";  ///< None when empty.
    Ref<Slider> loadingBar;
    Ref<SceneObject> loadingPanel;
    std::vector<Ref<SceneObject>> toDeactive;  ///< Hidden while the panel is up.
    Ref<SceneObject> toActive;                 ///< Becomes the traffic of piece "02".

    std::map<std::string, Ref<SceneObject>, std::less<>> activeMaps;

    void LoadMap(const std::string& mapKey);
    void UnloadMap(const std::string& mapKey);
    void SetObjectsActive(bool state) const;
    static SceneObject* FindChildWithTag(SceneObject& parent, std::string_view tag);

private:
    void OnCreate() override { Claim(); }
    void OnStart() override;
    void OnDisable() override;

    Routine LoadMapAsync(std::string mapKey);
    Routine UnloadMapAsync(std::string mapKey, Ref<SceneObject> map);
    /// Time stands still and the loading bar shows until the hold goes.
    Hold Frozen();
    void Freeze(bool frozen);

    std::set<std::string, std::less<>> loading;
    bool isFrozen = false;
};

}  // namespace busline
