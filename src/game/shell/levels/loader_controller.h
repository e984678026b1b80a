#pragma once

#include <set>

#include "engine/core/core.h"
#include "engine/core/scenes.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/shell/scene_names.h"

namespace busline {

/// Runs the loader scene: brings in the world scene and the requested level behind a bar, keeps every other scene
/// out meanwhile, and then unloads itself.
class LoaderController : public Component {
public:
    std::string persistentSceneName = kWorldScene;
    Ref<Slider> progressBar;    ///< Optional.
    Ref<Label> progressText;    ///< Optional.
    float uiSmoothing = 0.15f;  ///< The bar's time constant, in real seconds.

private:
    using Loads = std::vector<SceneLoad>;

    void OnCreate() override;
    void OnStart() override;
    void OnAnySceneLoaded(Scene& scene, LoadMode mode);

    Routine Bootstrap();
    void ReadRequest();
    bool AreScenesInBuild() const;
    Routine ShowProgress(Loads loads);
    void ActivateLevel() const;
    Routine UnloadMenusAndUnknowns();
    void UpdateUI(float fraction);

    std::string missionRequested;  ///< Empty: the world scene alone.
    std::set<std::string> allowed;
};

}  // namespace busline
