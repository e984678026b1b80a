#pragma once

#include <optional>

#include "engine/core/scene_object.h"

namespace busline {

/// A rectangle of the interface, held by anchors inside its parent's. Lengths are canvas units, y up.
///
/// It keeps its object's position in step, at once; scale and rotation are the object's own. Under a `Canvas`, world
/// space is the screen in pixels.
class RectTransform : public Component {
public:
    /// Fractions of the parent's rectangle. Equal anchors pin a point; unequal ones stretch.
    Vec2 AnchorMin() const;
    Vec2 AnchorMax() const;
    void SetAnchors(Vec2 min, Vec2 max);
    /// The fraction of this rectangle at which its object stands.
    Vec2 Pivot() const;
    void SetPivot(Vec2 pivot);
    /// Of the pivot, from the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// The size beyond what the anchors span. In a layout group, a side of 0 is left to the group and the content.
    Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 size);
    /// Fills the parent but for a margin.
    void Stretch(float margin = 0);

    Vec2 Size() const { return LocalRect().Size(); }
    /// Around the pivot.
    Rect LocalRect() const;
    Rect ScreenRect() const;
    Vec2 ScreenToLocal(Vec2 pixel) const;
    /// Moves the pivot to a pixel.
    void SetScreenPosition(Vec2 pixel);

    /// For layout: takes that place in the parent's `LocalRect`. Being given the same place again changes nothing,
    /// so an animation may move a child of a group.
    void TakeSlot(Rect slot);
    /// For layout: overrides the sides that are not negative.
    void ImposeSize(Vec2 newSize);
    /// Catches up with a new parent. Every getter does so by itself.
    void Settle() const;

private:
    void OnCreate() override { Settle(); }
    Rect ParentRect() const;
    Vec2 AnchorPoint(const Rect& parentRect) const;
    void Apply();
    Vec2 MovedAnchoredPosition() const;

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{0};
    Vec2 imposedSize{-1};
    std::optional<Rect> slot;

    const SceneObject* appliedParent = nullptr;
    Vec2 appliedAnchorPoint{0};
    Vec2 appliedPosition{0};
    Rect rect;
};

/// The object's rectangle, which is added when missing.
inline RectTransform& RectOf(SceneObject& object) { return object.GetOrAdd<RectTransform>(); }

/// A component that works on its object's rectangle.
class UiComponent : public Component {
public:
    RectTransform& Transform() const {
        if (!transform) transform = RectOf(Owner());
        return *transform;
    }

private:
    mutable Ref<RectTransform> transform;
};

}  // namespace busline
