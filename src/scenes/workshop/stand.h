#pragma once

#include <string>

#include "kits/camera_rig/virtual_camera.h"
#include "scenes/widgets/widgets.h"

namespace busline::workshop {

/// What an exhibit is built on: the test ground without a camera, and a placard. For the length of a builder.
/// Only developers read the workshop, so its texts are literal.
struct Stand {
    Scene& scene;
    SceneObject& canvas;
    ui::Widget<VerticalLayout> placard;
    SceneObject& actions;

    /// A button on the placard, named by its label.
    template <class Owner, class Handler>
    ui::Widget<Button> Action(const std::string& label, Owner&& owner, Handler handler) const {
        return ActionButton(label).OnClick(owner, std::move(handler));
    }
    ui::Widget<Button> ActionButton(const std::string& label) const;

    /// A panel at the right of the screen.
    ui::Widget<VerticalLayout> Sheet(Vec2 size = {720, 0}) const;
    /// A hidden dialog, and the panel in it.
    std::pair<SceneObject*, SceneObject*> Dialog(const std::string& title) const;
    /// A trigger volume across the lane, under an arch.
    SceneObject& Gate(std::string name, float distance, Color color) const;
    /// The main camera, and a shot from that place.
    VirtualCamera& Overlook(Vec3 eye = {-13, 4.5f, 15}, Vec3 target = {0, 1.8f, 0}) const;
    /// The same, on a parked bus.
    void ShowParkedBus() const;
};

Stand AddStand(Scene& scene, const std::string& title, const std::string& hint);

}  // namespace busline::workshop
