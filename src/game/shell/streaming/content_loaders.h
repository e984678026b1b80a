#pragma once

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/ui/slider.h"

namespace busline {

/// Fetches the newest edition of one map when its scene starts, and puts it in the place of stand-in scenery.
class RemoteMapLoader : public Component {
public:
    std::string mapReference;  ///< A content key.
    Ref<SceneObject> cityMakerParent;
    std::vector<Ref<SceneObject>> objectsToDeactivate;
    Ref<SceneObject> downloadingPanel;
    Ref<Slider> downloadProgressBar;
    Ref<SceneObject> todisable;  ///< Hidden during the download.

    bool IsMapReady() const { return mapReady; }

private:
    void OnStart() override { Start(Load()); }
    Routine Load();
    void ShowDownloading(bool downloading) const;

    bool mapReady = false;
};

/// Places one template of the content system at the origin, at the press of a button.
class LocalPrefabLoader : public Component {
public:
    std::string prefabAddress = "Rozuzoru";

    void OnDownloadButtonClick() { Start(LoadAndSpawn()); }

private:
    Routine LoadAndSpawn();
};

}  // namespace busline
