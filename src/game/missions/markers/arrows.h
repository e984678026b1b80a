#pragma once

#include "engine/core/core.h"

namespace busline {

/// Bobs its object about the place in the world where it starts.
class FloatingArrow : public Component {
public:
    float floatSpeed = 1;  ///< Radians a second.
    float floatHeight = 0.5f;

private:
    void OnStart() override { startPos = Owner().Position(); }
    void OnFrame() override;

    Vec3 startPos{0};
};

/// Bobs its object under its parent, and turns it the way that the target lies from the player.
class DirectionArrow : public Component {
public:
    Ref<SceneObject> target;
    Ref<SceneObject> player;
    float floatSpeed = 2;  ///< Radians a second.
    float floatHeight = 0.5f;

private:
    void OnStart() override { initialLocalPos = Owner().LocalPosition(); }
    void OnFrame() override;
    void OnDrawDebug() override;

    Vec3 initialLocalPos{0};
};

}  // namespace busline
