#pragma once

#include "engine/render/camera.h"
#include "engine/ui/graphic.h"

namespace busline {

/// Shows part of a painted map. It costs one textured shape, where a second pass over the world would cost a frame.
class MapView : public Graphic {
public:
    TexturePtr picture;  ///< North up.
    Rect pictureArea;    ///< What it covers, in (x, z).
    /// Orthographic and looking down. It lends only its place, turn and size, so it may be disabled.
    Ref<Camera> camera;
    Rect framedArea;  ///< Without a camera the view is north up and just holds this.
    float cornerRadius = 0;

    /// Canvas units from the view's centre.
    Vec2 WorldToView(Vec3 point) const;
    /// Degrees clockwise from the top of the view.
    float BearingOf(Vec3 direction) const;

private:
    /// How the view lies on the world's plan.
    struct Frame {
        Vec2 center;
        Vec2 up;
        float unitsPerMetre;

        Vec2 Right() const { return {up.y, -up.x}; }
    };

    Frame CurrentFrame() const;
    void Paint(GraphicPainter& painter) override;
};

/// Keeps its object, a child of a `MapView`, over a place in the world.
class MapPin : public UiComponent {
public:
    Vec3 place{0};
    Ref<SceneObject> target;       ///< Followed, when there is one.
    bool turnsWithTarget = false;  ///< The pin's top points the way the target faces.

private:
    void OnLateFrame() override;
};

/// Keeps its object on the northern rim of a round `MapView` that shares its centre.
class MapCompass : public UiComponent {
public:
    Ref<MapView> view;

private:
    void OnLateFrame() override;
};

}  // namespace busline
