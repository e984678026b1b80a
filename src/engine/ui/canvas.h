#pragma once

#include "engine/ui/rect_transform.h"

namespace busline {

/// The root of a tree of rectangles that lies over the whole screen. Disabled, it is neither drawn nor touched,
/// while the components under it run on.
class Canvas : public UiComponent {
public:
    /// Every screen holds at least this many units; a wider or taller one has more on that side.
    static constexpr Vec2 kReferenceSize{1920, 1080};

    int sortOrder = 0;  ///< Higher is on top; among equals, the newer.
    bool receivesTouches = true;

    static float PixelsPerUnit();
    /// The enabled ones, from the bottom up.
    static std::vector<Canvas*> Shown();
    /// Happens by itself; a builder calls it to read sizes straight away.
    void FitToScreen();

private:
    void OnCreate() override;
};

/// Fades or locks everything on and under its object.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;    ///< Off: touches still stop here, but nothing answers them.
    bool blocksRaycasts = true;  ///< Off: touches pass through.
};

/// What the groups on and above an object make of it.
float GroupAlpha(const SceneObject& object);
bool GroupsAllowInteraction(const SceneObject& object);

/// Hides whatever of its object's descendants lies outside its rectangle, from the eye and from touches.
class Mask : public UiComponent {
public:
    float cornerRadius = 0;  ///< `kFullyRound` makes a square a circle.
};

/// A corner radius that makes a pill or a circle of any rectangle.
inline constexpr float kFullyRound = 1e6f;

}  // namespace busline
