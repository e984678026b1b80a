#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/key_binding.h"

namespace busline {

/// Tells the player why the bus will not go: its engine is off, or its tank is dry.
class EnginePrompt : public Component {
public:
    Ref<SceneObject> startPrompt;
    Ref<SceneObject> emptyTankPrompt;
    Ref<KeyBinding> engineKey;  ///< Nothing is asked of the player while its button is locked or covered.
    Ref<Graphic> halo;          ///< Ripples out from the engine button.
    float ripplesPerSecond = 0.9f;
    float rippleScale = 1.7f;

private:
    void OnLateFrame() override;
};

}  // namespace busline
