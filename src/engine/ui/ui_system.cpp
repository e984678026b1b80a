/*
 * Hooks input, layout and painting into the frame, with layout recording its frame number for the
 * painter to check.
 */
#include "engine/ui/ui_system.h"

#include "engine/core/clock.h"
#include "engine/ui/graphic_painter.h"

namespace busline {

UiSystem::UiSystem() {
    During(Phase::UiEvents, &UiSystem::RouteInput);
    During(Phase::UiLayout, &UiSystem::LayOut);
    // While drawing, a layout made in this same frame is reused. The painter needs current
    // rectangles, so otherwise they are rebuilt first.
    FillOverlay.Add(this, [this](Overlay& overlay) {
        // A picture may be taken between frames, after the layout has changed.
        if (!engineClock->inDrawing || laidOutFrame != Time::Frame()) RebuildAllLayouts();
        GraphicPainter painter(overlay);
        for (const Canvas* canvas : Canvas::Shown()) painter.PaintCanvas(*canvas);
    });
}

void UiSystem::RouteInput() { router.Route(); }

void UiSystem::LayOut() {
    RebuildAllLayouts();
    laidOutFrame = Time::Frame();
}

bool IsShownWithParent(const SceneObject& child) { return child.IsActiveSelf() && !child.Get<Canvas>(); }

}  // namespace busline
