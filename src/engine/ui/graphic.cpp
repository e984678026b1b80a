/*
 * Builds interface meshes and keeps each graphic's mesh between frames. `CurrentMesh` refills it
 * when the graphic was marked or its rectangle changed, and the painting methods pass the result
 * to the painter.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/graphic_painter.h"

namespace busline {

uint32_t UiMesh::AddVertex(const UiVertex& vertex) {
    vertices.push_back(vertex);
    return static_cast<uint32_t>(vertices.size() - 1);
}

void UiMesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }

void UiMesh::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    // Two triangles that share the diagonal from `a` to `c`, so corners given out of order would
    // fold the quad.
    indices.insert(indices.end(), {a, b, c, a, c, d});
}

void UiMesh::AddRect(Rect rect, Color color, Rect uv) {
    const uint32_t first = AddVertex({rect.min, color, uv.min});
    AddVertex({{rect.max.x, rect.min.y}, color, {uv.max.x, uv.min.y}});
    AddVertex({rect.max, color, uv.max});
    AddVertex({{rect.min.x, rect.max.y}, color, {uv.min.x, uv.max.y}});
    AddQuad(first, first + 1, first + 2, first + 3);
}

void UiMesh::Clear() {
    texture = nullptr;
    vertices.clear();
    indices.clear();
}

const UiMesh& Graphic::CurrentMesh() {
    const Rect rect = Transform().LocalRect();
    if (isDirty || rect != meshRect) {
        // Cleared before filling, so that a `MarkDirty` from within `FillMesh` still counts for
        // the next use.
        isDirty = false;
        meshRect = rect;
        // The vectors keep their capacity, so a refill of similar size need not allocate.
        mesh.Clear();
        FillMesh(mesh);
    }
    return mesh;
}

void Graphic::Paint(GraphicPainter& painter) { painter.Add(CurrentMesh(), color); }

void Graphic::PaintOutline(GraphicPainter& painter, Color outlineColor, Vec2 distance) {
    painter.AddAround(CurrentMesh(), outlineColor, distance);
}

}  // namespace busline
