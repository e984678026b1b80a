/*
 * Sizes rectangles to fit a label's text, the screen's proportions or a fraction of the screen, by
 * writing their size delta.
 */
#include "game/menus/widgets/auto_resize.h"

#include "engine/device/screen.h"
#include "engine/ui/label.h"

namespace busline {
namespace {

float AspectOf(Vec2 size) { return size.x / size.y; }

}  // namespace

void AutoResizeTextBox::OnStart() {
    const Label* label = Owner().Get<Label>();
    if (!label) return;
    RectTransform& rect = Transform();
    const bool isStretched = rect.AnchorMin().y != rect.AnchorMax().y;
    // With stretched anchors the size delta is added to the span between them. At a size of 150
    // and a delta of -50 the span is 200, so a text 260 high needs a delta of 60.
    const float anchorSpan = isStretched ? rect.Size().y - rect.SizeDelta().y : 0;
    rect.SetSizeDelta({rect.SizeDelta().x, label->PreferredHeight(rect.Size().x) - anchorSpan});
}

void AutoResizeBackground::OnStart() {
    if (!backgroundImage) return Log::Error("Background image not assigned.");
    if (backgroundImage->sprite) ResizeToFitScreen();
}

void AutoResizeBackground::ResizeToFitScreen() const {
    const float aspect = AspectOf(screen->size);
    const bool isScreenWider = aspect > AspectOf(backgroundImage->sprite->texture->Size());
    RectTransform& rect = backgroundImage->Transform();
    const Vec2 size = rect.SizeDelta();
    // One side is kept and the other follows from the screen's aspect. For a 900 by 600 image with
    // a 3:2 texture, an aspect of 2 gives 1200 by 600, and an aspect of 1 gives 900 by 900.
    rect.SetSizeDelta(isScreenWider ? Vec2{aspect * size.y, size.y} : Vec2{size.x, size.x / aspect});
}

void PanelResize::OnFrame() {
    if (Transform().Size() != Vec2{screen->size}) ResizePanel();
}

void PanelResize::ResizePanel() const {
    Transform().SetSizeDelta(Vec2{widthPercentage, heightPercentage} * Vec2{screen->size});
}

}  // namespace busline
