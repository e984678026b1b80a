#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace busline {

/// Moves `content` behind its own rectangle by drag, wheel and inertia. Its object wants a `Mask` and a touch target.
class ScrollView : public UiComponent, public PointerHandler {
public:
    Ref<RectTransform> content;  ///< A child, anchored and pivoted at the top left on the axes that scroll.
    bool horizontal = false;
    bool vertical = true;
    Ref<RectTransform> scrollbar;  ///< A thumb whose anchors follow the visible part; it vanishes when all fits.

    /// How far the content has moved left and up from its start, in units.
    Vec2 Offset() const;
    Vec2 MaxOffset() const;
    /// Clamped; it stops any glide.
    void SetOffset(Vec2 offset);
    void ScrollToStart() { SetOffset({0, 0}); }
    /// Scrolls just far enough to show that part of the content.
    void Reveal(const RectTransform& item);
    void ScrollByWheel(float notches);
    /// Whether a press that has travelled so many pixels means to scroll this view.
    bool WantsDrag(Vec2 travel) const;

private:
    void OnLateFrame() override;
    void OnDisable() override { velocity = {0, 0}; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool KeepsDrags() const override { return true; }
    void MoveTo(Vec2 offset);
    void ShowScrollbar();

    bool isHeld = false;
    Vec2 velocity{0};
    Vec2 lastOffset{0};
};

}  // namespace busline
