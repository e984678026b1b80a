#pragma once

#include "engine/core/find.h"
#include "game/bus/equipment/wiper_controller.h"

namespace busline {

/// Shows its lamp while the wipers are switched on, which the driving view is too far back to tell.
class WiperLamp : public Component {
public:
    Ref<SceneObject> lamp;

private:
    void OnLateFrame() override {
        if (!wiper) wiper = FindOnTagged<WiperController>(kWiperTag);
        SetActive(lamp, wiper && wiper->GetState() == WiperController::State::Wiping);
    }

    Ref<WiperController> wiper;
};

}  // namespace busline
