#pragma once

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/render/material.h"

namespace busline {

/// Runs the raindrops down the windscreen.
class WindshieldOverlay : public Component {
public:
    float intensity = 0.6f;
    Vec2 uvSpeed{0.02f, -0.15f};  ///< Textures a second.
    MaterialPtr mat;

private:
    void OnLateFrame() override {
        uv += uvSpeed * Time::Delta();
        if (!mat) return;
        mat->textureOffset = uv;
        mat->color = kWhite.WithAlpha(intensity);
    }

    Vec2 uv{0};
};

}  // namespace busline
