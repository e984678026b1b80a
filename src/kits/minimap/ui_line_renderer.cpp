/*
 * Turns a list of points into a mesh with a quad for each segment and optional half-round caps,
 * and adds soft edges and joints when painting. `FillMesh` writes the segments first, four
 * vertices apiece, and `Paint` relies on that to find segment i at vertex 4 * i. The setters mark
 * the mesh dirty, and `Paint` does so when the colour has changed.
 */
#include "kits/minimap/ui_line_renderer.h"

#include "engine/ui/graphic_painter.h"

namespace busline {
namespace {

/// A strip that fades out beside the edge between two vertices, so that a slanted line shows no stairs.
void AddFringe(UiMesh& mesh, const UiVertex& from, const UiVertex& to, Vec2 outward) {
    const uint32_t first = mesh.AddVertex(from);
    mesh.AddVertex(to);
    mesh.AddVertex({to.position + outward, to.color.WithAlpha(0)});
    mesh.AddVertex({from.position + outward, from.color.WithAlpha(0)});
    mesh.AddQuad(first, first + 1, first + 2, first + 3);
}

/// Closes the crack on the outside of a bend, between the end of one segment's quad and the start of the next.
void AddJoint(UiMesh& mesh, const UiVertex* quad) {
    const uint32_t first = mesh.AddVertex(quad[2]);
    for (int corner = 3; corner < 6; ++corner) mesh.AddVertex(quad[corner]);
    mesh.AddQuad(first, first + 3, first + 1, first + 2);
}

}  // namespace

void UILineRenderer::SetPoints(std::vector<Vec2> newPoints) {
    points = std::move(newPoints);
    MarkDirty();
}

void UILineRenderer::SetLineThickness(float width) {
    thickness = width;
    MarkDirty();
}

void UILineRenderer::FillMesh(UiMesh& mesh) {
    // Noted before the early return, so that an empty line is not marked dirty at each paint after
    // a colour change.
    filledColor = color;
    // The cast comes before the subtraction, so no points give -1 and not a huge unsigned number.
    const int last = static_cast<int>(points.size()) - 1;
    if (last < 1) return;
    for (int i = 0; i < last; ++i) DrawLineSegment(mesh, points[i], points[i + 1], i);
    if (!roundedCaps) return;
    DrawRoundedCap(mesh, points[0], points[1], true);
    DrawRoundedCap(mesh, points[last], points[last - 1], false);
}

void UILineRenderer::DrawLineSegment(UiMesh& mesh, Vec2 start, Vec2 end, int index) const {
    const Vec2 direction = Normalized(end - start);
    // The direction turned a quarter counterclockwise, half the thickness long: (1, 0) at
    // thickness 10 gives (0, 5).
    const Vec2 left = Vec2{-direction.y, direction.x} * (thickness / 2);
    // The gradient ends one segment early, so that the last is wholly in the end colour.
    const float steps = std::max(1.0f, static_cast<float>(points.size()) - 2);
    // Four points make `steps` 2, so the segments start at 0, 0.5 and 1. Two points make it 1, and
    // the only segment carries the whole gradient.
    const Color from = ColorAt(static_cast<float>(index) / steps);
    const Color to = ColorAt(static_cast<float>(index + 1) / steps);

    // The order is right and left of the start, then left and right of the end; `Paint` and
    // `AddJoint` pick corners by it.
    const uint32_t first = mesh.AddVertex({start - left, from});
    mesh.AddVertex({start + left, from});
    mesh.AddVertex({end + left, to});
    mesh.AddVertex({end - left, to});
    mesh.AddTriangle(first, first + 1, first + 2);
    mesh.AddTriangle(first + 2, first + 3, first);
}

void UILineRenderer::DrawRoundedCap(UiMesh& mesh, Vec2 point, Vec2 neighbour, bool isStart) const {
    const Vec2 outward = Normalized(point - neighbour);
    const Color capColor = ColorAt(isStart ? 0 : 1);
    const uint32_t center = mesh.AddVertex({point, capColor});
    // Starts on the right of `outward` and sweeps half a turn counterclockwise through it. For (1,
    // 0) that runs from straight down, through the right, to straight up.
    const float firstAngle = std::atan2(outward.x, -outward.y) + kPi;
    // The `max` avoids a division by zero; with no segments the loop adds a single rim vertex and
    // no triangle.
    const float step = kPi / static_cast<float>(std::max(capSegments, 1));
    for (int i = 0; i <= capSegments; ++i) {
        const float angle = firstAngle + step * static_cast<float>(i);
        const uint32_t rim =
            mesh.AddVertex({point + Vec2{std::cos(angle), std::sin(angle)} * (thickness / 2), capColor});
        if (i > 0) mesh.AddTriangle(center, rim - 1, rim);
    }
}

void UILineRenderer::Paint(GraphicPainter& painter) {
    // The colour is in the vertices, because it must not tint `endColor`.
    if (color != filledColor) MarkDirty();
    const UiMesh& line = CurrentMesh();
    UiMesh& trim = painter.Scratch();
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        // Only the trim is spared for a segment out of sight; the line's own mesh is added whole.
        if (painter.IsOutOfSight({glm::min(points[i], points[i + 1]), glm::max(points[i], points[i + 1])}, thickness))
            continue;
        const UiVertex* quad = &line.vertices[4 * i];
        // One pixel wide in canvas units: 0.5 at two pixels per unit.
        const Vec2 left = Normalized(quad[1].position - quad[0].position) / painter.PixelsPerUnit();
        AddFringe(trim, quad[1], quad[2], left);
        AddFringe(trim, quad[0], quad[3], -left);
        // The last segment has no following quad to join to.
        if (i + 2 < points.size()) AddJoint(trim, quad);
    }
    painter.Add(trim, kWhite);
    painter.Add(line, kWhite);
}

UILineRenderer& AddLine(SceneObject& parent, std::string name, Color color, float width) {
    SceneObject& object = parent.AddChild(std::move(name));
    RectOf(object).SetSizeDelta(RectOf(parent).Size());
    auto& line = object.Add<UILineRenderer>();
    line.color = color;
    line.isTouchTarget = false;
    line.SetLineThickness(width);
    return line;
}

}  // namespace busline
