#pragma once

#include "engine/ui/canvas.h"

namespace busline {

/// Marks the object that holds the driving controls.
inline constexpr const char* kHudTag = "HUD";

/// Whether the driving controls can be seen. No HUD cannot.
bool IsHudShown(const SceneObject* hud);

/// Hides and locks a map's own part of the driving screen whenever the HUD, which lives in another scene, is hidden.
class ShownWithHud : public Component {
public:
    std::string hudTag = kHudTag;

private:
    void OnLateFrame() override;

    Ref<SceneObject> hud;
};

}  // namespace busline
