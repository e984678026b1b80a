#pragma once

#include <string_view>

#include "engine/core/component.h"

namespace busline {

/// Who walks the materials, and how that walk differs.
struct ShaderWalk {
    std::string_view logName;
    std::string_view nullShadersText;
    bool includesTerrains = false;
};

/// Binds every material of the loaded scenes to the running game's shader of the same name. Those that came with
/// downloaded content may hold another, or none yet.
void RefreshShaders(const ShaderWalk& walk);

/// Refreshes the shaders of renderers and skies a while after every scene load.
class MaterialShaderRefresh : public Component {
public:
    bool autoRefreshOnSceneLoad = true;
    float refreshDelay = 0.5f;  ///< Seconds.

    void RefreshAllMaterials() const;
    void ManualRefresh() const { RefreshAllMaterials(); }
    void ForceRefreshEditor() const { RefreshAllMaterials(); }

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace busline
