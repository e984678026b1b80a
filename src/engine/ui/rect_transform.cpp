/*
 * Turns anchors, pivot and size into a local rectangle and an object position. Every change ends
 * in `Apply`, which recomputes both and passes a changed rectangle down to the children. The
 * applied parent, position and anchor point are remembered, so a later call can tell whether the
 * object was moved or given a new parent from outside. Layout comes in through `TakeSlot` and
 * `ImposeSize`, whose size overrides the one from the anchors.
 */
#include "engine/ui/rect_transform.h"

namespace busline {

Vec2 RectTransform::AnchorMin() const { return anchorMin; }
Vec2 RectTransform::AnchorMax() const { return anchorMax; }
Vec2 RectTransform::Pivot() const { return pivot; }
Vec2 RectTransform::SizeDelta() const { return sizeDelta; }

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin && max == anchorMax) return;
    anchorMin = min;
    anchorMax = max;
    slot.reset();
    Apply();
}

void RectTransform::SetPivot(Vec2 newPivot) {
    if (newPivot == pivot) return;
    pivot = newPivot;
    slot.reset();
    Apply();
}

Vec2 RectTransform::AnchoredPosition() const {
    Settle();
    return MovedAnchoredPosition();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    anchoredPosition = position;
    // Marks the present position as applied, or `Apply` would take an earlier outside move for the
    // newer wish and discard this one.
    appliedPosition = Owner().LocalPosition();
    Apply();
}

void RectTransform::SetSizeDelta(Vec2 size) {
    if (size == sizeDelta) return;
    sizeDelta = size;
    // A size set by hand replaces one imposed by layout, and the forgotten slot lets the group
    // impose its own again.
    imposedSize = Vec2{-1};
    slot.reset();
    Apply();
}

void RectTransform::Stretch(float margin) {
    SetAnchors({0, 0}, {1, 1});
    SetSizeDelta(Vec2{-2 * margin});
    // Makes up for an off-centre pivot. With margin 10 and pivot 0.25 in a parent 200 wide, the
    // pivot stands at 50 + 5, and the width of 180 starts 45 before it, at 10.
    SetAnchoredPosition(margin * (1.0f - 2.0f * pivot));
}

Rect RectTransform::LocalRect() const {
    Settle();
    return rect;
}

Rect RectTransform::ScreenRect() const {
    const Rect local = LocalRect();
    Rect bounds{Vec2{kFloatMax}, Vec2{-kFloatMax}};
    // All four corners are needed, since a rotated rectangle's extremes can be at any of them.
    for (const Vec2 corner : {local.min, local.max, Vec2{local.min.x, local.max.y}, Vec2{local.max.x, local.min.y}}) {
        const Vec2 pixel = Owner().TransformPoint({corner, 0});
        bounds = {glm::min(bounds.min, pixel), glm::max(bounds.max, pixel)};
    }
    return bounds;
}

Vec2 RectTransform::ScreenToLocal(Vec2 pixel) const {
    Settle();
    return Owner().InverseTransformPoint({pixel, 0});
}

void RectTransform::SetScreenPosition(Vec2 pixel) {
    Settle();
    Owner().SetPosition({pixel, 0});
}

void RectTransform::TakeSlot(Rect newSlot) {
    // Must come first: under a new parent `Apply` forgets the slot, which would otherwise be
    // compared with a place in the former parent.
    Settle();
    if (slot == newSlot) return;
    slot = newSlot;
    imposedSize = glm::max(newSlot.Size(), 0.0f);
    SetAnchoredPosition(newSlot.min + imposedSize * pivot - AnchorPoint(ParentRect()));
}

void RectTransform::ImposeSize(Vec2 newSize) {
    if (newSize == imposedSize) return;
    imposedSize = newSize;
    Apply();
}

void RectTransform::Settle() const {
    if (appliedParent != Owner().Parent()) const_cast<RectTransform*>(this)->Apply();
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = Owner().Parent() ? Owner().Parent()->Get<RectTransform>() : nullptr;
    return parent ? parent->LocalRect() : Rect{};
}

Vec2 RectTransform::AnchorPoint(const Rect& parentRect) const {
    return parentRect.min + parentRect.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

/// The object may have been moved by other means than this rectangle.
Vec2 RectTransform::MovedAnchoredPosition() const {
    const Vec2 position = Owner().LocalPosition();
    return position == appliedPosition ? anchoredPosition : position - appliedAnchorPoint;
}

void RectTransform::Apply() {
    const Rect parentRect = ParentRect();
    if (std::exchange(appliedParent, Owner().Parent()) != Owner().Parent()) {
        // A position set while changing parents is read against the new parent's anchors. If the
        // position is unchanged, the anchored position stays as it was.
        appliedAnchorPoint = AnchorPoint(parentRect);
        slot.reset();
    }
    // Read before the anchor point below is replaced, since an outside move is measured from the
    // old one.
    anchoredPosition = MovedAnchoredPosition();
    appliedAnchorPoint = AnchorPoint(parentRect);
    appliedPosition = appliedAnchorPoint + anchoredPosition;
    Owner().SetLocalPosition({appliedPosition, 0});

    Vec2 size = glm::max(parentRect.Size() * (anchorMax - anchorMin) + sizeDelta, 0.0f);
    for (const int axis : {0, 1}) {
        if (imposedSize[axis] >= 0) size[axis] = imposedSize[axis];
    }
    const Rect newRect{-size * pivot, size * (1.0f - pivot)};
    // The new rectangle is stored before the children read it. Without a change the walk stops
    // here, as they depend on nothing else of this object.
    if (std::exchange(rect, newRect) == newRect) return;
    for (const SceneObject* child : Owner().Children()) {
        RectTransform* inner = child->Get<RectTransform>();
        if (!inner) continue;
        inner->slot.reset();
        inner->Apply();
    }
}

}  // namespace busline
