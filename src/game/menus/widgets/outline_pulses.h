#pragma once

#include "engine/core/core.h"
#include "engine/ui/graphic.h"

namespace busline {

/// Lets the outline of every button under a root breathe, while it is enabled.
class MenuBeautyManager : public Component {
public:
    Ref<SceneObject> buttonsRoot;
    Color borderBaseColor = Hex(0x00F5FF);
    float borderMinAlpha = 0.18f;
    float borderMaxAlpha = 0.42f;
    float borderPulseSpeed = 1.6f;  ///< Seconds from faintest to strongest.
    bool isSetup = false;

private:
    void OnEnable() override { SetupButtons(); }
    void OnDisable() override;
    void SetupButtons();
};

/// Lets one outline breathe, while it is enabled.
class OutlineGlowPulse : public Component {
public:
    Ref<Outline> outline;  ///< Its own when empty.
    float minAlpha = 0.15f;
    float maxAlpha = 0.45f;
    float speed = 1.8f;  ///< Seconds from faintest to strongest.

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace busline
