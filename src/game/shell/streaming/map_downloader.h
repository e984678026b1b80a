#pragma once

#include <map>
#include <string>

#include "engine/content/content.h"
#include "engine/core/saved_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/playerdata/links/online_settings.h"
#include "game/shell/scene_names.h"

namespace busline {

/// The menu's download buttons: fetches a map behind a progress panel and remembers that it is there.
class MapDownloader : public Component {
public:
    static constexpr const char* PREF_OFFROAD_DOWNLOADED = PlayableMapNamed(kOffroadMap).downloadedKey;
    static constexpr const char* PREF_ROZUZORU_DOWNLOADED = PlayableMapNamed(kRozuzoruMap).downloadedKey;

    std::string offroadSceneKey = kOffroadContentKey;
    std::string rozuzoruSceneKey = kRozuzoruContentKey;
    Content::Keys offroadDependencies, offroadLabels;
    Content::Keys rozuzoruDependencies, rozuzoruLabels;
    std::string specularShaderKey = "Standard-Specular";  ///< Loaded ahead of every download, unless empty.
    std::string remoteCatalogUrl = onlineSettings->Catalog();
    bool useRemoteCatalog = true;
    bool debugMode = true;

    Ref<SceneObject> loadingPanel;
    Ref<Slider> progressBar;
    Ref<Label> statusText;  ///< Belongs outside the panel, which has gone by the time a failure is read.
    Ref<Label> speedText;
    Ref<Label> sizeText;
    Ref<Button> offroadButton;
    Ref<Button> rozuzoruButton;

    /// By content key. Empty until the content system is initialised.
    std::map<std::string, bool, std::less<>> downloadedScenes;

    void OnDownloadOffroadClicked() { OnDownloadClicked(Offroad()); }
    void OnDownloadRozuzoruClicked() { OnDownloadClicked(Rozuzoru()); }
    /// Forgets both downloads. The cache keeps their content.
    void ClearDownloadData();

private:
    struct Map {
        std::string name;
        std::string sceneKey;
        Content::Keys dependencies;
        Content::Keys labels;
        Ref<Button> button;
        SavedKey<int> downloaded;
    };

    void OnEnable() override;
    void OnStart() override;

    Map Offroad() const;
    Map Rozuzoru() const;
    Content::Keys GetAllKeysForMap(const Map& map) const;

    Routine InitFetchables();
    Task<bool> LoadRemoteCatalog();
    Routine ForgetLostMaps();
    void UpdateButtonStates();

    void OnDownloadClicked(Map map);
    Routine EnsureInitializedThenDownload(Map map);
    Routine DownloadScene(Map map);
    Routine PreloadShader();
    Routine ShowProgress(Operation<> download, float megabytes);
    Routine Complete(Map map);
    void GiveUp(const char* statusId);

    static inline Static<bool> catalogLoadedOnce;
    bool initialized = false;
    RoutineHandle initCoroutine;
    ContentAssetPtr specularShader;
};

}  // namespace busline
