#pragma once

#include "kits/minimap/ui_line_renderer.h"

namespace busline {

/// A developer's aid that draws test shapes with the line on its object, or logs that line's state.
class RouteLineInspector : public Component {
public:
    bool showTestPattern = false;  ///< An open circle.
    float testRadius = 50;
    int testPoints = 8;

    void PrintLineInfo() const;
    /// A red cross.
    void ForceVisibleTest();

private:
    void OnStart() override { lineRenderer = Owner().Get<UILineRenderer>(); }
    void OnFrame() override;

    Ref<UILineRenderer> lineRenderer;
};

}  // namespace busline
