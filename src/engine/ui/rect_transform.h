#pragma once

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
    /// The size beyond what the anchors span.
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
};

}  // namespace busline
