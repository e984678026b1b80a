#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace busline {

/// A thick polyline in the interface. A change of its plain fields shows when the mesh is next filled.
class UILineRenderer : public Graphic {
public:
    bool useGradient = false;  ///< From `color` at the start to `endColor`.
    Color endColor = kWhite;
    bool roundedCaps = true;
    int capSegments = 8;

    /// In the graphic's own space, whatever the size of its rectangle.
    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(std::vector<Vec2> newPoints);
    float LineThickness() const { return thickness; }
    void SetLineThickness(float width);

private:
    void FillMesh(UiMesh& mesh) override;
    void Paint(GraphicPainter& painter) override;
    void DrawLineSegment(UiMesh& mesh, Vec2 start, Vec2 end, int index) const;
    void DrawRoundedCap(UiMesh& mesh, Vec2 point, Vec2 neighbour, bool isStart) const;
    Color ColorAt(float t) const { return useGradient ? Lerp(color, endColor, t) : color; }

    std::vector<Vec2> points;
    float thickness = 10;
    Color filledColor = kWhite;
};

/// A line of no points yet on a new child of `parent`, with its origin at the parent's centre. Touches pass through.
UILineRenderer& AddLine(SceneObject& parent, std::string name, Color color, float width);

}  // namespace busline
