/*
 * Does the placing and label lookup behind `Widget`. Both placing functions first take the object
 * out of its parent's layout through `OutOfLine`, then set anchors and position.
 */
#include "scenes/widgets/widget.h"

namespace busline::ui {
namespace {

RectTransform& OutOfLine(SceneObject& object) {
    object.GetOrAdd<LayoutElement>().ignoreLayout = true;
    RectTransform& rect = RectOf(object);
    rect.ImposeSize(Vec2{-1});
    return rect;
}

}  // namespace

void PlaceAt(SceneObject& object, Vec2 anchor, Vec2 inset) {
    RectTransform& rect = OutOfLine(object);
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    // Insets count inward from a far edge: {40, 40} at the top right becomes {-40, -40}, but stays
    // positive at a centre.
    rect.SetAnchoredPosition({anchor.x >= 1 ? -inset.x : inset.x, anchor.y >= 1 ? -inset.y : inset.y});
}

void FillParent(SceneObject& object, Padding margin) {
    RectTransform& rect = OutOfLine(object);
    const Vec2 margins{margin.left + margin.right, margin.top + margin.bottom};
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta(-margins);
    // With margins of 10 left and 30 right and a pivot of 0.5, x is 10 - 40 * 0.5 = -10.
    rect.SetAnchoredPosition(Vec2{margin.left, margin.bottom} - margins * rect.Pivot());
}

Label* MainLabel(SceneObject& object) {
    const std::vector<Label*> labels = object.GetAllInChildren<Label>(Inactive::Include);
    const auto words =
        std::ranges::find_if(labels, [](const Label* label) { return label->style.font != Font::Icons; });
    // Null when there is no label at all.
    return words != labels.end() ? *words : labels.empty() ? nullptr : labels.front();
}

}  // namespace busline::ui
