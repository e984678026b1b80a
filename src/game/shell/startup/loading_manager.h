#pragma once

#include "engine/core/core.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/shell/scene_names.h"

namespace busline {

/// Runs the loading scene: once there is a connection, sends a new player to the first drive and others to the menu.
class LoadingManager : public Component {
public:
    Ref<Image> fillImage;  ///< Optional.
    std::string menuSceneName = kMenuScene;
    float fakeFillDuration = 2;  ///< Real seconds.
    /// Tells the player that the scene could not be made, which would otherwise leave a full bar and nothing else.
    Ref<Label> failureText;

    /// For a new player it also saves the request for the city map.
    std::string DetermineSceneToLoad() const;
    void SetFill01(float t01);

private:
    void OnStart() override { Start(WaitForConnectivityThenLoad()); }
    Routine WaitForConnectivityThenLoad();
    Routine LoadMenuSceneAsync();
    void ShowFailure(std::string_view reason) const;
};

/// For a button that opens the menu.
class LoadMenu2 : public Component {
public:
    void LoadMenuScene();
};

}  // namespace busline
