#pragma once

#include "engine/render/mesh_renderer.h"

namespace busline {

/// Scrolls the ripples of its renderer's material, and so of all the water that shares it.
class WaterFlow : public Component {
public:
    float scrollSpeedX = 0.05f;  ///< Repeats of the texture a second.
    float scrollSpeedY = 0;

private:
    void OnStart() override { rend = Owner().Get<MeshRenderer>(); }
    void OnFrame() override;

    Ref<MeshRenderer> rend;
    Vec2 waveOffset{0};
};

/// Slides one renderer's texture up and back down, leaving its material alone.
class AlbedoYOffsetPingPong : public Component {
public:
    Ref<MeshRenderer> target;  ///< The object's own when empty.
    float speed = 1;           ///< Repeats of the texture a second.
    float maxY = 10;

private:
    void OnCreate() override;
    void OnFrame() override;

    Vec2 baseOffset{0};
};

}  // namespace busline
