#include "engine/ui/ui_system.h"

#include "engine/ui/graphic_painter.h"

namespace busline {

UiSystem::UiSystem() {
    During(Phase::UiEvents, &UiSystem::RouteInput);
    During(Phase::UiLayout, &UiSystem::LayOut);
    FillOverlay.Add(this, [](Overlay& overlay) {
        // A picture may be taken between frames.
        RebuildAllLayouts();
        GraphicPainter painter(overlay);
        for (const Canvas* canvas : Canvas::Shown()) painter.PaintCanvas(*canvas);
    });
}

void UiSystem::RouteInput() { router.Route(); }

bool IsShownWithParent(const SceneObject& child) { return child.IsActiveSelf() && !child.Get<Canvas>(); }

}  // namespace busline
